#pragma once
// How long each frame of the window took, phase by phase, for --frame-times: one CSV row a
// frame, with the moment it went on the screen. Measured on the steady clock; the wait that
// paces frames to 60 Hz is left out of a frame's total, but a screen that stays as it was shows
// as a gap between the moments, whatever the phases say.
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

    void begin();  // a frame starts now
    // The time since the last mark belongs to `phase`; the present phase ends the moment the
    // frame is on the screen.
    void lap(Phase phase);
    void showing(std::string_view scene);  // the scene whose frame is drawn from now on
    // The frame being timed showed without `pictures` of its own (not ready, or by another size).
    void lacking(int pictures) { lacking_ = pictures; }
    void end(std::string_view scene);  // the frame's work is done: writes its row
    // A frame that waits for its pictures (begun, painted, presented, then waited): a row of its
    // own under the scene that waits, whose total is the whole wait; `shown` whether the last
    // frame was presented again, else the screen kept what it showed. This frame's total
    // leaves the wait out.
    void held(Clock::time_point begun, Clock::time_point painted, Clock::time_point presented, bool shown);
    // NOTE: the steady clock is CLOCK_MONOTONIC here, so a benchmark driver can set this
    // against the moment it started the process.
    Clock::time_point first_shown() const { return first_shown_; }
    long frames() const { return frame_; }

private:
    std::FILE* out_ = nullptr;
    long frame_ = 0;
    Clock::time_point start_{}, mark_{}, first_shown_{}, presented_{};
    bool presented_now_ = false;  // the frame being timed went on the screen
    double ms_[kPhases] = {};
    int lacking_ = 0;
    std::string scene_;                                          // as a CSV cell
    std::string moment(bool shown, Clock::time_point at) const;  // a shown_ms cell
};

// "frame,scene,update_ms,draw_list_ms,paint_ms,present_ms,total_ms,shown_ms,lacking": shown_ms is
// the moment the frame went on the screen, in milliseconds after the first one did, empty for a
// held row that presented nothing; lacking, the pictures it showed without or by another size
// because theirs were not ready (a picture that pops in, as a gap is a frozen screen).
const char* frame_times_header();

}  // namespace fc::engine
