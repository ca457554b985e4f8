#pragma once
// JSON written out. Texts in the game's state may hold bytes that are not UTF-8 (a folder's
// Latin-1 name in a photo's path, a script's odd word in the log), which JSON cannot carry:
// written out, such bytes become U+FFFD, the replacement character, rather than stop the game.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace fc::engine {

// `value` as JSON text (indented by `indent` spaces, or on one line for -1), every text valid
// UTF-8: bytes that are not come out as U+FFFD.
std::string json_text(const nlohmann::json& value, int indent = -1);

// Whether `text` is UTF-8 throughout, and so comes out of JSON as it went in.
bool is_utf8(std::string_view text);

}  // namespace fc::engine
