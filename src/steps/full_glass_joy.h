#pragma once
// The moment the glass of the flavour step gets full: a burst of sparkles and a cheer, once,
// and the pointing hand leaves the lever for as long as the glass stays full. A glass that
// was already full when the step began is not cheered again.
#include "platform/component_table.h"

namespace fc {

class FullGlassJoy : public Component {
public:
    ObjectRef Sparkles;  // carries a ParticleEmitter; may be left empty where the step has its own
    ObjectRef Cheer;     // carries an AudioSource; may be left empty likewise
    ObjectRef Hand;      // the pointing hand at the lever
    ObjectRef Level;     // filling by drops: the object whose height is the level; empty: the play state's fill

    void every_frame() override;

    static void describe(Table<FullGlassJoy>& t) {
        t.field("Sparkles", &FullGlassJoy::Sparkles)
            .field("Cheer", &FullGlassJoy::Cheer)
            .field("Hand", &FullGlassJoy::Hand)
            .field("Level", &FullGlassJoy::Level);
    }

private:
    bool looked_ = false;
    bool cheered_ = false;
};

}  // namespace fc
