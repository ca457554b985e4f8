#include "engine/scene_data/sprite_catalogue.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <regex>

namespace fc::engine {

namespace fs = std::filesystem;

// Reads width and height from the root <svg> element; "300px" and "300" both count.
static void svg_size(std::string_view bytes, SpriteInfo& info) {
    const std::string head(bytes.substr(0, 4096));
    auto start = head.find("<svg");
    if (start == std::string::npos) return;
    auto end = head.find('>', start);
    std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    static const std::regex w(R"(\swidth\s*=\s*["']([0-9.]+))"), h(R"(\sheight\s*=\s*["']([0-9.]+))");
    std::smatch m;
    if (std::regex_search(tag, m, w)) info.width = std::stof(m[1]);
    if (std::regex_search(tag, m, h)) info.height = std::stof(m[1]);
}

static void png_size(std::string_view bytes, SpriteInfo& info) {
    if (bytes.size() < 24) return;
    auto b = [&](int at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[static_cast<std::size_t>(at)])); };
    auto be32 = [&](int at) { return (b(at) << 24) | (b(at + 1) << 16) | (b(at + 2) << 8) | b(at + 3); };
    info.width = static_cast<float>(be32(16));
    info.height = static_cast<float>(be32(20));
}

void SpriteCatalogue::scan(const AssetReader& assets, const std::string& folder) {
    for (const std::string& file : assets.list(folder)) {
        const fs::path name(file);
        const std::string ext = name.extension().string();
        if ((ext != ".svg" && ext != ".png") || name.stem() == "preview") continue;
        SpriteInfo info{name.stem().string(), folder.empty() ? file : folder + "/" + file, 0, 0};
        if (auto bytes = assets.read(info.path)) {
            if (ext == ".svg")
                svg_size(*bytes, info);
            else
                png_size(*bytes, info);
        }
        add(std::move(info));
    }
}

int SpriteCatalogue::add(SpriteInfo info) {
    std::string ending = fs::path(info.path).extension().string();
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    info.vector = ending == ".svg";
    auto it = by_name_.find(info.name);
    if (it != by_name_.end()) {
        sprites_[static_cast<std::size_t>(it->second)] = std::move(info);
        return it->second;
    }
    int id = count();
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
