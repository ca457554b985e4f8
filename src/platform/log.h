#pragma once
// The developer log: information and error levels, never shown to the player.
#include <string_view>

namespace fc {

void log_info(std::string_view text);   // an information line
void log_error(std::string_view text);  // an error line

}  // namespace fc
