#pragma once
// The filling step: the chosen glass and cap on show, and the pour while the chosen flavour's
// lever is held. Each pouring frame adds 0.002 to the level half a second later; at 0.99 the
// Next control comes in. Sits on the object "Scene3", where the pause panel finds it.
#include "steps/filling_step.h"
#include "steps/picked.h"

namespace fc {

class Scene3 : public FillingStep {
public:
    ObjectRef Glass1;  // the glass; its first child is the flavour image that fills
    ObjectRef glass2;  // the same glass picture again
    ObjectRef Cap1;
    List<ObjectRef> can;         // the pause panel hides the first three
    List<Sprite> Flavourimages;  // the glass pictures: glass n uses entry n - 1
    List<Sprite> CapImag;        // cap n uses entry n - 1

    void created() override;      // shows the chosen glass and cap
    void first_frame() override;  // idle, empty glass, stream drawing orders
    void every_frame() override;  // back key to "Scen4"; the pour
    void Play_Particle();         // the lever is pressed
    void Stop_Particle();         // the lever is let go
    Sequence Fill_Glass();        // 0.5 s, then one step of 0.002

    static void describe(Table<Scene3>& t) {
        describe_filling(t);
        t.field("Glass1", &Scene3::Glass1)
            .field("glass2", &Scene3::glass2)
            .field("Cap1", &Scene3::Cap1)
            .field("can", &Scene3::can)
            .field("Flavourimages", &Scene3::Flavourimages)
            .picked_by(picked_glass)
            .field("CapImag", &Scene3::CapImag)
            .picked_by(picked_cap)
            .op("Play_Particle", &Scene3::Play_Particle)
            .op("Stop_Particle", &Scene3::Stop_Particle)
            .sequence("Fill_Glass", &Scene3::Fill_Glass);
    }
};

}  // namespace fc
