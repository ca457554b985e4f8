#pragma once
// Rasterises pictures on worker threads, so the frame loop never waits for an SVG: the painter
// asks, and picks up the pixels on a later frame to make textures of them on its own thread.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene_data/sprite_catalogue.h"

struct SDL_Surface;

namespace fc::device {

class RasterWorkers {
public:
    struct Job {
        std::uint64_t key = 0;
        const engine::AssetReader* assets = nullptr;  // outlives the workers
        engine::SpriteInfo info;
        int step = 0;
        float natural_w = 0, natural_h = 0;
    };
    struct Done {
        std::uint64_t key = 0;
        SDL_Surface* pixels = nullptr;  // the taker frees it; nullptr when unreadable
        std::string error;
    };

    // With no threads (a build without them) the pictures are made in the waits below: one a
    // wait_for_done() with time left, all in wait_until_idle().
    explicit RasterWorkers(int threads);
    RasterWorkers(const RasterWorkers&) = delete;
    RasterWorkers& operator=(const RasterWorkers&) = delete;
    ~RasterWorkers();  // stops the threads and frees the pixels nobody took

    void ask(Job job);         // first asked, first done
    std::vector<Done> take();  // whatever is finished by now
    void wait_until_idle();    // NOTE: blocks; only for a first frame, when nothing shows yet
    // Blocks until something is finished, nothing is on its way or `until` has come; whether
    // anything is finished.
    bool wait_for_done(std::chrono::steady_clock::time_point until);
    // Without threads, makes the pictures asked for, one at a time, until `until` has come (the
    // time a frame leaves free), and one at least when `one_at_least` (a frame shows without
    // it); with threads the workers need no such turn.
    void work_until(std::chrono::steady_clock::time_point until, bool one_at_least);
    int waiting() const;                 // asked for and not yet taken
    int finished() const;                // finished and not yet taken
    std::size_t finished_bytes() const;  // their pixels
    bool idle() const;                   // nothing asked for is still being made

private:
    void work();
    bool work_one();  // with no threads: makes the first picture asked for; false when none is

    mutable std::mutex mutex_;
    std::condition_variable wake_, idle_, finished_;
    std::deque<Job> jobs_;
    std::vector<Done> done_;
    int running_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// Threads for a device: two at most, leaving a core to the frame loop (raster_threads.cpp, or
// the page's twin of it, never more than the workers the page starts with).
int raster_threads();
// Called by each thread that works beside the frames (the workers, the sound decoded ahead) as it
// starts: the frame loop and the renderer's own threads come first.
void yield_to_the_frame();

}  // namespace fc::device
