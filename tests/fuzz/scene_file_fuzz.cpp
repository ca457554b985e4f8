// Fuzzes the scene-file loader: any text is refused with a SceneError or loads; nothing else.
// Included pieces come from the game's own parts folder, so composition is reached too.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/game_components.h"
#include "engine/scene_data/scene_file.h"
#include "engine/scene_data/sprite_catalogue.h"
#include "engine/tree/registry.h"

namespace {

struct Loader {
    fc::engine::Registry registry;
    fc::engine::SpriteCatalogue sprites;
    fc::engine::FolderAssets assets{FROSTCUP_ASSETS_DIR};
    Loader() {
        fc::register_game_components(registry);
        sprites.scan(assets, "art");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Loader loader;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const fc::engine::IncludeReader parts = [](const std::string& path) {
        auto text = loader.assets.read("scenes/" + path);
        if (!text) throw fc::engine::SceneError(path + ": cannot be read");
        return *text;
    };
    try {
        fc::engine::parse_scene("Fuzz", "fuzz.json", text, loader.registry, loader.sprites, parts, &loader.assets);
    } catch (const fc::engine::SceneError&) {}
    return 0;
}
