/*
 * Holds the references, sprites and handlers of the main menu's controls. describe() publishes the
 * fields and handlers by name, under the same strings that the code passes to set_message() and
 * call_later(). Renaming a handler therefore means changing its table entry and those strings
 * together. Which panel is showing is not stored here, only whether one is open.
 */
#pragma once
// The main menu's sound button, back key with the rate-us and exit panels, the button lock
// while a panel is open, and the direct handlers for play, store, more games, privacy and quit.
#include "platform/component_table.h"

namespace fc {

class MainMenuButton : public Component {
public:
    // The exit panel. Opening it hides RateUs, and the other way round.
    ObjectRef ExistPanel;
    ObjectRef RateUs;
    // Needs a SpriteRenderer for the icon and a SpriteButton for the message that is swapped.
    ObjectRef soundBtn;
    // Dead while a panel is open and after playgame(), so a panel's own controls do not belong in
    // this list.
    List<ObjectRef> Buttons;
    Sprite soundOn;
    Sprite soundOff;
    // Set by both opening methods and cleared by HideAllPanel(); unlike the fields above it is not
    // in the table.
    bool DialgouOpen = false;

    void created() override;
    void every_frame() override;
    void RateUsShow();
    void ExitPanelShow();
    void HideAllPanel();
    void DisableAllButtons();
    void EnableAllButons();
    void ExitApplication();
    void PrivacyPolicy();
    void GoingToStore();
    void MoreGames();
    void Disable_Sound();
    void Enable_Sound();
    void playgame();
    // Reached by name from playgame(), one second after the press.
    void loadnextlevel();

    static void describe(Table<MainMenuButton>& t) {
        t.field("ExistPanel", &MainMenuButton::ExistPanel)
            .field("RateUs", &MainMenuButton::RateUs)
            .field("soundBtn", &MainMenuButton::soundBtn)
            .field("Buttons", &MainMenuButton::Buttons)
            .field("soundOn", &MainMenuButton::soundOn)
            .field("soundOff", &MainMenuButton::soundOff)
            .op("RateUsShow", &MainMenuButton::RateUsShow)
            .op("ExitPanelShow", &MainMenuButton::ExitPanelShow)
            .op("HideAllPanel", &MainMenuButton::HideAllPanel)
            .op("DisableAllButtons", &MainMenuButton::DisableAllButtons)
            .op("EnableAllButons", &MainMenuButton::EnableAllButons)
            .op("ExitApplication", &MainMenuButton::ExitApplication)
            .op("PrivacyPolicy", &MainMenuButton::PrivacyPolicy)
            .op("GoingToStore", &MainMenuButton::GoingToStore)
            .op("MoreGames", &MainMenuButton::MoreGames)
            .op("Disable_Sound", &MainMenuButton::Disable_Sound)
            .op("Enable_Sound", &MainMenuButton::Enable_Sound)
            .op("playgame", &MainMenuButton::playgame)
            .op("loadnextlevel", &MainMenuButton::loadnextlevel);
    }
};

}  // namespace fc
