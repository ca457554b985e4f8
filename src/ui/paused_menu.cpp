#include "ui/paused_menu.h"

#include "links/ads_ids.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "ui/button_lock.h"
#include "ui/rate_us.h"

namespace fc {

namespace {

constexpr Vec3 kOpenScale{1, 1, 1};
constexpr Vec3 kClosedScale{0, 0, 0};
constexpr float kStepOpenDelay = 0.5f;  // seconds
constexpr float kPanelOffAfter = 0.2f;  // seconds from a leaving press to the panel going
constexpr float kLeaveAfter = 1.0f;     // seconds from a leaving press to the scene change

}  // namespace

void open_step_pause_panel() {
    lock_pause_panel(false);  // a restart that stays in the scene left it locked
    tween::scale_to(find("P_Bg"), tween::Axes::all(kOpenScale),
                    {.seconds = kPanelSeconds, .delay = kStepOpenDelay, .ease = Ease::easeOutBack});
    set_pause_buttons(true);
}

void close_step_pause_panel() {
    tween::scale_to(find("P_Bg"), tween::Axes::all(kClosedScale), {.seconds = kPanelSeconds, .ease = Ease::easeInBack});
    set_pause_buttons(false);
}

void lock_pause_panel(bool locked) {
    if (const ObjectRef panel = find("P_Panel"))
        if (auto* menu = panel->get<Paused_Menu>()) set_buttons_pressable(menu->Buttons, !locked);
    // The panel stays open, so its dim keeps presses from the scene below as well.
    if (const ObjectRef resume = find("P_Resume_X"); resume && locked)
        if (auto* button = resume->get<SpriteButton>()) button->enabled = false;
}

void set_pause_buttons(bool paused) {
    find("Paused_Menu")->need<SpriteButton>().enabled = !paused;
    find("P_Resume_X")->need<SpriteButton>().enabled = paused;
}

// The scene cannot know whether the player switched sound off in an earlier scene, so the
// panel looks at the volume itself; the stored key is for the main menu.
void Paused_Menu::created() { show_sound_buttons(audio::volume() > 0); }

void Paused_Menu::show_sound_buttons(bool sound_on) {
    soundOn->set_active(!sound_on);
    soundOff->set_active(sound_on);
}

void Paused_Menu::PanelOff() {
    log_error("cross button + resume");
    call_later("_delay", 0.2f);
}

void Paused_Menu::_delay() {
    self().set_active(false);
    settings::write_int("pause", 0);
    set_time_scale(1);
}

void Paused_Menu::enable_sounds() {
    audio::set_volume(1);
    show_sound_buttons(true);
    settings::write_int("sounds", 1);
}

void Paused_Menu::Disable_sounds() {
    audio::set_volume(0);
    show_sound_buttons(false);
    settings::write_int("sounds", 0);
}

void Paused_Menu::leave(std::string_view log_line, std::string_view change) {
    lock_pause_panel(true);
    log_info(log_line);
    call_later("_delay", kPanelOffAfter);
    call_later(change, kLeaveAfter);
}

void Paused_Menu::Home_Fun() { leave("Go to the Home Screen (MainMenu)", "gotohome"); }

void Paused_Menu::gotohome() { load_scene("Main_Menu"); }

void Paused_Menu::Back_Fun() { leave("Go to the Previous Page ", "myBackBtn"); }

void Paused_Menu::myBackBtn() { load_scene(current_scene_index() - 1); }

void Paused_Menu::Restart_Fun() { leave("Reload the Current Scene ", "myrestartBtn"); }

void Paused_Menu::myrestartBtn() { load_scene(current_scene_index()); }

void Paused_Menu::GoingToStore() { app::open_address(AdsIds::appId, RateUs::mark_rated); }

void Paused_Menu::More_Page() { call_later("gotomorepage", 0.5f); }
void Paused_Menu::gotomorepage() { app::open_address(AdsIds::moreGames); }
void Paused_Menu::DisableAllButtons() { set_buttons_pressable(Buttons, false); }
void Paused_Menu::EnableAllButons() { set_buttons_pressable(Buttons, true); }

}  // namespace fc
