// A game component reaching for SDL: must not build.
#include <SDL.h>
