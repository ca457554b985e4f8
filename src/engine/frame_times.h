#pragma once
// How long each frame of the window took, phase by phase, for --frame-times: one CSV row a
// frame. Measured on the steady clock; the wait that paces frames to 60 Hz is left out.
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

namespace fc::engine {

class FrameTimes {
public:
    enum Phase { update, draw_list, paint, present, kPhases };
    using Clock = std::chrono::steady_clock;

    FrameTimes() = default;  // records nothing until opened
    FrameTimes(const FrameTimes&) = delete;
    FrameTimes& operator=(const FrameTimes&) = delete;
    ~FrameTimes();

    // Starts writing FILE with the header row; false with the reason in `error` when it cannot.
    bool open(const std::string& file, std::string& error);
    bool recording() const { return out_ != nullptr; }

    void begin();                      // a frame starts now
    void lap(Phase phase);             // the time since the last mark belongs to `phase`
    void end(std::string_view scene);  // the frame's work is done: writes its row
    // A frame shown again while this one waits (begun, painted, presented, then paced): a row
    // of its own under the last scene written; this frame's total leaves it out.
    void held(Clock::time_point begun, Clock::time_point painted, Clock::time_point presented);
    // NOTE: the steady clock is CLOCK_MONOTONIC here, so a benchmark driver can set this
    // against the moment it started the process.
    Clock::time_point first_shown() const { return first_shown_; }
    long frames() const { return frame_; }

private:
    std::FILE* out_ = nullptr;
    long frame_ = 0;
    Clock::time_point start_{}, mark_{}, first_shown_{};
    double ms_[kPhases] = {};
    std::string last_scene_;
};

// "frame,scene,update_ms,draw_list_ms,paint_ms,present_ms,total_ms"
const char* frame_times_header();

}  // namespace fc::engine
