#pragma once
// The cap choice: a copy of the chosen cap springs from the tap point onto the glass under
// "cap_p", the chosen glass's particle plays, and the Next control slides in.
#include "platform/component_table.h"

namespace fc {

class Cap_Selection : public Component {
public:
    Template Cap;             // copied for each choice; carries a SpriteRenderer
    ObjectRef Next;           // waits off screen until the first choice
    List<Sprite> cap_sp;      // cap n uses entry n - 1
    bool create_one = false;  // false while a chosen cap is still in the air

    void first_frame() override;
    void Select_Cap(int value2);  // choose cap `value2` (from 1); ignored while a cap is in the air
    void do_false();              // the jump has landed: keep only the newest cap, accept taps again

    static void describe(Table<Cap_Selection>& t) {
        t.field("Cap", &Cap_Selection::Cap)
            .field("Next", &Cap_Selection::Next)
            .field("cap_sp", &Cap_Selection::cap_sp)
            .field("create_one", &Cap_Selection::create_one)
            .op("Select_Cap", &Cap_Selection::Select_Cap)
            .op("do_false", &Cap_Selection::do_false);
    }
};

}  // namespace fc
