#include "engine/systems/audio_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fc {

using engine::AudioSystem;
using engine::World;

static AudioSystem* audio_system(World* w) { return w ? w->system<AudioSystem>() : nullptr; }
static AudioSystem* audio_system(const Component& c) { return audio_system(&engine::world_of(c.self())); }
static AudioSystem* audio_system() { return audio_system(engine::Binding::get()); }

void AudioSource::play() {
    if (AudioSystem* a = audio_system(*this)) return a->play(*this);
    // Without an audio system nothing is heard and no length is known: only a loop plays on.
    playing_ = loop;
}

void AudioSource::stop() {
    if (AudioSystem* a = audio_system(*this)) return a->stop(*this);
    playing_ = false;
}

bool AudioSource::is_playing() const {
    if (!playing_) return false;
    if (loop) return true;
    return engine::world_of(self()).game_time() < ends_at_;
}

void AudioSource::on_enabled() {
    if (play_on_start) play();
}

void AudioSource::on_disabled() { stop(); }

namespace audio {
// Only used while no audio system runs, so the game can still switch its sound.
static float g_volume_without_system = 1;

void set_volume(float v) {
    if (AudioSystem* a = audio_system()) return a->set_volume(v);
    g_volume_without_system = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}
float volume() {
    if (AudioSystem* a = audio_system()) return a->volume();
    return g_volume_without_system;
}
}  // namespace audio

}  // namespace fc

namespace fc::engine {

std::optional<float> wav_length(std::string_view bytes) {
    auto u32 = [&](std::size_t at) {
        auto b = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
        return b(0) | b(1) << 8 | b(2) << 16 | b(3) << 24;
    };
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
    std::uint32_t byte_rate = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = u32(at + 4);
        at += 8;
        if (id == "fmt ") {
            if (size < 16 || at + 16 > bytes.size()) return std::nullopt;
            byte_rate = u32(at + 8);
        } else if (id == "data") {
            if (!byte_rate) return std::nullopt;
            // Writers that stream leave the size open; the rest of the file is the data then.
            const std::uint64_t left = bytes.size() - at;
            return static_cast<float>(static_cast<double>(std::min(size, left)) / byte_rate);
        }
        at += static_cast<std::size_t>(std::min<std::uint64_t>(size + (size & 1), bytes.size() - at));
    }
    return std::nullopt;
}

void AudioSystem::set_output(AudioOutput* output) {
    output_ = output ? output : &silent_;
    output_->set_volume(volume_);
}

void AudioSystem::set_volume(float v) {
    volume_ = std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
    output_->set_volume(volume_);
}

float AudioSystem::clip_length(const std::string& clip) {
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    const AssetReader& assets = world_.services().assets();
    const auto bytes = assets.read(clip);
    const auto length = bytes ? wav_length(*bytes) : std::nullopt;
    if (!length) world_.services().log().add(LogLevel::error, "sound clip \"" + clip + "\" cannot be read (" + assets.where(clip) + ")");
    return lengths_[clip] = length.value_or(0.0f);
}

void AudioSystem::play(AudioSource& s) {
    if (!s.self().active()) return;  // a source on an inactive object stays silent
    if (s.voice_ >= 0) output_->stop(s.voice_);
    forget(s.component_id());
    const float length = clip_length(s.clip);
    s.playing_ = true;
    s.ends_at_ = world_.game_time() + length;
    s.voice_ = length > 0 ? output_->play(s.clip, s.loop) : -1;
    voices_.push_back({s.component_id(), s.self().id(), s.voice_});
}

void AudioSystem::stop(AudioSource& s) {
    if (s.voice_ >= 0) output_->stop(s.voice_);
    forget(s.component_id());
    s.playing_ = false;
    s.voice_ = -1;
}

void AudioSystem::forget(std::uint64_t component) {
    std::erase_if(voices_, [&](const Voice& v) { return v.component == component; });
}

void AudioSystem::advance(float) {
    std::vector<Voice> voices = voices_;
    for (const Voice& v : voices) {
        auto* s = dynamic_cast<AudioSource*>(world_.component(v.component));
        if (!s) {
            if (v.handle >= 0) output_->stop(v.handle);
            forget(v.component);
        } else if (!s->is_playing()) {
            // The clip has run its length in game time, which can be ahead of the sound card
            // (a fast frame clock, a frame that came late): the card ends it by itself, and
            // halting it here would cut a short click before it was heard.
            forget(v.component);
            s->playing_ = false;
            s->voice_ = -1;
        }
    }
}

void AudioSystem::object_destroyed(ObjectId id) {
    std::vector<Voice> voices = voices_;
    for (const Voice& v : voices)
        if (v.object == id) {
            if (v.handle >= 0) output_->stop(v.handle);
            forget(v.component);
        }
}

}  // namespace fc::engine
