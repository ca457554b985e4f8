/*
 * Dresses a fill image once from the glass and flavour in the play state, so glass 3 reads entry
 * 2, then copies the followed object's y scale into its fill.
 */
#include "steps/glass_inside.h"

#include "core/game_manager.h"
#include "platform/scenes.h"
#include "platform/ui.h"
#include "steps/filled_drink.h"

namespace fc {

void Glass_Inside::created() {
    const auto& play = GameManager::Instance();
    auto& image = self().need<UIImage>();
    image.sprite = insides[play.Glass_Shape - 1];
    image.fill_range = ranges[play.Glass_Shape - 1];
    image.tint = tint_of(tints, play.Flavour);
}

void Glass_Inside::every_frame() {
    if (!follows.empty()) self().need<UIImage>().set_fill(find(follows)->scale().y);
}

}  // namespace fc
