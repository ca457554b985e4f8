#pragma once
// Pointer, touches and the back key: raw events from the device, applied in step 2 of a frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/tree/world.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace fc::engine {

class InputSystem : public System {
public:
    struct Event {
        enum Kind { Down, Move, Up, BackDown, BackUp } kind;
        Vec2 at;
        std::uint32_t made = 0;  // on the device's input clock (milliseconds); 0: made just now
    };

    explicit InputSystem(World& world) : world_(world) {}

    // Raw events, queued by the device or a script; they take effect in the next frame. A device
    // with a clock says when each was made, so that one aimed at a picture no longer shown is dropped.
    void pointer_down(Vec2 screen, std::uint32_t made = 0);
    void pointer_move(Vec2 screen, std::uint32_t made = 0);
    void pointer_up(std::uint32_t made = 0);
    void back_key(bool down, std::uint32_t made = 0);
    void set_touches(std::vector<Touch> touches);  // real multi-finger touches from the device
    // Sees each raw pointer and key event as it is queued (a recording of the player's input).
    void set_observer(std::function<void(const Event&)> observer) { observer_ = std::move(observer); }

    // What the screen showed when an event was made: the frame loop says when the screen caught
    // up with the world after showing something older meanwhile (a frame held while pictures
    // were made, or the last frame before a new scene), and when a new scene's first frame is up.
    void screen_caught_up(std::uint32_t moment);    // presses, moves and the back key made before it are dropped
    bool made_too_early(std::uint32_t made) const;  // for a device's own touches
    void scene_shown();                             // a press or back key held since the old scene ends there

    void input_phase() override;
    void object_destroyed(ObjectId id) override;

    // What the game reads this frame.
    Vec2 pointer_position() const { return pointer_; }
    bool pointer_held() const { return held_; }
    const std::vector<Touch>& touches() const { return touches_; }
    bool back_held() const { return back_held_; }
    bool back_pressed() const { return back_pressed_; }
    bool back_released() const { return back_released_; }
    bool cursor_visible = true;

    // A layer above everything (a panel that must be answered): while one is set, the pointer
    // reaches only objects under `root`, and the game sees no touches.
    void set_modal_layer(ObjectId root) { modal_ = root; }
    ObjectId modal_layer() const { return modal_; }
    void swallow_back_key() { back_pressed_ = back_released_ = false; }  // the layer took it

    // The topmost enabled collider under a screen point: screen canvases above the world,
    // later in tree order above earlier.
    Object* hit(Vec2 screen) const;
    Vec2 screen_size() const;
    Vec3 screen_to_world(Vec2 screen) const;
    Vec2 world_to_screen(Vec3 world) const;
    Vec2 object_screen_point(const Object& o) const;  // where a collider's centre shows

private:
    void queue(Event e);
    void deliver(ObjectId target, void (Component::*event)());
    const Canvas* screen_canvas_of(const Object& o) const;
    const Camera* main_camera() const;
    bool under_modal_layer(const Object& o) const;

    World& world_;
    std::vector<Event> queue_;
    std::function<void(const Event&)> observer_;
    Vec2 pointer_{};
    bool held_ = false;
    ObjectId pressed_ = 0;  // the object the pointer went down on
    std::vector<Touch> touches_;
    ObjectId modal_ = 0;
    std::optional<std::vector<Touch>> device_touches_;
    bool back_held_ = false, back_pressed_ = false, back_released_ = false;
    std::uint32_t caught_up_ = 0;
};

}  // namespace fc::engine
