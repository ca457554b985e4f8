/*
 * Runs coroutines and delayed calls against the world's game time. A sequence runs at once in
 * start up to its first wait; resume then notes when it should wake, and run_due continues it from
 * there. Finished or stopped entries only lose their handle, and sweep removes them after the pass
 * over running_. As each entry is held by pointer, a sequence may start or stop others while it is
 * itself being resumed.
 */
#include "engine/systems/scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/tree/world.h"

namespace fc::engine {

// Waits ending within this much of a frame boundary count as over, so that 0.4 s at 60 frames
// a second ends on frame 24 and not on 25 because of rounding.
static constexpr double kEpsilon = 1e-6;

Scheduler::~Scheduler() {
    for (auto& r : running_)
        if (r->handle) r->handle.destroy();
}

void Scheduler::start(std::uint64_t component, std::string label, Sequence sequence) {
    auto handle = sequence.release();
    if (!handle) return;
    running_.push_back(std::make_unique<Running>(Running{handle, component, std::move(label)}));
    resume(*running_.back());
}

void Scheduler::resume(Running& r) {
    r.resuming = true;
    world_.guard(r.label, [&] { r.handle.resume(); });
    r.resuming = false;
    if (r.cancelled || r.handle.done()) {
        r.handle.destroy();
        r.handle = {};
        return;
    }
    float w = r.handle.promise().wait_seconds;
    // Negative, NaN and infinite waits count as 0.
    r.wake = world_.game_time() + (std::isfinite(w) && w > 0 ? w : 0);
    // A sequence waiting 0 seconds therefore goes on in the next frame, not again in this one.
    r.suspended_in_frame = world_.frame_count();
}

void Scheduler::call_later(std::uint64_t component, std::string operation, float seconds) {
    calls_.push_back({component, std::move(operation), world_.game_time() + (std::isfinite(seconds) && seconds > 0 ? seconds : 0)});
}

void Scheduler::stop_sequences(std::uint64_t component) {
    for (auto& r : running_) {
        if (r->component != component || !r->handle) continue;
        if (r->resuming) {
            r->cancelled = true;  // destroyed once it suspends; it is still on the stack
        } else {
            r->handle.destroy();
            r->handle = {};
        }
    }
}

// Ending its sequences leaves delayed calls in place, so these are erased here.
void Scheduler::forget(std::uint64_t component) {
    stop_sequences(component);
    std::erase_if(calls_, [&](const Call& c) { return c.component == component; });
}

void Scheduler::run_due() {
    const double now = world_.game_time() + kEpsilon;
    const std::size_t n = running_.size();  // sequences started now wait for the next frame
    for (std::size_t i = 0; i < n; ++i) {
        Running& r = *running_[i];
        if (r.handle && !r.cancelled && r.wake <= now && r.suspended_in_frame < world_.frame_count()) resume(r);
    }
    sweep();

    std::vector<Call> due;
    // Due calls keep the order they were asked for, whatever their due times. They are taken out
    // of calls_ before any runs, so a call added by one of them waits for the next run_due.
    auto split = std::stable_partition(calls_.begin(), calls_.end(), [&](const Call& c) { return c.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(calls_.end()));
    calls_.erase(split, calls_.end());
    for (auto& c : due) {
        // The component may have gone through an earlier call of this same batch.
        Component* comp = world_.component(c.component);
        if (comp) world_.invoke(*comp, c.operation, std::nullopt);
    }
}

void Scheduler::sweep() {
    std::erase_if(running_, [](const std::unique_ptr<Running>& r) { return !r->handle && !r->resuming; });
}

int Scheduler::running_sequences() const {
    return static_cast<int>(std::count_if(running_.begin(), running_.end(), [](auto& r) { return r->handle && !r->cancelled; }));
}

}  // namespace fc::engine
