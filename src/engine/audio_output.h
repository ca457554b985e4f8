#pragma once
// The sound side of a device. The scene layer decides what is playing (by game time and the
// clips' lengths); the device only makes it heard.
#include <filesystem>

namespace fc::engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int play(const std::filesystem::path& clip, bool loop) = 0;  // a voice handle, or -1
    virtual void stop(int voice) = 0;
    virtual void set_volume(float volume) = 0;  // 0..1 for everything that plays, at once
};

class SilentAudio : public AudioOutput {
public:
    int play(const std::filesystem::path&, bool) override { return -1; }
    void stop(int) override {}
    void set_volume(float) override {}
};

}  // namespace fc::engine
