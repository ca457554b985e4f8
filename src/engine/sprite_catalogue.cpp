/*
 * Builds a list of sprites from the pictures in one folder and finds them by name. A scan collects
 * the files, reads each one's size from its first bytes and passes the result to add, which gives
 * out the id. The id is the sprite's place in the list, and the name map holds the same number, so
 * both must change together. A size that cannot be read stays 0, and the sprite is still listed.
 */
#include "engine/sprite_catalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <regex>
#include <sstream>

namespace fc::engine {

namespace fs = std::filesystem;

// Reads width and height from the root <svg> element; "300px" and "300" both count.
static void svg_size(const fs::path& file, SpriteInfo& info) {
    std::ifstream in(file);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    // Cut to what was really read, so a short file leaves no zero bytes to search.
    head.resize(static_cast<std::size_t>(in.gcount()));
    auto start = head.find("<svg");
    if (start == std::string::npos) return;
    auto end = head.find('>', start);
    std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The leading \s keeps stroke-width from being taken for width.
    static const std::regex w(R"(\swidth\s*=\s*["']([0-9.]+))"), h(R"(\sheight\s*=\s*["']([0-9.]+))");
    std::smatch m;
    if (std::regex_search(tag, m, w)) info.width = std::stof(m[1]);
    if (std::regex_search(tag, m, h)) info.height = std::stof(m[1]);
}

static void png_size(const fs::path& file, SpriteInfo& info) {
    std::ifstream in(file, std::ios::binary);
    unsigned char b[24] = {};
    in.read(reinterpret_cast<char*>(b), 24);
    if (in.gcount() < 24) return;
    // Big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300. In a PNG the width starts at byte 16 and
    // the height at 20.
    auto be32 = [&](int at) { return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) | (std::uint32_t(b[at + 2]) << 8) | b[at + 3]; };
    info.width = static_cast<float>(be32(16));
    info.height = static_cast<float>(be32(20));
}

void SpriteCatalogue::scan(const fs::path& art_dir) {
    // With ec, a folder that cannot be opened gives an empty loop instead of an exception.
    std::error_code ec;
    std::vector<fs::path> files;
    for (auto& e : fs::directory_iterator(art_dir, ec)) {
        auto ext = e.path().extension().string();
        if (e.is_regular_file() && (ext == ".svg" || ext == ".png") && e.path().stem() != "preview") files.push_back(e.path());
    }
    // Directory order is unspecified; sorting makes ids repeatable. Given cup.png and cup.svg, the
    // svg comes second and replaces the png under the same id.
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        SpriteInfo info{f.stem().string(), f, 0, 0};
        if (f.extension() == ".svg") svg_size(f, info);
        else png_size(f, info);
        add(std::move(info));
    }
}

int SpriteCatalogue::add(SpriteInfo info) {
    std::string ending = info.file.extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Worked out here from the ending in lower case, whatever the caller had set.
    info.vector = ending == ".svg";
    auto it = by_name_.find(info.name);
    if (it != by_name_.end()) {
        // Replaced in place, so ids already handed out stay good.
        sprites_[static_cast<std::size_t>(it->second)] = std::move(info);
        return it->second;
    }
    int id = count();
    // The name must be read before the next line moves info away.
    by_name_[info.name] = id;
    sprites_.push_back(std::move(info));
    return id;
}

std::optional<int> SpriteCatalogue::find(std::string_view name) const {
    auto it = by_name_.find(std::string(name));
    if (it == by_name_.end()) return std::nullopt;
    return it->second;
}

}  // namespace fc::engine
