// A game component reaching past the platform headers into the engine: must not build.
#include "engine/world.h"
