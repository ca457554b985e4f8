#include "engine/scene_data/asset_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fc::engine {

namespace fs = std::filesystem;

bool is_asset_path(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

namespace {

bool inside(const fs::path& real, const fs::path& real_root) {
    const std::string& r = real_root.native();
    if (r == "/") return true;
    return real.native().size() > r.size() && real.native().compare(0, r.size(), r) == 0 && real.native()[r.size()] == '/';
}

}  // namespace

// NOTE: links are resolved before anything is read, so a link inside the folder that points out
// of it is refused like "../": a scene file could otherwise read any file the user can. The
// folder itself may be reached through links (a build's assets linked to the sources).
std::optional<fs::path> FolderAssets::resolve(const std::string& path) const {
    if (!is_asset_path(path)) return std::nullopt;
    std::error_code ec;
    const fs::path real_root = fs::canonical(root_, ec);
    if (ec) return std::nullopt;
    fs::path real = fs::canonical(root_ / path, ec);
    if (ec || !inside(real, real_root)) return std::nullopt;
    return real;
}

std::optional<std::string> FolderAssets::read(const std::string& path) const {
    const auto file = resolve(path);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    // In large blocks: a copy through the stream buffer goes a character at a time, which the
    // page's build pays for dearly on the menu's music.
    std::string bytes;
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool FolderAssets::is_file(const std::string& path) const {
    const auto file = resolve(path);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

std::vector<std::string> FolderAssets::list(const std::string& folder) const {
    std::vector<std::string> names;
    if (!folder.empty() && !is_asset_path(folder)) return names;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(root_ / folder, ec)) {
        const std::string name = e.path().filename().string();
        if (is_file(folder.empty() ? name : folder + "/" + name)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}

ListedAssets::ListedAssets(std::unique_ptr<AssetReader> files) : files_(std::move(files)) {
    std::istringstream lines(files_->read(kAssetList).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (is_asset_path(line)) listed_.push_back(line);
    }
    std::sort(listed_.begin(), listed_.end());
}

std::vector<std::string> ListedAssets::list(const std::string& folder) const {
    std::vector<std::string> names;
    if (!folder.empty() && !is_asset_path(folder)) return names;
    const std::string prefix = folder.empty() ? "" : folder + "/";
    for (const std::string& path : listed_)
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) names.push_back(path.substr(prefix.size()));
    return names;
}

}  // namespace fc::engine
