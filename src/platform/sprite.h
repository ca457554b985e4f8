#pragma once
// Pictures on scene objects, sprites switched by name, and the pressable sprite button.
#include <string>
#include <string_view>

#include "platform/component_table.h"

namespace fc {

// Draws one sprite at its object. `size` 0,0 is the picture's natural size: reference pixels
// under a screen canvas, natural pixels / 108 world units elsewhere (so a 1080-pixel picture
// fills the height of the default camera). The object's scale and z rotation apply.
class SpriteRenderer : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::sprite_renderer;
    Sprite sprite;
    int order = 0;  // drawing order within its space; higher in front
    Vec2 size{};
    Color tint{};
    bool flip_x = false;
    bool visible = true;
    List<Sprite> collection;  // the sprites set_sprite_by_name chooses from

    void set_sprite(const Sprite& s) { sprite = s; }
    void set_sprite_by_name(std::string_view name);  // NOTE: raises Fault when no entry of collection has that name

    static void describe(Table<SpriteRenderer>& t) {
        t.field("sprite", &SpriteRenderer::sprite)
            .field("order", &SpriteRenderer::order)
            .field("size", &SpriteRenderer::size)
            .field("tint", &SpriteRenderer::tint)
            .field("flip_x", &SpriteRenderer::flip_x)
            .field("visible", &SpriteRenderer::visible)
            .field("collection", &SpriteRenderer::collection);
    }
};

// A pressable picture. Needs a Collider2D on its object to hear the pointer. Pressing sends
// message_down, releasing sends message_up, and a release over the same object also sends
// message_click, each to `target` (empty: its own object). Empty messages send nothing.
// While `enabled` is off nothing happens at all.
class SpriteButton : public Component {
public:
    bool enabled = true;
    ObjectRef target;
    std::string message_down;
    std::string message_up;
    std::string message_click;
    float press_scale = 0.9f;  // the press-in; the scale comes back on release
    ObjectRef click_sound;     // an object with an AudioSource, played on press; may be empty

    void set_message(std::string operation) { message_click = std::move(operation); }  // the press-and-release message
    const std::string& message() const { return message_click; }

    void pointer_down() override;
    void pointer_up() override;
    void on_disabled() override;

    static void describe(Table<SpriteButton>& t) {
        t.field("enabled", &SpriteButton::enabled)
            .field("target", &SpriteButton::target)
            .field("message_down", &SpriteButton::message_down)
            .field("message_up", &SpriteButton::message_up)
            .field("message_click", &SpriteButton::message_click)
            .field("press_scale", &SpriteButton::press_scale)
            .field("click_sound", &SpriteButton::click_sound);
    }

private:
    bool pressed_ = false;
    Vec3 rest_scale_{1, 1, 1};
};

// Sets the drawing order of every renderer on the object (sprite, UI image, text, particles).
void set_drawing_order(Object& object, int order);  // NOTE: raises Fault when it has none

}  // namespace fc
