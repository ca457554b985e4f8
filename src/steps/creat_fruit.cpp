#include "steps/creat_fruit.h"

#include "core/game_manager.h"
#include "platform/app.h"
#include "platform/scenes.h"
#include "platform/tween.h"
#include "platform/ui.h"
#include "steps/decor_buttons.h"

namespace fc {

void Creat_fruit::Fruit_Create(int f) {
    GameManager::Instance().Fruits_Sel = f;
    ObjectRef copied = copy(fruit);
    copied->need<UIImage>().sprite = Fruits[f - 1];
    copied->set_parent(find("Glass1")->ref(), true);
    // x is drawn before y; the move is so short that the fruit stands at its spot at once.
    const float x = app::random_range(-49, 56);
    const float y = app::random_range(-362, -43);
    tween::move_to(copied, {.x = x, .y = y}, {.seconds = 0.001f, .ease = Ease::linear, .space = tween::Space::local});
    Panel1->set_active(false);
    set_category_buttons(true);
}

void remove_placed_fruits(Object& glass) {
    for (int i = 0; i < glass.child_count(); ++i)
        if (ObjectRef child = glass.child(i); child->tag() == "Move_Fruits") destroy(child);
}

}  // namespace fc
