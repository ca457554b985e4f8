/*
 * Polls the chosen number in GameManager, then puts the mark on the tile with that number or hides
 * it.
 */
#include "steps/choice_mark.h"

#include "core/game_manager.h"
#include "platform/scenes.h"

namespace fc {

namespace {

int chosen(const std::string& choice) {
    const GameManager& play = GameManager::Instance();
    if (choice == "glass") return play.Glass_Shape;
    if (choice == "cap") return play.Cap_Shape;
    return 0;
}

}  // namespace

void ChoiceMark::every_frame() {
    const int n = chosen(choice);
    // find skips inactive objects, so an inactive tile hides the mark too.
    const ObjectRef tile = n > 0 ? find(buttons + std::to_string(n)) : ObjectRef{};
    if (Mark->active_self() != static_cast<bool>(tile)) Mark->set_active(static_cast<bool>(tile));
    if (!tile) return;
    Mark->set_position(tile->position());
    // This is local scale, so the sizes match when both parents scale alike.
    Mark->set_scale(tile->scale());
}

}  // namespace fc
