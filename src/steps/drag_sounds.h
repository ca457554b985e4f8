#pragma once
// Sounds for a draggable object, heard through its Drag's notifications: one when it is
// taken up, one when it is let go.
#include "platform/component_table.h"

namespace fc {

class Drag_Sounds : public Component {
public:
    ObjectRef grab;     // an object with an AudioSource, played on the press
    ObjectRef release;  // an object with an AudioSource, played on the release

    void created() override;  // NOTE: needs a Drag on the same object

    static void describe(Table<Drag_Sounds>& t) { t.field("grab", &Drag_Sounds::grab).field("release", &Drag_Sounds::release); }
};

}  // namespace fc
