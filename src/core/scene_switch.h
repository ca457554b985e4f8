#pragma once
// The splash: switches sound on for the launch and moves to the main menu after `time` s.
#include "platform/component_table.h"

namespace fc {

class SceneSwitch : public Component {
public:
    int time = 0;

    void first_frame() override;
    void Switch();

    static void describe(Table<SceneSwitch>& t) { t.field("time", &SceneSwitch::time).op("Switch", &SceneSwitch::Switch); }
};

}  // namespace fc
