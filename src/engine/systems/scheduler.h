#pragma once
// Timed sequences and delayed calls, advanced once per frame on game time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sequence.h"

namespace fc::engine {

class World;

class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Takes the coroutine and runs it up to its first wait.
    void start(std::uint64_t component, std::string label, Sequence sequence);
    void call_later(std::uint64_t component, std::string operation, float seconds);
    void stop_sequences(std::uint64_t component);  // deactivation: delayed calls go on
    void forget(std::uint64_t component);          // destruction: everything of it ends
    void run_due();                                // resumes due sequences, then due calls

    int running_sequences() const;
    int pending_calls() const { return static_cast<int>(calls_.size()); }

private:
    struct Running {
        Sequence::Handle handle;
        std::uint64_t component;
        std::string label;
        double wake = 0;
        std::uint64_t suspended_in_frame = 0;
        bool resuming = false;
        bool cancelled = false;
    };
    struct Call {
        std::uint64_t component;
        std::string operation;
        double due;
    };
    void resume(Running& r);
    void sweep();

    World& world_;
    std::vector<std::unique_ptr<Running>> running_;
    std::vector<Call> calls_;
};

}  // namespace fc::engine
