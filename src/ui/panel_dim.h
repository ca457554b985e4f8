#pragma once
// A full-screen dim layer behind a panel's board. It fades with the board's scale instead of
// growing with it, and its collider takes every tap from what lies under it while the panel
// is open or on its way in or out. Put it before the board in the tree so that the board's
// buttons still win.
#include "platform/component_table.h"

namespace fc {

class PanelDim : public Component {
public:
    ObjectRef board;    // the panel's root; its x scale, up to 1, is the fade
    ObjectRef resume;   // while its sprite button is on the panel counts as open, even before the board grows
    float opacity = 1;  // the dim's opacity with the board fully open

    void created() override { follow_board(); }
    void every_frame() override { follow_board(); }

    static void describe(Table<PanelDim>& t) {
        t.field("board", &PanelDim::board).field("resume", &PanelDim::resume).field("opacity", &PanelDim::opacity);
    }

private:
    void follow_board();
};

}  // namespace fc
