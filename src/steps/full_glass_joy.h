#pragma once
// The moment the glass of the flavour step gets full: a burst of sparkles and a cheer, once,
// and the pointing hand leaves the lever for as long as the glass stays full. A glass that
// was already full when the step began is not cheered again.
#include "platform/component_table.h"

namespace fc {

class FullGlassJoy : public Component {
public:
    ObjectRef Sparkles;  // carries a ParticleEmitter
    ObjectRef Cheer;     // carries an AudioSource
    ObjectRef Hand;      // the pointing hand at the lever

    void every_frame() override;

    static void describe(Table<FullGlassJoy>& t) {
        t.field("Sparkles", &FullGlassJoy::Sparkles).field("Cheer", &FullGlassJoy::Cheer).field("Hand", &FullGlassJoy::Hand);
    }

private:
    bool looked_ = false;
    bool cheered_ = false;
};

}  // namespace fc
