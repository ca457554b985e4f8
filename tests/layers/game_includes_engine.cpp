// A game component reaching past the platform headers into the engine: must not build.
#include "engine/tree/world.h"
