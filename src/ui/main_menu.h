#pragma once
// The main menu: background music, the shaking play button, and the Play, more-games and
// privacy buttons, each acting one second after its press.
#include "platform/component_table.h"

namespace fc {

class Main_Menu : public Component {
public:
    ObjectRef Button;  // the play button, whose scale shakes
    ObjectRef More;
    ObjectRef Text1;

    void first_frame() override;
    Sequence Shake();
    void Play();
    Sequence play();
    void More1();
    Sequence more();
    Sequence policy();

    static void describe(Table<Main_Menu>& t) {
        t.field("Button", &Main_Menu::Button)
            .field("More", &Main_Menu::More)
            .field("Text1", &Main_Menu::Text1)
            .op("Play", &Main_Menu::Play)
            .op("More1", &Main_Menu::More1)
            .sequence("Shake", &Main_Menu::Shake)
            .sequence("play", &Main_Menu::play)
            .sequence("more", &Main_Menu::more)
            .sequence("policy", &Main_Menu::policy);
    }
};

}  // namespace fc
