#pragma once
// The sound side of a device. The scene layer decides what is playing (by game time and the
// clips' lengths); the device only makes it heard.
#include <string>

namespace fc::engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int play(const std::string& clip, bool loop) = 0;  // a path in the assets; a voice handle, or -1
    virtual void stop(int voice) = 0;
    virtual void set_volume(float volume) = 0;  // 0..1 for everything that plays, at once
};

class SilentAudio : public AudioOutput {
public:
    int play(const std::string&, bool) override { return -1; }
    void stop(int) override {}
    void set_volume(float) override {}
};

}  // namespace fc::engine
