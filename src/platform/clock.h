#pragma once
// Game time. No game code reads the wall clock.

namespace fc {

float frame_time();                // seconds of game time that the current frame advanced
float game_time();                 // seconds of game time since start
float time_scale();                // game time per real second
void set_time_scale(float scale);  // negative values read as 0

}  // namespace fc
