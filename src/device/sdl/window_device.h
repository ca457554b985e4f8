#pragma once
// The desktop and phone device: one window (or the whole screen) showing the reference
// screen letterboxed, mouse and fingers as the pointer, the back key, opening addresses.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "device/sdl/painter.h"
#include "engine/diagnostics/frame_times.h"
#include "engine/systems/input_system.h"
#include "engine/tree/world.h"

struct SDL_Window;
union SDL_Event;

namespace fc::device {

class WindowDevice : public engine::DeviceServices {
public:
    // Readies the display; nullptr with the reason in `error` when there is none. The window
    // itself comes with make_window(), so that the rest of the start, the first frame's
    // pictures too, can be on its way while it is made.
    static std::unique_ptr<WindowDevice> open(const std::string& title, bool fullscreen, std::string& error);
    // Makes the window and its renderer; false with the reason in `error`. Before present().
    bool make_window(std::string& error);
    WindowDevice(const WindowDevice&) = delete;
    WindowDevice& operator=(const WindowDevice&) = delete;
    ~WindowDevice() override;

    void open_address(const std::string& address) override;  // NOTE: SDL cannot tell whether it opened
    // Input arrives in reference pixels, so the game sees the reference screen.
    int screen_width() const override { return 1920; }
    int screen_height() const override { return 1080; }

    // A painter for the window, rasterising on workers, before there is a renderer: it may be
    // made and given the first frame's pictures (Painter::ask_ahead) on any thread.
    static std::unique_ptr<Painter> make_painter(const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets,
                                                 std::string font);
    void show_pictures(std::unique_ptr<Painter> painter);  // before present()
    // The output the window will have: its own size, or the whole screen's. Where a screen has
    // more pixels than points the guess is low, and the first frame waits for the right size.
    Letterbox output_guess() const;
    // Where the pictures to make ahead come from when a scene comes (see Painter::make_ahead).
    // Asked again whenever `changes` gives another number (a choice that changes them).
    void ahead_of_scenes(std::function<std::vector<engine::DrawList>()> lists, std::function<std::uint64_t()> changes = {}) {
        ahead_of_ = std::move(lists);
        ahead_changes_ = std::move(changes);
    }
    bool pump(engine::InputSystem& input) override;  // every waiting event; false once the window was closed
    bool shows_frames() const override { return true; }
    bool showing() const override { return showing_; }
    // Hears the window being hidden (false) and shown again (true): minimised, restored, and a
    // phone's or a page's going to the background and back.
    void when_shown(std::function<void(bool shown)> heard) { when_shown_ = std::move(heard); }
    // For a host that calls every frame itself (a web page): pace() never waits, and the time a
    // frame leaves free counts from the host's call.
    void let_host_pace() { host_paces_ = true; }
    void present(const engine::DrawList& list, bool cursor_visible) override;  // laps paint and present on the frame times given
    Shown last_shown() const override { return shown_; }                       // on SDL's clock of events
    void time_frames(engine::FrameTimes* times) { times_ = times; }
    // Gives the painter the rest of a 60 Hz frame (Painter::use_spare_time), then waits out what
    // is left of it; real seconds since the last call, at most 0.1.
    float pace(float planned) override;
    void toggle_fullscreen();  // F11: the whole screen, or back to the window as it was

    Vec2 last_pointer_down() const { return last_down_; }  // reference pixels
    int pointer_downs() const { return downs_; }

private:
    struct Finger {
        int id = 0;  // the small number the game sees, reused once the finger is lifted
        Vec2 at;
        TouchPhase phase = TouchPhase::Began;
        bool lifted = false;
    };
    WindowDevice() = default;
    // Input comes in window points; drawing goes by the renderer's output pixels, which differ
    // on high-density screens.
    Vec2 to_reference(float window_x, float window_y) const;
    void enter_fullscreen();
    void leave_fullscreen();
    void on_event(const SDL_Event& e, engine::InputSystem& input);
    void hand_over_touches(engine::InputSystem& input);
    double since_tick() const;  // seconds since pace() last let a frame go
    double frame_left() const;  // seconds until pace() stops waiting
    // The last frame once more, while pictures of the next are made; `begun` before the draw that found them missing.
    void shown(bool now);

    std::string title_;
    bool fullscreen_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
    engine::FrameTimes* times_ = nullptr;
    std::map<long long, Finger> fingers_;
    bool had_fingers_ = false;
    long long pointer_finger_ = -1;  // the finger that moves the pointer
    Vec2 last_down_{};
    int downs_ = 0;
    int cursor_shown_ = -1;
    struct Place {
        int x = 0, y = 0, w = 0, h = 0;
    } windowed_;                  // where the window was before it took the whole screen
    bool moved_by_hand_ = false;  // true: leaving the whole screen puts it back there
    unsigned long long last_tick_ = 0;
    Shown shown_;
    bool showing_ = true;
    std::function<void(bool)> when_shown_;
    bool host_paces_ = false;
    unsigned long long host_called_ = 0;  // host paced: when this frame's call began
    std::function<std::vector<engine::DrawList>()> ahead_of_;
    std::function<std::uint64_t()> ahead_changes_;
    std::uint64_t ahead_change_ = 0;
    unsigned ahead_load_ = 0;
    bool ahead_asked_ = false;
};

}  // namespace fc::device
