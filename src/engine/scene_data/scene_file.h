#pragma once
// Scene files: the objects of one scene, their components and field values, and templates.
//
// {
//   "objects":   [ { "name": "Canvas", "active": true, "tag": "", "position": [0, 0, 0],
//                    "scale": [1, 1, 1], "rotation": [0, 0, 0],
//                    "components": [ { "type": "SceneSwitch", "time": 3 } ],
//                    "children": [ ... ] } ],
//   "templates": [ { "name": "Glass_Copy", ... same as an object ... } ]
// }
//
// A field naming an object holds the object's name in the same file (templates look inside
// themselves first); sprite fields hold sprite names; template fields hold template names.
// Everything is checked when the file loads; a bad file raises SceneError naming the file,
// the object and the field. Shared pieces and repeated entries: see scene_compose.h.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/scene_data/asset_reader.h"
#include "engine/scene_data/scene_compose.h"
#include "engine/scene_data/scene_error.h"
#include "engine/scene_data/sprite_catalogue.h"
#include "engine/tree/registry.h"
#include "platform/types.h"

namespace fc::engine {

struct FieldData {
    const FieldSlot* slot;
    nlohmann::json value;  // checked against the slot's kind
};

struct ComponentData {
    const ComponentType* type;
    std::vector<FieldData> fields;
};

struct ObjectData {
    std::string name;
    std::string tag;
    bool active = true;
    Vec3 position{};
    Vec3 scale{1, 1, 1};
    Vec3 rotation{};
    int parent = -1;  // index in the same list; parents come before their children
    std::vector<ComponentData> components;
};

struct TemplateData {
    std::string name;
    std::vector<ObjectData> objects;  // [0] is the root
};

struct SceneData {
    std::string name;
    std::string file;
    std::vector<ObjectData> objects;
    std::vector<TemplateData> templates;
    int template_index(const std::string& name) const;
};

// Parses and checks one scene file's text; `file` names it in error messages. Included pieces
// are read through `read`, or from the file's own folder when it is empty.
// Sound clips must be files that `sounds` reads; with none they are not looked for.
SceneData parse_scene(const std::string& name, const std::string& file, const std::string& text, const Registry& registry,
                      const SpriteCatalogue& sprites, const IncludeReader& read = {}, const AssetReader* sounds = nullptr);

// The build list: scene names in build order, each with its parsed file; at most this many.
inline constexpr int max_build_scenes = 100;

class SceneCatalogue {
public:
    SceneCatalogue(const Registry& registry, SpriteCatalogue& sprites) : registry_(registry), sprites_(sprites) {}
    // Reads `folder`/build.json of the assets and every scene file it lists, included pieces too;
    // raises SceneError on the first bad one. `instead` names, per scene, another file of the
    // folder to read for it (a variant).
    void load(const AssetReader& assets, const std::string& folder, const std::map<std::string, std::string>& instead = {});
    void load_folder(const std::filesystem::path& scene_dir,
                     const std::map<std::string, std::string>& instead = {});  // the same from a folder of its own
    // Parses one scene's text, its included pieces read through `read` (beside `file` when empty).
    void add(const std::string& name, const std::string& file, const std::string& text, const IncludeReader& read);
    void add(const std::string& name, const std::string& file, const std::string& text);  // appends
    // Where scenes added from now on find their sound clips (load uses its assets unless this
    // names others); nullptr: clips are not looked for. The reader must outlive the adding.
    void check_sounds_in(const AssetReader* assets) { sounds_ = assets; }
    int count() const { return static_cast<int>(scenes_.size()); }
    int index_of(std::string_view name) const;  // letter case ignored; -1 when unknown
    const SceneData& scene(int index) const { return *scenes_.at(static_cast<std::size_t>(index)); }
    const SpriteCatalogue& sprites() const { return sprites_; }
    SpriteCatalogue& sprites() { return sprites_; }

private:
    const Registry& registry_;
    SpriteCatalogue& sprites_;
    const AssetReader* sounds_ = nullptr;
    std::vector<std::unique_ptr<SceneData>> scenes_;
};

}  // namespace fc::engine
