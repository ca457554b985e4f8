#pragma once
// Screen pictures that can be partly filled, texts, and buttons bound to an operation.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/component_table.h"

namespace fc {

// Which edge a partly filled image grows from.
enum class FillDirection : int { left_to_right = 0, bottom_to_top = 1, right_to_left = 2, top_to_bottom = 3 };
inline std::span<const std::string_view> enum_names(FillDirection) {
    static constexpr std::array<std::string_view, 4> names{"left_to_right", "bottom_to_top", "right_to_left", "top_to_bottom"};
    return names;
}

// A picture of the screen canvas. Sizes as for SpriteRenderer.
class UIImage : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::ui_image;
    Sprite sprite;
    FillDirection fill_direction = FillDirection::left_to_right;
    int order = 0;
    Vec2 size{};
    Color tint{};
    bool visible = true;
    // The stretch of the picture, from the fill's start edge, that fill 0 to 1 runs over: a
    // glass's inside starts above its foot and ends at its rim, not at the picture's edges.
    Vec2 fill_range{0, 1};

    float fill() const;           // the part that shows, 0..1
    float shown_part() const;     // fill() placed within fill_range: what is drawn
    void set_fill(float amount);  // clamped to 0..1

    static void describe(Table<UIImage>& t) {
        t.field("sprite", &UIImage::sprite)
            .field("fill", &UIImage::fill_)
            .field("fill_direction", &UIImage::fill_direction)
            .field("order", &UIImage::order)
            .field("size", &UIImage::size)
            .field("tint", &UIImage::tint)
            .field("visible", &UIImage::visible)
            .field("fill_range", &UIImage::fill_range);
    }

private:
    float fill_ = 1;
};

// A line of text in the game's font, centred on its object; font_size in the object's units.
class Text : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::text;
    std::string text;
    float font_size = 64;
    Color colour{0.169f, 0.176f, 0.259f, 1};
    int order = 0;
    bool visible = true;

    static void describe(Table<Text>& t) {
        t.field("text", &Text::text)
            .field("font_size", &Text::font_size)
            .field("colour", &Text::colour)
            .field("order", &Text::order)
            .field("visible", &Text::visible);
    }
};

// A button bound to one operation, with an optional integer argument. Needs a Collider2D on
// its object. A press-and-release over the same object sends the message to `target` (empty:
// its own object); the press itself gives the press-in and the click sound.
class UIButton : public Component {
public:
    bool enabled = true;
    ObjectRef target;
    std::string operation;
    int argument = 0;
    bool has_argument = false;
    float press_scale = 0.9f;
    ObjectRef click_sound;  // an object with an AudioSource; may be empty

    void pointer_down() override;
    void pointer_up() override;
    void on_disabled() override;

    static void describe(Table<UIButton>& t) {
        t.field("enabled", &UIButton::enabled)
            .field("target", &UIButton::target)
            .field("operation", &UIButton::operation)
            .field("argument", &UIButton::argument)
            .field("has_argument", &UIButton::has_argument)
            .field("press_scale", &UIButton::press_scale)
            .field("click_sound", &UIButton::click_sound);
    }

private:
    bool pressed_ = false;
    Vec3 rest_scale_{1, 1, 1};
};

}  // namespace fc
