#pragma once
// Lengths between the 1280 x 720 reference screen and the device screen, and switching lists
// of objects or colliders on and off.
#include "platform/component_table.h"
#include "platform/physics.h"
#include "platform/run_record.h"

namespace fc {

struct AppControllerFields {
    bool adShowing = false;
};

class AppController : public Component {
public:
    static constexpr run::Field<&AppControllerFields::adShowing> adShowing{};

    static float getMWidth(float pWidth);                                            // reference width -> device pixels
    static float getMHeight(float pHeight);                                          // reference height -> device pixels
    static float getRWidth(float pWidth);                                            // device pixels -> reference width
    static float getRHeight(float pHeight);                                          // device pixels -> reference height
    static void ButtonsOff(const List<ObjectRef>& offButton, bool trueOrFalse);      // first to last
    static void CollidersOff(const List<ObjectRef>& offCollider, bool trueOrFalse);  // first to last

    static void describe(Table<AppController>&) {}
};

}  // namespace fc
