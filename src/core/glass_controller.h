#pragma once
// Marks its object to live on across scene loads (the decoration holder reaches the drink).
#include "platform/component_table.h"

namespace fc {

class Glass_Controller : public Component {
public:
    void first_frame() override { self().keep_across_loads(); }

    static void describe(Table<Glass_Controller>&) {}
};

}  // namespace fc
