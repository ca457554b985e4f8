#pragma once
// The pause panel for scenes whose step has no pause hooks of its own: it opens and closes
// the panel, hides the controls of whichever steps it finds by name while the panel is open,
// switches its ads object on for 3 s per opening, and offers home, restart and more games.
#include "platform/component_table.h"

namespace fc {

class Paused_Menu1 : public Component {
public:
    ObjectRef ads_caller;  // on for 3 s after each opening

    void Paused_Fun();  // "P_Bg" to (1.2, 1.5, 1) at once; step controls hidden
    void Resume_Fun();  // "P_Bg" to 0; step controls back at once
    Sequence deactive_ads();
    Sequence Home_Fun();     // "Canvas2" gone if there is one, then "main_menu" after 1 s
    Sequence Restart_Fun();  // this scene again after 1 s
    void more_game();        // the maker's page of games in the store

    static void describe(Table<Paused_Menu1>& t) {
        t.field("ads_caller", &Paused_Menu1::ads_caller)
            .op("Paused_Fun", &Paused_Menu1::Paused_Fun)
            .op("Resume_Fun", &Paused_Menu1::Resume_Fun)
            .op("more_game", &Paused_Menu1::more_game)
            .sequence("deactive_ads", &Paused_Menu1::deactive_ads)
            .sequence("Home_Fun", &Paused_Menu1::Home_Fun)
            .sequence("Restart_Fun", &Paused_Menu1::Restart_Fun);
    }
};

}  // namespace fc
