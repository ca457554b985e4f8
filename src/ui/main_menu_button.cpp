/*
 * Runs the menu's back key, its two dialogs, the sound switch and the delayed start of play. The
 * back key opens a dialog or closes the open one, and the listed buttons stay locked while a
 * dialog is up. Volume, button picture, button message and the stored "sounds" value change
 * together, so that each press of the sound button asks for the opposite state.
 */
#include "ui/main_menu_button.h"

#include "links/ads_ids.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/sprite.h"
#include "ui/button_lock.h"
#include "ui/rate_us.h"

namespace fc {

void MainMenuButton::created() {
    // Any value other than 0 or 1 leaves the volume and the button as they are.
    const int sounds = settings::read_int("sounds");
    if (sounds == 0) {
        soundBtn->need<SpriteRenderer>().set_sprite(soundOff);
        audio::set_volume(0);
        soundBtn->need<SpriteButton>().set_message("Enable_Sound");
    }
    if (sounds == 1) {
        soundBtn->need<SpriteButton>().set_message("Disable_Sound");
        soundBtn->need<SpriteRenderer>().set_sprite(soundOn);
        audio::set_volume(1);
    }
}

void MainMenuButton::every_frame() {
    if (!input::back_key_released()) return;
    // Tested before the scene index, so an open dialog closes whatever scene is current.
    if (DialgouOpen) {
        settings::write_int("escbtn", 0);
        HideAllPanel();
        return;
    }
    if (current_scene_index() != 1) return;
    if (settings::read_int("escbtn") != 0) {
        settings::write_int("escbtn", 0);
        HideAllPanel();
        return;
    }
    settings::write_int("escbtn", 1);
    // Zero leads to the rating dialog, any other value to the exit dialog.
    if (settings::read_int("RateUs") != 0)
        ExitPanelShow();
    else
        RateUsShow();
}

void MainMenuButton::RateUsShow() {
    DialgouOpen = true;
    DisableAllButtons();
    ExistPanel->set_active(false);
    RateUs->set_active(true);
}

void MainMenuButton::ExitPanelShow() {
    DialgouOpen = true;
    DisableAllButtons();
    ExistPanel->set_active(true);
    RateUs->set_active(false);
}

void MainMenuButton::HideAllPanel() {
    DialgouOpen = false;
    EnableAllButons();
    ExistPanel->set_active(false);
    RateUs->set_active(false);
}

void MainMenuButton::DisableAllButtons() { set_buttons_pressable(Buttons, false); }
void MainMenuButton::EnableAllButons() { set_buttons_pressable(Buttons, true); }
void MainMenuButton::ExitApplication() { app::quit(); }
void MainMenuButton::PrivacyPolicy() { app::open_address(AdsIds::PrivacyPolicy); }

void MainMenuButton::GoingToStore() { app::open_address(AdsIds::store_page(app::package_identifier()), RateUs::mark_rated); }

void MainMenuButton::MoreGames() { app::open_address(AdsIds::moreGames); }

void MainMenuButton::Disable_Sound() {
    soundBtn->need<SpriteRenderer>().set_sprite(soundOff);
    audio::set_volume(0);
    settings::write_int("sounds", 0);
    soundBtn->need<SpriteButton>().set_message("Enable_Sound");
}

void MainMenuButton::Enable_Sound() {
    soundBtn->need<SpriteRenderer>().set_sprite(soundOn);
    audio::set_volume(1);
    settings::write_int("sounds", 1);
    soundBtn->need<SpriteButton>().set_message("Disable_Sound");
}

void MainMenuButton::playgame() {
    log_info("play game");
    // Locked before the wait, so the listed buttons take no second press during that second.
    DisableAllButtons();
    // The method is called by its name, so renaming it means changing this string too.
    call_later("loadnextlevel", 1.0f);
}

void MainMenuButton::loadnextlevel() { load_scene(2); }

}  // namespace fc
