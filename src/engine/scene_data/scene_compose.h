#pragma once
// Scene files that compose: shared pieces included by name, and entries repeated over a range
// of numbers. Both are expanded here, on the JSON, before the scene parser checks anything, so
// the parser and the world never see the difference.
//
//   {"include": "parts/pause_panel.json", "with": {"step": "Scene2"}}
//       In any list: replaced by the "objects" of that file (a path inside the scene folder).
//       Its "templates" join the scene's templates. Every text of the included objects has
//       "{step}" replaced by "Scene2". Includes may nest, to a depth of 8.
//
//   {"repeat": "n", "from": 1, "to": 16, "each": X}
//   {"repeat": "n", "in": [1, 7, 9, 2], "index": "i", "each": X}
//   {"repeat": "n", "in": [{"colour": "#FF5A7A", "burst": 32}, ...], "each": X}
//       In any list: replaced by one copy of X per value (or per row: each row's names are
//       set, and "n" counts the rows from 1 unless a row gives it). In each copy every text
//       has "{n}" (and "{i}", the position from 0, when "index" names it) replaced by the
//       value; a text that is one "{name}" alone becomes the value itself, number or text.
//       Inside a repeat or a valued include, a text that starts with "=" becomes the number
//       it computes: + - * / %, floor(...) and parentheses over numbers and the names in
//       scope ("=5.2 - 2.3*i", "=113 + 170*((n-1) % 4)"). Repeats may nest under other names.
//
// Objects that come from an included file carry "__origin" ("parts/pause_panel.json, included
// from Scene2.json"), which the parser puts in its error lines in place of the file name.
//
// Limits, so that no file can make the game crash, stall or fill its memory while it starts. A
// file that passes one is refused, naming it, the files that included it and the entry:
//   - lists, objects, repeats and includes nest at most 256 levels deep (includes 8 of them);
//   - one repeat makes at most 10,000 copies, and the whole scene at most 200,000 list entries;
//   - at most 1,000,000 steps of expansion in all: every value visited, every copy a repeat
//     makes (also one that makes nothing), every include (also of an empty part);
//   - a text that grows as its names are replaced reaches at most 64 KiB, and the texts and keys
//     made, with the included files read, come to at most 16 MiB in all.
// The largest shipped scene uses 17 levels, 2,233 entries, 4,451 steps, a 17-byte text and 41 KB
// (tests/scene_compose_test.cpp keeps every one under half of each limit).
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/scene_data/scene_error.h"

namespace fc::engine {

namespace compose_limits {
inline constexpr int max_depth = 256;
inline constexpr int max_include_depth = 8;
inline constexpr long long max_repeat_values = 10000;
inline constexpr long long max_entries = 200000;
inline constexpr long long max_steps = 1000000;
inline constexpr long long max_text_bytes = 64 * 1024;
inline constexpr long long max_bytes = 16 * 1024 * 1024;
}  // namespace compose_limits

// What one composition used, against each limit above.
struct ComposeUse {
    int depth = 0;
    long long entries = 0;
    long long steps = 0;
    long long longest_text = 0;  // of those that grew as their names were replaced
    long long bytes = 0;
};

// Reads a file of the scene folder by its relative path; raises SceneError when it cannot.
using IncludeReader = std::function<std::string(const std::string& relative_path)>;

// Expands every include and repeat of a parsed scene file; `file` names it in error lines.
// `use`, when given, receives what it used.
nlohmann::json compose_scene(const nlohmann::json& doc, const std::string& file, const IncludeReader& read, ComposeUse* use = nullptr);

}  // namespace fc::engine
