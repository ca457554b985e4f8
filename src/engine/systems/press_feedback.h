#pragma once
// What every pressable component does alike: the press-in, the click sound, the message.
#include <optional>
#include <string>

#include "platform/scene.h"

namespace fc::engine {

void press_in(Object& button, float press_scale, Vec3& rest_scale, const ObjectRef& click_sound);
bool released_over(const Object& button);                          // the pointer is over this object, topmost
Object& message_target(Component& from, const ObjectRef& target);  // empty target: its own object
void send_message(Component& from, const ObjectRef& target, const std::string& operation, std::optional<int> argument);

}  // namespace fc::engine
