#pragma once
// Where the hint of each step points: the next thing to do, from the play state and from
// what the step shows at the moment.
#include <optional>
#include <string>

#include "platform/types.h"

namespace fc {

// The point of the reference screen (1920 x 1080, origin bottom left) to tap next in that
// step; none when there is nothing to show (the step's own hand already points, or the pause
// panel is open).
std::optional<Vec2> next_thing_to_do(const std::string& step);

}  // namespace fc
