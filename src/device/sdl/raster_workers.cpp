#include "device/sdl/raster_workers.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "device/sdl/picture_raster.h"

namespace fc::device {

int raster_threads() {
    // Each thread keeps a heap and a picture in the making of its own: going from two threads to
    // four cost about 3 MB at the peak in the window and won at most a frame at a scene change,
    // where the pictures are made while the old screen stays up.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 2);
}

RasterWorkers::RasterWorkers(int threads) {
    for (int i = 0; i < std::max(1, threads); ++i) threads_.emplace_back([this] { work(); });
}

RasterWorkers::~RasterWorkers() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
    for (Done& d : done_)
        if (d.pixels) SDL_FreeSurface(d.pixels);
}

void RasterWorkers::ask(Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<RasterWorkers::Done> RasterWorkers::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

void RasterWorkers::wait_until_idle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

bool RasterWorkers::wait_for_done(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    finished_.wait_until(lock, until, [this] { return !done_.empty() || (jobs_.empty() && running_ == 0); });
    return !done_.empty();
}

int RasterWorkers::waiting() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(jobs_.size() + done_.size()) + running_;
}

int RasterWorkers::finished() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(done_.size());
}

bool RasterWorkers::idle() const {
    std::lock_guard lock(mutex_);
    return jobs_.empty() && running_ == 0;
}

void RasterWorkers::work() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        ++running_;
        lock.unlock();
        Done d{job.key, rasterise(*job.assets, job.info, job.step, job.natural_w, job.natural_h), {}};
        if (!d.pixels) d.error = SDL_GetError();
        lock.lock();
        done_.push_back(std::move(d));
        --running_;
        finished_.notify_all();
        if (jobs_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace fc::device
