#pragma once
// The glass choice: a copy of the chosen glass hops from the tap point into the holder
// "glass_p", that glass's particle plays, and the Next button slides in.
#include "platform/component_table.h"

namespace fc {

class Glass_Selection : public Component {
public:
    Template Glass;           // copied for each choice; carries a SpriteRenderer
    ObjectRef Next;           // waits off screen until the first choice
    List<Sprite> glass_sp;    // glass n uses entry n - 1
    bool create_one = false;  // false while a chosen glass is still in the air

    void first_frame() override;
    void Glass_1(int value);  // choose glass `value` (from 1); ignored while a glass is in the air
    void do_false();          // the hop has landed: keep only the newest glass, accept taps again

    static void describe(Table<Glass_Selection>& t) {
        t.field("Glass", &Glass_Selection::Glass)
            .field("Next", &Glass_Selection::Next)
            .field("glass_sp", &Glass_Selection::glass_sp)
            .field("create_one", &Glass_Selection::create_one)
            .op("Glass_1", &Glass_Selection::Glass_1)
            .op("do_false", &Glass_Selection::do_false);
    }
};

}  // namespace fc
