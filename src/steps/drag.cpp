/*
 * Moves an object with the pointer and notifies listeners of press, move and release. pointer_down
 * stores the gap between object and pointer, every_frame adds it to the pointer's current point
 * while held_ is set, and pointer_up ends the drag.
 */
#include "steps/drag.h"

#include <algorithm>

#include "platform/input.h"

namespace fc {

Notification::Handle Notification::subscribe(Listener listener) {
    listeners_.emplace_back(next_, std::move(listener));
    return next_++;
}

void Notification::unsubscribe(Handle handle) {
    std::erase_if(listeners_, [handle](const auto& l) { return l.first == handle; });
}

void Notification::raise() const {
    // Loops over a copy, so listeners may change the list; one removed midway still runs this
    // round.
    const auto listeners = listeners_;
    for (const auto& l : listeners) l.second();
}

namespace {

// The glass's box in world units; a bound itself counts as outside.
constexpr float kRight = 0.63f, kLeft = -0.76f, kTop = 0.6735923f, kBottom = -3.44f;

// x = 0.8 becomes 0.63. A corrected point also gets z 0; one inside keeps its z.
Vec3 inside_glass(Vec3 p) {
    if (p.x >= kRight) p = {kRight, p.y, 0};
    if (p.x <= kLeft) p = {kLeft, p.y, 0};
    if (p.y >= kTop) p = {p.x, kTop, 0};
    if (p.y <= kBottom) p = {p.x, kBottom, 0};
    return p;
}

}  // namespace

void Drag::pointer_down() {
    const Vec2 at = input::pointer_position();
    const Vec3 point = input::screen_to_world({at.x, at.y});
    // Object at x 2 pressed at 1.5 gives 0.5; a pointer at 3 then puts it at 3.5.
    offset = self().position() - Vec3{point.x, point.y, screenPoint.z};
    held_ = true;
    input::set_cursor_visible(false);
    ActionDownEvent.raise();
}

void Drag::every_frame() {
    if (!held_) return;
    const Vec2 at = input::pointer_position();
    const Vec3 point = input::screen_to_world({at.x, at.y});
    self().set_position(Vec3{point.x, point.y, screenPoint.z} + offset);
    ActionMoveEvent.raise();
    if (self().tag() == "Move_Fruits") self().set_position(inside_glass(self().position()));
}

void Drag::pointer_up() {
    held_ = false;
    input::set_cursor_visible(true);
    ActionUpEvent.raise();
}

}  // namespace fc
