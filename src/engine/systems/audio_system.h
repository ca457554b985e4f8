#pragma once
// Which sources are playing, by game time and the clips' lengths, and the one volume; the
// device behind an AudioOutput only makes it heard.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/device_api/audio_output.h"
#include "engine/tree/world.h"
#include "platform/audio.h"

namespace fc::engine {

class AudioSystem : public System {
public:
    explicit AudioSystem(World& world) : world_(world) {}  // reads clips through the world's assets
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    void set_output(AudioOutput* output);  // nullptr: silent; the new output hears the volume at once
    AudioOutput& output() const { return *output_; }
    void set_volume(float volume);  // clamped to 0..1, passed on at once
    float volume() const { return volume_; }

    float clip_length(const std::string& clip);  // seconds; 0, with one error line, when unreadable

    void play(AudioSource& source);
    void stop(AudioSource& source);
    void advance(float frame_time) override;  // ends the clips whose length has passed; the device plays them out
    void object_destroyed(ObjectId id) override;

private:
    struct Voice {
        std::uint64_t component;
        ObjectId object;
        int handle;
    };
    void forget(std::uint64_t component);

    World& world_;
    SilentAudio silent_;
    AudioOutput* output_ = &silent_;
    float volume_ = 1;
    std::unordered_map<std::string, float> lengths_;
    std::vector<Voice> voices_;  // every source that is playing
};

// The length in seconds of a RIFF WAVE file from its header; nullopt when it is not one.
std::optional<float> wav_length(std::string_view bytes);

}  // namespace fc::engine
