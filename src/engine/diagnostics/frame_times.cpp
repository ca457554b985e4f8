/*
 * Times the phases of a frame and writes the results as CSV rows. A frame runs from begin()
 * through a lap() at the end of each phase to end(); each lap charges the time since mark_ to its
 * phase and moves mark_ on. held() can write a row of its own in the middle of a frame. While out_
 * is null, these calls return without effect.
 */
#include "engine/diagnostics/frame_times.h"

#include <cerrno>
#include <cstring>

namespace fc::engine {

const char* frame_times_header() { return "frame,scene,update_ms,draw_list_ms,paint_ms,present_ms,total_ms,shown_ms,lacking"; }

bool FrameTimes::open(const std::string& file, std::string& error) {
    if (out_) std::fclose(out_);
    out_ = std::fopen(file.c_str(), "w");
    if (!out_) {
        error = "cannot write " + file + ": " + std::strerror(errno);
        return false;
    }
    std::fprintf(out_, "%s\n", frame_times_header());
    return true;
}

FrameTimes::~FrameTimes() {
    if (out_) std::fclose(out_);
}

void FrameTimes::begin() {
    if (!out_) return;
    start_ = mark_ = Clock::now();
    for (double& m : ms_) m = 0;
    lacking_ = 0;
    presented_now_ = false;
}

void FrameTimes::lap(Phase phase) {
    if (!out_) return;
    const Clock::time_point now = Clock::now();
    // Added, not assigned, so a phase lapped twice in a frame keeps both parts; begin() clears the
    // sums.
    ms_[phase] += std::chrono::duration<double, std::milli>(now - mark_).count();
    mark_ = now;
    if (phase != present) return;
    presented_ = now;
    presented_now_ = true;
    if (frame_ == 0 && first_shown_ == Clock::time_point{}) first_shown_ = now;
}

namespace {

double ms(FrameTimes::Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Scene names are plain words, but a comma or quote must not break the columns.
std::string cell(std::string_view text) {
    std::string name(text);
    if (name.find_first_of(",\"\n") == std::string::npos) return name;
    std::string quoted = "\"";
    // Quotes are doubled inside the quoted cell: a"b becomes "a""b".
    for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

}  // namespace

std::string FrameTimes::moment(bool shown, Clock::time_point at) const {
    // A default time_point means no frame has been shown yet, so there is no origin to count from.
    if (!shown || first_shown_ == Clock::time_point{}) return "";
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", ms(at - first_shown_));
    return text;
}

void FrameTimes::showing(std::string_view scene) {
    if (out_) scene_ = cell(scene);
}

void FrameTimes::end(std::string_view scene) {
    if (!out_) return;
    const Clock::time_point now = Clock::now();
    // Without a present in this frame, its end becomes the origin for shown_ms.
    if (first_shown_ == Clock::time_point{}) first_shown_ = presented_now_ ? presented_ : now;
    ++frame_;
    scene_ = cell(scene);
    std::fprintf(out_, "%ld,%s,%.3f,%.3f,%.3f,%.3f,%.3f,%s,%d\n", frame_, scene_.c_str(), ms_[update], ms_[draw_list], ms_[paint],
                 ms_[present], ms(now - start_), moment(presented_now_, presented_).c_str(), lacking_);
    // The first row at once: a test in the window waits for it to know the game is on the screen.
    if (frame_ == 1) std::fflush(out_);
}

void FrameTimes::held(Clock::time_point begun, Clock::time_point painted, Clock::time_point presented, bool shown) {
    if (!out_) return;
    const Clock::time_point now = Clock::now();
    ++frame_;
    std::fprintf(out_, "%ld,%s,0.000,0.000,%.3f,%.3f,%.3f,%s,%d\n", frame_, scene_.c_str(), ms(painted - begun), ms(presented - painted),
                 ms(now - begun), moment(shown, presented).c_str(), lacking_);
    // The waiting frame goes on from here, without the held one nor its wait.
    start_ += now - begun;
    // If a frame starts at 0 ms and is held from 5 to 25, start_ moves to 20, so ending at 30
    // gives a total of 10. Time between the last lap and begun stays in the total but belongs to
    // no phase.
    mark_ = now;
}

}  // namespace fc::engine
