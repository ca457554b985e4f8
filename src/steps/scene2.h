#pragma once
// The cap step's frame: the chosen glass on show, the cleared cap choice, the hint panel that
// slides in and out, the pause panel hooks, and Next, which leads to "Scene3" at once.
#include "platform/component_table.h"
#include "steps/picked.h"

namespace fc {

class Scene2 : public Component {
public:
    ObjectRef Glass;        // the glass on show; carries a SpriteRenderer
    ObjectRef Container;    // the hint panel that slides in and back out
    ObjectRef Canvas1;      // hidden while the pause panel is open
    List<Sprite> glass_sp;  // glass n uses entry n - 1

    void created() override;  // shows the chosen glass
    void first_frame() override;
    void Paused_Fun();  // hides Canvas1 and opens the pause panel
    void Resume_Fun();  // closes the pause panel; Canvas1 returns 0.5 s later
    Sequence active();  // 0.5 s, then Canvas1 shown
    void Next_Level();  // click, then "Scene3" at the end of this frame

    static void describe(Table<Scene2>& t) {
        t.field("Glass", &Scene2::Glass)
            .field("Container", &Scene2::Container)
            .field("Canvas1", &Scene2::Canvas1)
            .field("glass_sp", &Scene2::glass_sp)
            .picked_by(picked_glass)
            .op("Paused_Fun", &Scene2::Paused_Fun)
            .op("Resume_Fun", &Scene2::Resume_Fun)
            .op("Next_Level", &Scene2::Next_Level)
            .sequence("active", &Scene2::active);
    }
};

}  // namespace fc
