#pragma once
// What the scene layer asks of the device it runs on. The defaults are the headless device:
// a 1920 x 1080 screen, no window, no input of its own, no clock, and addresses only recorded.
#include <cstdint>
#include <string>

namespace fc::engine {

struct DrawList;
class InputSystem;

class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    virtual void open_address(const std::string& /*address*/) {}
    virtual int screen_width() const { return 1920; }
    virtual int screen_height() const { return 1080; }

    // The frame loop's calls, once a frame in this order.
    virtual bool pump(InputSystem& /*input*/) { return true; }  // every waiting event; false once the window was closed
    virtual bool shows_frames() const { return false; }         // whether present() wants a draw list
    // False while the window or page is hidden (minimised, tab switched, phone locked): the
    // world is not given frames, so game time stops.
    virtual bool showing() const { return true; }
    virtual void present(const DrawList& /*list*/, bool /*cursor_visible*/) {}
    // When the frame last presented reached the screen, on the clock the device stamps its input
    // events with (0: it has none), and whether an older frame stayed up while it was made.
    struct Shown {
        std::uint32_t at = 0;
        bool held = false;
    };
    virtual Shown last_shown() const { return {}; }
    virtual float pace(float planned) { return planned; }  // waits out the frame; the real seconds it took
};

}  // namespace fc::engine
