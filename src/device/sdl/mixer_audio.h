#pragma once
// Sound through SDL2_mixer. A sound device that cannot be opened leaves the game silent.
#include <memory>
#include <string>
#include <vector>

#include "engine/device_api/audio_output.h"
#include "engine/scene_data/asset_reader.h"

namespace fc::engine {
class LogStore;
}

namespace fc::device {

class MixerAudio : public engine::AudioOutput {
public:
    // Opens the sound device; a failure is one line in the developer log (see log_to), then
    // silence. Clips are read from `assets`, which must outlive it.
    explicit MixerAudio(const engine::AssetReader& assets);
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    bool heard() const;  // false when silent for want of a sound device
    int play(const std::string& clip, bool loop) override;
    void stop(int voice) override;
    void set_volume(float volume) override;
    int playing_count() const;  // voices still sounding
    void hold(bool held);       // true: every voice stops where it is; false: they go on from there
    // Where the sound device missing and a clip that cannot be read are told of, and what was
    // told before (on stderr until then).
    void log_to(engine::LogStore& log);
    // Decodes these clips on a thread of its own, so that the frame that first plays one (the
    // page's music, resampled as it is decoded) need not; playing one not yet decoded waits for
    // it. Once: a second call is ignored.
    void decode_ahead(std::vector<std::string> clips);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace fc::device
