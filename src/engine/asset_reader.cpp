/*
 * Reads and lists assets by slash-separated relative paths, from a folder or through another
 * reader with a text index. FolderAssets checks each path with is_asset_path before joining it to
 * root_, and answers a refused one with nullopt, false or an empty list. ListedAssets reads its
 * index once, when built, and list() answers from that sorted copy, without looking at the files
 * again.
 */
#include "engine/asset_reader.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace fc::engine {

namespace fs = std::filesystem;

bool is_asset_path(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos || path.find('\0') != std::string_view::npos)
        return false;
    // The <= catches a trailing slash: for "a/" the second round starts at 2, the size, and finds
    // an empty part.
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::string> FolderAssets::read(const std::string& path) const {
    if (!is_asset_path(path)) return std::nullopt;
    const fs::path file = root_ / path;
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    // In large blocks: a copy through the stream buffer goes a character at a time, which the
    // page's build pays for dearly on the menu's music.
    std::string bytes;
    // The short last block makes read() fail but leaves its size in gcount(): 70000 bytes come as
    // 65536, then 4464.
    char block[1 << 16];
    while (in.read(block, sizeof block) || in.gcount() > 0) bytes.append(block, static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool FolderAssets::is_file(const std::string& path) const {
    std::error_code ec;
    return is_asset_path(path) && fs::is_regular_file(root_ / path, ec);
}

std::vector<std::string> FolderAssets::list(const std::string& folder) const {
    std::vector<std::string> names;
    if (!folder.empty() && !is_asset_path(folder)) return names;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(root_ / folder, ec))
        if (e.is_regular_file(ec)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

ListedAssets::ListedAssets(std::unique_ptr<AssetReader> files) : files_(std::move(files)) {
    std::istringstream lines(files_->read(kAssetList).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines go too, as an empty path is refused.
        if (is_asset_path(line)) listed_.push_back(line);
    }
    std::sort(listed_.begin(), listed_.end());
}

std::vector<std::string> ListedAssets::list(const std::string& folder) const {
    std::vector<std::string> names;
    if (!folder.empty() && !is_asset_path(folder)) return names;
    // For "music" the prefix is "music/": "music/a.ogg" gives "a.ogg", while "music/old/b.ogg" has
    // a further slash and is left out.
    const std::string prefix = folder.empty() ? "" : folder + "/";
    for (const std::string& path : listed_)
        if (path.starts_with(prefix) && path.find('/', prefix.size()) == std::string::npos) names.push_back(path.substr(prefix.size()));
    return names;
}

}  // namespace fc::engine
