#pragma once
// What both filling components share: the step's canvas, which the pause panel hides, the
// drawing orders of their first frame, and the pause and resume hooks.
#include "platform/component_table.h"

namespace fc {

class FillingStep : public Component {
public:
    ObjectRef Canvas1;  // hidden while paused; back 0.5 s after resume unless the pour is over
    ObjectRef Text1;    // hidden by Active_Canvas

    void Paused_Fun();     // masks in front, Canvas1 hidden, the pause panel opens
    void Resume_Fun();     // `active`, then the pause panel closes
    Sequence active();     // 0.5 s, then Canvas1 back unless Check_Canvas is 1, masks behind
    void Active_Canvas();  // Canvas1 shown, Text1 hidden

protected:
    // The first frame's reset; `empty_glass` also sets the fill level back to 0.
    void start_filling(bool empty_glass);

    template <class T>
    static void describe_filling(Table<T>& t) {
        t.template field<ObjectRef>("Canvas1", &T::Canvas1)
            .template field<ObjectRef>("Text1", &T::Text1)
            .op("Paused_Fun", &T::Paused_Fun)
            .op("Resume_Fun", &T::Resume_Fun)
            .op("Active_Canvas", &T::Active_Canvas)
            .sequence("active", &T::active);
    }
};

// "Liver" + the chosen flavour, the lever the player holds.
ObjectRef chosen_lever();
// "Particle_" + the chosen flavour, its stream.
ObjectRef chosen_stream();

}  // namespace fc
