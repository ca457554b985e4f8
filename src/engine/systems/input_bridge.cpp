// The platform's input calls, answered by the input system of the world bound now.
#include <array>

#include "engine/systems/input_system.h"

namespace fc {

// Looks the system up on each call, so an answer comes from the world bound at that moment.
// Throwing here lets the functions below use the result without a null check.
static engine::InputSystem& input_system() {
    auto* s = engine::Binding::world().system<engine::InputSystem>();
    if (!s) throw Fault("no input system is running");
    return *s;
}

std::span<const std::string_view> enum_names(TouchPhase) {
    // Static because the returned span points into it; the names are found by position, so their
    // order has to follow TouchPhase.
    static constexpr std::array<std::string_view, 5> names{"Began", "Moved", "Stationary", "Ended", "Canceled"};
    return names;
}

namespace input {
Vec2 pointer_position() { return input_system().pointer_position(); }
bool pointer_held() { return input_system().pointer_held(); }
int touch_count() { return static_cast<int>(input_system().touches().size()); }
Touch touch(int index) {
    const auto& t = input_system().touches();
    // The negative test comes before the cast to size_t below. With two touches, index 2 throws
    // "touch 2 of 2".
    if (index < 0 || index >= static_cast<int>(t.size())) throw Fault("touch " + std::to_string(index) + " of " + std::to_string(t.size()));
    // Returned by value, so the caller's touch outlives changes to the list.
    return t[static_cast<std::size_t>(index)];
}
bool back_key_held() { return input_system().back_held(); }
bool back_key_pressed() { return input_system().back_pressed(); }
bool back_key_released() { return input_system().back_released(); }
void set_cursor_visible(bool visible) { input_system().cursor_visible = visible; }
bool cursor_visible() { return input_system().cursor_visible; }
Vec3 screen_to_world(Vec2 screen) { return input_system().screen_to_world(screen); }
Vec2 world_to_screen(Vec3 world) { return input_system().world_to_screen(world); }
}  // namespace input

}  // namespace fc
