#pragma once
// Marks its object to live on across scene loads (the decoration holder reaches the drink).
// NOTE: it lives on into the next scene of the play order only, and there across restarts.
// Any other load (back, home, the menu, its own scene again, which builds a new one) ends it
// as the load begins: a sticker of an earlier drink never shows on a later drink or over the
// menu, not even for one frame.
#include "platform/component_table.h"

namespace fc {

class Glass_Controller : public Component {
public:
    static constexpr bool kKeepsItsObject = true;
    void first_frame() override;
    void scene_loading() override;

    static void describe(Table<Glass_Controller>&) {}

private:
    int scene_ = -1;  // the build index of the scene it came with
};

}  // namespace fc
