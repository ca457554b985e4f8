#pragma once
// The straw choice: the picked straw on "Stra", a sparkle, and the straw panel closed.
#include "platform/component_table.h"

namespace fc {

class Stra_Selection : public Component {
public:
    ObjectRef Panel;    // the straw panel
    List<Sprite> stra;  // straw n uses entry n - 1

    void Change_Stra(int a);

    static void describe(Table<Stra_Selection>& t) {
        t.field("Panel", &Stra_Selection::Panel).field("stra", &Stra_Selection::stra).op("Change_Stra", &Stra_Selection::Change_Stra);
    }
};

}  // namespace fc
