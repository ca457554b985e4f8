// What the engine may include: itself and the platform headers.
#include "engine/tree/world.h"
#include "platform/scenes.h"
