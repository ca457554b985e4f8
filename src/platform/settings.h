#pragma once
// Stored settings: integers under case-sensitive keys, kept across launches.
#include <string_view>

namespace fc::settings {

int read_int(std::string_view key);               // 0 when the key was never written
void write_int(std::string_view key, int value);  // on disk before it returns

}  // namespace fc::settings
