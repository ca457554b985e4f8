#pragma once
// Every picture under assets/art, by file name without its ending ("glass_1.svg" is "glass_1").
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene_data/asset_reader.h"

namespace fc::engine {

struct SpriteInfo {
    std::string name;
    std::string path;  // in the assets ("art/glass_1.svg")
    float width = 0;   // natural size in reference pixels
    float height = 0;
    bool vector = false;  // an SVG file, drawn at the size it is shown (set when added)
};

class SpriteCatalogue {
public:
    void scan(const AssetReader& assets, const std::string& folder = "art");  // SVG and PNG files
    // The same for the folder of an assets folder ("assets/art"), its pictures named from that root.
    void scan(const std::filesystem::path& art_dir) { scan(FolderAssets(art_dir.parent_path()), art_dir.filename().string()); }
    int add(SpriteInfo info);  // returns its id
    std::optional<int> find(std::string_view name) const;
    const SpriteInfo& info(int id) const { return sprites_.at(static_cast<std::size_t>(id)); }
    int count() const { return static_cast<int>(sprites_.size()); }

private:
    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, int> by_name_;
};

}  // namespace fc::engine
