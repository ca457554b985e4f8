#pragma once
// Dragging an object with the pointer. Objects tagged "Move_Fruits" stay inside the glass's box,
// so a fruit can never be dragged out of the drink and lost.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/component_table.h"

namespace fc {

// Listeners without arguments, called in the order they subscribed.
class Notification {
public:
    using Listener = std::function<void()>;
    using Handle = std::uint64_t;

    Handle subscribe(Listener listener);
    void unsubscribe(Handle handle);  // unknown handles are ignored
    bool empty() const { return listeners_.empty(); }
    void raise() const;  // a listener may unsubscribe while it runs

private:
    std::vector<std::pair<Handle, Listener>> listeners_;
    Handle next_ = 1;
};

class Drag : public Component {
public:
    Notification ActionDownEvent;
    Notification ActionMoveEvent;  // after the move, before the box correction
    Notification ActionUpEvent;

    void pointer_down() override;
    void every_frame() override;  // one drag step per frame while the press lasts
    void pointer_up() override;

    static void describe(Table<Drag>&) {}

private:
    Vec3 screenPoint{};  // its depth, 0, is where pointer points are taken
    Vec3 offset{};
    bool held_ = false;
};

}  // namespace fc
