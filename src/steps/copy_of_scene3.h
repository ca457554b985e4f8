#pragma once
// The filling step where the level is measured by the stream itself (Particle_Collision on the
// glass): the stream follows the lever frame by frame, and the back key leads to the glass step.
#include "steps/filling_step.h"

namespace fc {

class CopyOfScene3 : public FillingStep {
public:
    ObjectRef Glass;  // a sprite whose collection holds "glass1" .. "glass16"
    ObjectRef Cap;    // a sprite whose collection holds "cap1" .. "cap12"

    void created() override;      // the chosen glass and cap, by sprite name
    void first_frame() override;  // idle and stream drawing orders; the level is left alone
    void every_frame() override;  // back key to build index 2; stream, sound and lever follow the flag
    void Play_Particle();
    void Stop_Particle();

    static void describe(Table<CopyOfScene3>& t) {
        describe_filling(t);
        t.field("Glass", &CopyOfScene3::Glass)
            .field("Cap", &CopyOfScene3::Cap)
            .op("Play_Particle", &CopyOfScene3::Play_Particle)
            .op("Stop_Particle", &CopyOfScene3::Stop_Particle);
    }
};

}  // namespace fc
