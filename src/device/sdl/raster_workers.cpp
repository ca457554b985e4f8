/*
 * Runs a queue of rasterising jobs and collects their pixels until someone takes them. A job moves
 * from `jobs_` through the `running_` count to `done_`, all under one mutex, while the rasterising
 * itself runs outside it. With no threads the waiting calls do the work on the caller's thread
 * instead, through the same queues.
 */
#include "device/sdl/raster_workers.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "device/sdl/picture_raster.h"

namespace fc::device {

RasterWorkers::RasterWorkers(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] {
            yield_to_the_frame();
            work();
        });
}

// Jobs still queued are dropped, but one being rasterised runs to its end and lands in `done_`.
// The leftover pixels can therefore be freed only after the joins.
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

// The swap leaves `done_` empty, so each result is handed out once and its pixels belong to the
// caller.
std::vector<RasterWorkers::Done> RasterWorkers::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(done_, {});
}

void RasterWorkers::wait_until_idle() {
    // Without threads this empties the queue first; otherwise the wait below would have nobody to
    // end it.
    if (threads_.empty())
        while (work_one()) {}
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && running_ == 0; });
}

bool RasterWorkers::wait_for_done(std::chrono::steady_clock::time_point until) {
    // Without threads a wait makes one picture when there is time left for it.
    if (threads_.empty() && std::chrono::steady_clock::now() < until) work_one();
    std::unique_lock lock(mutex_);
    // The second half of the condition ends the wait at once when nothing is on its way, rather
    // than sleeping until `until`.
    finished_.wait_until(lock, until, [this] { return !done_.empty() || (jobs_.empty() && running_ == 0); });
    return !done_.empty();
}

void RasterWorkers::work_until(std::chrono::steady_clock::time_point until, bool one_at_least) {
    if (!threads_.empty()) return;
    if (one_at_least && !work_one()) return;
    while (std::chrono::steady_clock::now() < until && work_one()) {}
}

int RasterWorkers::waiting() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(jobs_.size() + done_.size()) + running_;
}

// Takes no lock: its callers come here only when `threads_` is empty, so no worker shares the
// queues.
bool RasterWorkers::work_one() {
    if (jobs_.empty()) return false;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    Done d{job.key, rasterise(*job.assets, job.info, job.step, job.natural_w, job.natural_h), {}};
    if (!d.pixels) d.error = SDL_GetError();
    done_.push_back(std::move(d));
    return true;
}

int RasterWorkers::finished() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(done_.size());
}

std::size_t RasterWorkers::finished_bytes() const {
    std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    for (const Done& d : done_)
        if (d.pixels) bytes += static_cast<std::size_t>(d.pixels->pitch) * static_cast<std::size_t>(d.pixels->h);
    return bytes;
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
        // Counted before the lock is let go, so a job that has left the queue still keeps idle()
        // false.
        ++running_;
        lock.unlock();
        Done d{job.key, rasterise(*job.assets, job.info, job.step, job.natural_w, job.natural_h), {}};
        // SDL keeps its error per thread, so it must be read here, on the thread that failed.
        if (!d.pixels) d.error = SDL_GetError();
        lock.lock();
        // Stored and uncounted under one lock: waiting() sees the job exactly once at any moment.
        done_.push_back(std::move(d));
        --running_;
        finished_.notify_all();
        if (jobs_.empty() && running_ == 0) idle_.notify_all();
    }
}

}  // namespace fc::device
