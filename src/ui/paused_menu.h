#pragma once
// The pause panel: "P_Bg" is the panel's root, "Paused_Menu" the pause button and
// "P_Resume_X" the panel's resume button. The play steps open and close it themselves with
// the two functions below; the component Paused_Menu on the panel offers its other buttons.
#include "platform/component_table.h"

namespace fc {

inline constexpr float kPanelSeconds = 0.5f;  // how long the panel takes to open or close

// "P_Bg" grows to (1, 1, 1) in 0.5 s after 0.5 s; the pause button off, the resume button on;
// the panel's buttons unlocked.
void open_step_pause_panel();

// "P_Bg" shrinks to (0, 0, 0) in 0.5 s; the pause button on, the resume button off.
void close_step_pause_panel();

// While a leave (home, back, restart) is under way the buttons of the panel "P_Panel" and the
// resume button take no second press, so that two leaves never run into each other and no
// control of the scene is pressed after the leave has taken things away. Locking again
// leaves the resume button to close_step_pause_panel.
void lock_pause_panel(bool locked);

// Paused: the pause button's sprite button off and the resume button's on; or the other way.
void set_pause_buttons(bool paused);

// The panel's own buttons: sound on and off, home, back, restart, the store and more games,
// and a lock over its buttons. Leaving the scene locks the buttons, closes the panel 0.2 s
// after the press and changes scene 1 s after it.
class Paused_Menu : public Component {
public:
    List<ObjectRef> Buttons;  // for the lock
    ObjectRef soundOn;        // switches sound on; shown while sound is off
    ObjectRef soundOff;       // switches sound off; shown while sound is on
    ObjectRef pauseBtn;       // kept for the scene data; nothing reads it

    void created() override;  // shows the sound button that fits the sound as it is now
    void PanelOff();          // logs, then `_delay` after 0.2 s
    void _delay();            // the panel object off, "pause" 0, time scale 1
    void enable_sounds();
    void Disable_sounds();
    void Home_Fun();      // `_delay` after 0.2 s, `gotohome` after 1 s
    void gotohome();      // "Main_Menu"
    void Back_Fun();      // `_delay` after 0.2 s, `myBackBtn` after 1 s
    void myBackBtn();     // the build index one below this scene's
    void Restart_Fun();   // `_delay` after 0.2 s, `myrestartBtn` after 1 s
    void myrestartBtn();  // this scene again
    void GoingToStore();  // "RateUs" 1, then the app's store page
    void More_Page();     // `gotomorepage` after 0.5 s
    void gotomorepage();
    void DisableAllButtons();
    void EnableAllButons();

    static void describe(Table<Paused_Menu>& t) {
        t.field("Buttons", &Paused_Menu::Buttons)
            .field("soundOn", &Paused_Menu::soundOn)
            .field("soundOff", &Paused_Menu::soundOff)
            .field("pauseBtn", &Paused_Menu::pauseBtn)
            .op("PanelOff", &Paused_Menu::PanelOff)
            .op("_delay", &Paused_Menu::_delay)
            .op("enable_sounds", &Paused_Menu::enable_sounds)
            .op("Disable_sounds", &Paused_Menu::Disable_sounds)
            .op("Home_Fun", &Paused_Menu::Home_Fun)
            .op("gotohome", &Paused_Menu::gotohome)
            .op("Back_Fun", &Paused_Menu::Back_Fun)
            .op("myBackBtn", &Paused_Menu::myBackBtn)
            .op("Restart_Fun", &Paused_Menu::Restart_Fun)
            .op("myrestartBtn", &Paused_Menu::myrestartBtn)
            .op("GoingToStore", &Paused_Menu::GoingToStore)
            .op("More_Page", &Paused_Menu::More_Page)
            .op("gotomorepage", &Paused_Menu::gotomorepage)
            .op("DisableAllButtons", &Paused_Menu::DisableAllButtons)
            .op("EnableAllButons", &Paused_Menu::EnableAllButons);
    }

private:
    void show_sound_buttons(bool sound_on);
    // Logs, closes the panel kPanelOffAfter after the press and calls `change` kLeaveAfter after it.
    void leave(std::string_view log_line, std::string_view change);
};

}  // namespace fc
