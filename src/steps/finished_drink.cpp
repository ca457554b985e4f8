#include "steps/finished_drink.h"

#include <algorithm>

#include "core/game_manager.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace fc {

void FinishedDrink::created() {
    const GameManager& g = GameManager::Instance();
    // A choice still at 0 keeps what the scene data shows; the cap alone can be left off.
    const int glass = g.Glass_Shape > 0 ? g.Glass_Shape : 1;
    if (g.Glass_Shape > 0) Glass->need<SpriteRenderer>().set_sprite(glass_sp[glass - 1]);
    auto& liquid = Liquid->need<UIImage>();
    if (g.Glass_Shape > 0) liquid.sprite = liquid_sp[glass - 1];
    auto& cap = Cap->need<SpriteRenderer>();
    cap.visible = g.Cap_Shape > 0;
    if (cap.visible) cap.set_sprite(cap_sp[g.Cap_Shape - 1]);
    if (g.Flavour > 0) liquid.tint = flavour_colours[g.Flavour - 1];
    // The picture's fill runs over the whole glass, rim and foot included; the level only
    // over the slush, so that every sip shows.
    const Vec2 range = liquid_range[glass - 1];
    // The pour may overshoot a little past full; the picture's slush ends at its top.
    const float level = g.FillAmount1 > 0 ? std::min(g.FillAmount1, 1.0f) : 1.0f;
    liquid.set_fill(range.x + level * (range.y - range.x));
    if (auto* drinking = Glass->get<Animation>()) drinking->to.x = range.x;
    // The decorations arrive on the kept holder, whose fruits lie on a "Glass1" of the last
    // scene; behind this scene's objects, a look-up by name finds this scene's own glass.
    if (const ObjectRef kept = find("Canvas2")) {
        kept->set_last_sibling();
        set_in_place(*kept);
    }
}

// The drink is finished: what it carries no longer takes presses, which go to the drink itself.
void FinishedDrink::set_in_place(Object& decoration) {
    if (auto* box = decoration.get<BoxCollider>()) box->enabled = false;
    if (auto* box = decoration.get<Collider2D>()) box->enabled = false;
    for (int i = 0; i < decoration.child_count(); ++i)
        if (const ObjectRef c = decoration.child(i)) set_in_place(*c);
}

}  // namespace fc
