#include "device/sdl/mixer_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "device/sdl/device_log.h"
#include "device/sdl/raster_workers.h"

namespace fc::device {

namespace {
constexpr int kFirstChannels = 32, kMostChannels = 128;
}

struct MixerAudio::Impl {
    explicit Impl(const engine::AssetReader& a) : assets(a) {}
    const engine::AssetReader& assets;
    DeviceLog log;
    bool open = false;
    int volume = MIX_MAX_VOLUME;
    int next_voice = 1;
    std::vector<int> voice_on_channel;                  // which voice a channel last started; -1 none
    std::unordered_map<std::string, Mix_Chunk*> clips;  // nullptr: unreadable, told once
    // Decoding ahead: the clips still to come from the thread beside, under the lock with `clips`.
    std::mutex mutex;
    std::condition_variable decoded;
    std::unordered_set<std::string> coming;
    bool stop = false;
    std::thread ahead;

    // What the thread beside could not decode, told by the frame's own thread: the log is not
    // for two threads at once. Under the lock.
    std::vector<std::string> untold;

    // Sets `why` when the clip cannot be played.
    Mix_Chunk* decode(const std::string& path, std::string& why) const {
        // Mixer copies the decoded samples, so the bytes need not outlive the chunk.
        const auto bytes = assets.read(path);
        Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1) : nullptr;
        if (!chunk) why = "cannot play " + assets.where(path) + ": " + (bytes ? Mix_GetError() : "cannot be read");
        return chunk;
    }

    Mix_Chunk* clip(const std::string& path) {
        std::unique_lock lock(mutex);
        decoded.wait(lock, [&] { return !coming.contains(path); });
        auto [at, fresh] = clips.try_emplace(path, nullptr);
        for (std::string& why : untold) log.error(std::move(why));
        untold.clear();
        if (fresh) {
            std::string why;
            at->second = decode(path, why);
            if (!why.empty()) log.error(std::move(why));
        }
        return at->second;
    }

    void decode_coming(std::vector<std::string> paths) {
        for (const std::string& path : paths) {
            {
                std::lock_guard lock(mutex);
                if (stop) return;
                if (!coming.contains(path)) continue;  // named twice, decoded already
            }
            std::string why;
            Mix_Chunk* chunk = decode(path, why);
            {
                std::lock_guard lock(mutex);
                clips.emplace(path, chunk);
                coming.erase(path);
                if (!why.empty()) untold.push_back(std::move(why));
            }
            decoded.notify_all();
        }
    }

    bool more_channels() {
        const int now = static_cast<int>(voice_on_channel.size());
        if (now >= kMostChannels) return false;
        const int wanted = std::min(kMostChannels, now * 2);
        Mix_AllocateChannels(wanted);
        voice_on_channel.resize(static_cast<std::size_t>(wanted), -1);
        Mix_Volume(-1, volume);
        return true;
    }
};

MixerAudio::MixerAudio(const engine::AssetReader& assets) : impl_(std::make_unique<Impl>(assets)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        impl_->log.info(std::string("no sound (") + SDL_GetError() + "); playing silently");
        return;
    }
    // The game's clips are 44.1 kHz mono, so nothing needs converting and each clip is kept at
    // its file's size (the music converted to stereo would take four times that); SDL spreads
    // the one channel over the speakers.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        impl_->log.info(std::string("no sound device (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    impl_->open = true;
    Mix_AllocateChannels(kFirstChannels);
    impl_->voice_on_channel.assign(kFirstChannels, -1);
    Mix_Volume(-1, impl_->volume);
}

MixerAudio::~MixerAudio() {
    if (impl_->ahead.joinable()) {
        {
            std::lock_guard lock(impl_->mutex);
            impl_->stop = true;
        }
        impl_->ahead.join();
    }
    if (!impl_->open) return;
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : impl_->clips)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool MixerAudio::heard() const { return impl_->open; }

int MixerAudio::play(const std::string& clip, bool loop) {
    if (!impl_->open) return -1;
    Mix_Chunk* chunk = impl_->clip(clip);
    if (!chunk) return -1;
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 && impl_->more_channels()) channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(impl_->voice_on_channel.size())) return -1;
    const int voice = impl_->next_voice++;
    impl_->voice_on_channel[static_cast<std::size_t>(channel)] = voice;
    return voice;
}

void MixerAudio::stop(int voice) {
    if (!impl_->open || voice < 0) return;
    auto& channels = impl_->voice_on_channel;
    // A channel that has since started another voice is left alone.
    auto at = std::find(channels.begin(), channels.end(), voice);
    if (at == channels.end()) return;
    Mix_HaltChannel(static_cast<int>(at - channels.begin()));
    *at = -1;
}

void MixerAudio::set_volume(float volume) {
    if (!(volume >= 0)) volume = 0;  // NaN too
    impl_->volume = static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
    if (impl_->open) Mix_Volume(-1, impl_->volume);
}

void MixerAudio::hold(bool held) {
    if (!impl_->open) return;
    if (held)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

void MixerAudio::log_to(engine::LogStore& log) { impl_->log.log_to(log); }

void MixerAudio::decode_ahead(std::vector<std::string> clips) {
    if (!impl_->open || impl_->ahead.joinable()) return;
    {
        std::lock_guard lock(impl_->mutex);
        for (const std::string& c : clips)
            if (!impl_->clips.contains(c)) impl_->coming.insert(c);
    }
    // Decoded from the start, beside the first frames: as the picture workers, it gives way to them.
    impl_->ahead = std::thread([impl = impl_.get(), clips = std::move(clips)]() mutable {
        yield_to_the_frame();
        impl->decode_coming(std::move(clips));
    });
}

int MixerAudio::playing_count() const { return impl_->open ? Mix_Playing(-1) : 0; }

}  // namespace fc::device
