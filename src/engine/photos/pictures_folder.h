#pragma once
// Where the desktop keeps the user's pictures: XDG_PICTURES_DIR from the environment or from
// the user's user-dirs.dirs file, in the forms xdg-user-dirs writes ("$HOME/Pictures" or an
// absolute path).
#include <filesystem>
#include <functional>
#include <string>

namespace fc::engine {

using Environment = std::function<std::string(const char* name)>;  // "" when unset

// Empty when none is set, or when it is set to the home folder itself (which means "none").
std::filesystem::path pictures_folder(const Environment& env);
std::filesystem::path pictures_folder();  // from this process's environment

}  // namespace fc::engine
