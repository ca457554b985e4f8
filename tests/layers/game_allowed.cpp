// What a game component may include: the platform headers and the game's own folders.
#include "core/game_manager.h"
#include "platform/scenes.h"
#include "platform/tween.h"
