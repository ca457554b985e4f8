#pragma once
// Pointer, touches, the back key, the cursor and the main camera.
#include "platform/component_table.h"

namespace fc {

enum class TouchPhase : int { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };
std::span<const std::string_view> enum_names(TouchPhase);

struct Touch {
    int fingerId = 0;
    Vec2 position{};  // screen pixels, origin at the bottom left
    TouchPhase phase = TouchPhase::Began;
};

// An orthographic camera; `size` is half the visible height in world units.
class Camera : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::camera;
    float size = 5;
    bool main = true;

    static void describe(Table<Camera>& t) { t.field("size", &Camera::size).field("main", &Camera::main); }
};

// Objects below a screen canvas are placed in reference pixels of a width x height screen,
// origin at the bottom left; the canvas is scaled to the device screen.
class Canvas : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::canvas;
    bool screen_space = true;
    float width = 1920;
    float height = 1080;

    static void describe(Table<Canvas>& t) {
        t.field("screen_space", &Canvas::screen_space).field("width", &Canvas::width).field("height", &Canvas::height);
    }
};

namespace input {
Vec2 pointer_position();  // screen pixels, origin at the bottom left
bool pointer_held();
int touch_count();
Touch touch(int index);  // NOTE: raises Fault outside 0..touch_count()-1
bool back_key_held();
bool back_key_pressed();   // went down this frame
bool back_key_released();  // went up this frame
void set_cursor_visible(bool visible);
bool cursor_visible();
Vec3 screen_to_world(Vec2 screen);  // through the main camera; z = 0
Vec2 world_to_screen(Vec3 world);
}  // namespace input

}  // namespace fc
