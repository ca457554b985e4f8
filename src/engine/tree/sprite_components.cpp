// Sprite renderers, sprites chosen by name, and the sprite button.
#include "engine/systems/press_feedback.h"
#include "platform/particles.h"
#include "platform/sprite.h"
#include "platform/ui.h"

namespace fc {

// The first sprite with this name wins. On a miss the current sprite stays as it was and the Fault
// names both sprite and object.
void SpriteRenderer::set_sprite_by_name(std::string_view name) {
    for (const Sprite& s : collection)
        if (s.name == name) {
            sprite = s;
            return;
        }
    throw Fault("sprite \"" + std::string(name) + "\" is not in the collection of \"" + self().name() + "\"");
}

void SpriteButton::pointer_down() {
    if (!enabled) return;
    pressed_ = true;
    engine::press_in(self(), press_scale, rest_scale_, click_sound);
    engine::send_message(*this, target, message_down, std::nullopt);
}

void SpriteButton::pointer_up() {
    // A release counts only after a press that was accepted, so one begun while disabled sends
    // nothing.
    if (!pressed_) return;
    pressed_ = false;
    self().set_scale(rest_scale_);
    if (!enabled) return;
    // Settled before message_up goes out, because its receiver may move this object and change the
    // answer.
    const bool click = engine::released_over(self());
    engine::send_message(*this, target, message_up, std::nullopt);
    if (click) engine::send_message(*this, target, message_click, std::nullopt);
}

void SpriteButton::on_disabled() {
    if (pressed_) self().set_scale(rest_scale_);
    pressed_ = false;
}

// Sets the order on each component of the four listed kinds, not just the first. Children are not
// visited, and an object with none of these kinds raises a Fault.
void set_drawing_order(Object& object, int order) {
    bool found = false;
    for (auto& c : object.components()) {
        if (auto* r = dynamic_cast<SpriteRenderer*>(c.get()))
            r->order = order, found = true;
        else if (auto* i = dynamic_cast<UIImage*>(c.get()))
            i->order = order, found = true;
        else if (auto* t = dynamic_cast<Text*>(c.get()))
            t->order = order, found = true;
        else if (auto* p = dynamic_cast<ParticleEmitter*>(c.get()))
            p->order = order, found = true;
    }
    if (!found) throw Fault("object \"" + object.name() + "\" has no renderer to set a drawing order on");
}

}  // namespace fc
