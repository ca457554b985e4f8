/*
 * Recomputes the dim's tint and tap-blocking from the board's current scale.
 */
#include "ui/panel_dim.h"

#include <algorithm>

#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace fc {

void PanelDim::follow_board() {
    // An overshoot to 1.2 counts as 1, a dip below 0 as 0.
    const float grown = std::clamp(board->scale().x, 0.0f, 1.0f);
    self().need<UIImage>().tint.a = opacity * grown;
    self().need<Collider2D>().enabled = grown > 0 || resume->need<SpriteButton>().enabled;
}

}  // namespace fc
