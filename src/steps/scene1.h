#pragma once
// The glass step's frame: particle drawing orders, the hint panel that slides in and out, the
// cleared glass choice, and Next, which leads to the cap step after 0.4 s.
#include "platform/component_table.h"

namespace fc {

class Scene1 : public Component {
public:
    ObjectRef Container;  // the hint panel that slides in and back out
    ObjectRef Canvas1;    // the buttons' canvas, hidden while the pause panel is open

    void first_frame() override;
    void Next_Level();  // click, then `next`
    Sequence next();    // 0.4 s, then "Scene2"

    static void describe(Table<Scene1>& t) {
        t.field("Container", &Scene1::Container)
            .field("Canvas1", &Scene1::Canvas1)
            .op("Next_Level", &Scene1::Next_Level)
            .sequence("next", &Scene1::next);
    }
};

}  // namespace fc
