#pragma once
// Sound sources on scene objects and the one volume for everything the game plays.
#include <string>

#include "platform/assets.h"
#include "platform/component_table.h"

namespace fc {

namespace engine {
class AudioSystem;
}

// Plays one clip, a path under the assets folder ("sound/click.wav"). A clip that does not
// loop stops playing once its length has passed in game time. Deactivating the object stops it.
class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    bool play_on_start = false;
    float volume = 1;  // kept for the scene data; the device mixes every voice alike

    void play();  // from the start, also when it is already playing
    void stop();
    bool is_playing() const;

    void on_enabled() override;
    void on_disabled() override;

    static void describe(Table<AudioSource>& t) {
        t.field("clip", &AudioSource::clip)
            .field("loop", &AudioSource::loop)
            .field("play_on_start", &AudioSource::play_on_start)
            .field("volume", &AudioSource::volume)
            .op("Play", &AudioSource::play)
            .op("Stop", &AudioSource::stop);
    }

private:
    friend class engine::AudioSystem;
    bool playing_ = false;
    double ends_at_ = 0;  // game time; ignored while looping
    int voice_ = -1;      // the device's handle
};

namespace audio {
void set_volume(float volume);  // 0..1 (clamped), heard at once; holds across scene loads
float volume();
}  // namespace audio

}  // namespace fc
