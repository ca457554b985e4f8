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
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace fc::engine {

// Reads a file of the scene folder by its relative path; raises SceneError when it cannot.
using IncludeReader = std::function<std::string(const std::string& relative_path)>;

// Expands every include and repeat of a parsed scene file; `file` names it in error lines.
nlohmann::json compose_scene(const nlohmann::json& doc, const std::string& file, const IncludeReader& read);

}  // namespace fc::engine
