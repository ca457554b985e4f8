/*
 * Shared steps of a press, from shrinking the button to sending its message; nothing is kept here,
 * so the caller holds the rest scale.
 */
#include "engine/systems/press_feedback.h"

#include "engine/systems/input_system.h"
#include "platform/audio.h"

namespace fc::engine {

// The caller must put rest_scale back before the next press: at factor 0.9 a second call would
// save 0.9 as the rest scale instead of 1.
void press_in(Object& button, float press_scale, Vec3& rest_scale, const ObjectRef& click_sound) {
    rest_scale = button.scale();
    button.set_scale(rest_scale * press_scale);
    if (!click_sound.id()) return;
    // A missing click sound is a fault of the scene data, but the press itself still counts.
    AudioSource* sound = click_sound ? click_sound->get<AudioSource>() : nullptr;
    if (sound)
        sound->play();
    else
        world_of(button).report_fault("click sound \"" + click_sound.what() + "\" is missing or has no AudioSource");
}

// False without an input system, or when something else is hit first.
bool released_over(const Object& button) {
    const auto* input = world_of(button).system<InputSystem>();
    return input && input->hit(input->pointer_position()) == &button;
}

Object& message_target(Component& from, const ObjectRef& target) { return target.id() ? *target : from.self(); }

void send_message(Component& from, const ObjectRef& target, const std::string& operation, std::optional<int> argument) {
    // Tested before the target is resolved, so an unset message never touches its reference.
    if (operation.empty()) return;
    world_of(from.self()).send(message_target(from, target), operation, argument);
}

}  // namespace fc::engine
