/*
 * Looks for the pictures folder in the environment first, then in the user-dirs.dirs file, and
 * passes either value through the same expansion. A value refused there counts as unset.
 */
#include "engine/photos/pictures_folder.h"

#include <cstdlib>
#include <fstream>

namespace fc::engine {

namespace fs = std::filesystem;

namespace {

// With home "/home/u", "$HOME/Pictures" becomes "/home/u/Pictures"; a path still relative gives an
// empty result.
fs::path expand(std::string value, const std::string& home) {
    if (value.starts_with("$HOME")) {
        if (home.empty()) return {};
        value = home + value.substr(5);
    }
    fs::path p(value);
    if (!p.is_absolute()) return {};
    // Appending "" ends both paths in a slash, so "/home/u" and "/home/u/" compare equal.
    if (!home.empty() && fs::path(home).lexically_normal() / "" == p.lexically_normal() / "") return {};
    return p;
}

// The value of `key` in a user-dirs.dirs file: lines KEY="VALUE", comments after #.
std::string value_in_file(const fs::path& file, const std::string& key) {
    std::error_code ec;
    // A FIFO or a device in its place must not hang the game.
    if (!fs::is_regular_file(file, ec)) return {};
    std::ifstream in(file);
    std::string line;
    const std::string start = key + "=\"";
    while (std::getline(in, line)) {
        const auto first = line.find_first_not_of(" \t");
        // The key must be the first thing after blanks, so a line commented out with # never
        // matches.
        if (first == std::string::npos || line.compare(first, start.size(), start) != 0) continue;
        const auto from = first + start.size();
        const auto end = line.find('"', from);
        if (end != std::string::npos) return line.substr(from, end - from);
    }
    return {};
}

}  // namespace

fs::path pictures_folder(const Environment& env) {
    const std::string home = env("HOME");
    if (fs::path set = expand(env("XDG_PICTURES_DIR"), home); !set.empty()) return set;
    fs::path config = env("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an empty one; the fallback then needs a home.
    if (config.empty() || !config.is_absolute()) {
        if (home.empty()) return {};
        config = fs::path(home) / ".config";
    }
    return expand(value_in_file(config / "user-dirs.dirs", "XDG_PICTURES_DIR"), home);
}

fs::path pictures_folder() {
    return pictures_folder([](const char* name) {
        // getenv gives null for an unset name, and a std::string must not be built from null.
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    });
}

}  // namespace fc::engine
