// The engine reaching for SDL: must not build.
#include <SDL.h>
