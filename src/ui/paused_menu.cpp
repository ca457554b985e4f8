#include "ui/paused_menu.h"

#include "platform/scenes.h"
#include "platform/sprite.h"
#include "platform/tween.h"

namespace fc {

void open_step_pause_panel() {
    tween::scale_to(find("P_Bg"), {1, 1, 1}, {.seconds = 0.5f, .delay = 0.5f, .ease = Ease::easeOutBack});
    find("Paused_Menu")->need<SpriteButton>().enabled = false;
    find("P_Resume_X")->need<SpriteButton>().enabled = true;
}

void close_step_pause_panel() {
    tween::scale_to(find("P_Bg"), {0, 0, 0}, {.seconds = 0.5f, .ease = Ease::easeInBack});
    find("Paused_Menu")->need<SpriteButton>().enabled = true;
    find("P_Resume_X")->need<SpriteButton>().enabled = false;
}

}  // namespace fc
