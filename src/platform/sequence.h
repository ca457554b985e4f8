#pragma once
// Timed sequences: coroutine members of a component that wait seconds of game time.
//
//   Sequence next() { co_await wait(0.4f); load_scene("Scene2"); }
//
// A sequence runs up to its first wait as soon as it is started; the scene layer resumes it
// in the frame in which its wait is over. It ends when its component is destroyed or its
// object is deactivated.
#include <coroutine>
#include <utility>

namespace fc {

class Sequence {
public:
    struct promise_type {
        float wait_seconds = 0;  // set by the last co_await wait(...)
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;  // logs the fault; the sequence ends there
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Sequence& operator=(Sequence&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }  // hands the coroutine to its owner
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Sequence(Handle h) : handle_(h) {}
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Wait {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept { h.promise().wait_seconds = seconds; }
    void await_resume() const noexcept {}
};

// Suspends the sequence for that many seconds of game time; 0 waits for the next frame.
inline Wait wait(float seconds) { return Wait{seconds}; }

}  // namespace fc
