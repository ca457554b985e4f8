#pragma once
// The video-advertising service: the game only ever initialises it.
#include <string_view>

namespace fc::ads {

void initialise(std::string_view game_id, bool test_mode);

}  // namespace fc::ads
