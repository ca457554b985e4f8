#pragma once
// Marks its object to live on across scene loads (the decoration holder reaches the drink).
// NOTE: it lives on into the next scene of the play order only. Any other load (back, restart,
// home) ends it on the new scene's first frame, before anything is drawn, and a new visit of
// its scene replaces a namesake left from the last one: a sticker of an earlier drink never
// shows on a later drink or over the menu.
#include "platform/component_table.h"

namespace fc {

class Glass_Controller : public Component {
public:
    void first_frame() override;
    void every_frame() override;

    static void describe(Table<Glass_Controller>&) {}

private:
    int scene_ = -1;  // the build index of the scene it came with
};

}  // namespace fc
