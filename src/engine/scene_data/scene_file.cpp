/*
 * Turns the text of scene files into SceneData and keeps the loaded scenes in a catalogue. Parser
 * reads the JSON, has compose_scene expand it, then flattens each object tree into a list while
 * every field is checked by its kind. References to names are queued on the way and resolved at
 * the end of the file. SceneCatalogue::load reads the build list and passes each file it names
 * through add and parse_scene. Bad data is thrown as SceneError, so a scene reaches the catalogue
 * complete or not at all.
 */
#include "engine/scene_data/scene_file.h"

#include "engine/scene_data/scene_compose.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/scene_data/json_numbers.h"
#include "engine/tree/field_kinds.h"

namespace fc::engine {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Works byte by byte. The unsigned char parameter matters, as tolower is undefined for the
// negative values a plain char may hold.
std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// A reference to be checked once every name of the file is known.
struct PendingRef {
    // Written out when the reference is met, because origin_ has changed by the time check_refs
    // runs.
    std::string where;
    std::string target;
    int scope;  // -1: scene objects; otherwise the template it sits in
    bool is_template;
};

// Reads one file and is then dropped, since refs_ is not cleared. The registry, sprites, reader
// and sounds are only borrowed and must outlive it.
class Parser {
public:
    Parser(std::string file, const Registry& registry, const SpriteCatalogue& sprites, const IncludeReader& read, const AssetReader* sounds)
        : file_(std::move(file)), origin_(file_), registry_(registry), sprites_(sprites), read_(read), sounds_(sounds) {}

    SceneData parse(const std::string& name, const std::string& text) {
        SceneData scene;
        scene.name = name;
        scene.file = file_;
        json doc;
        try {
            doc = json::parse(text);
        } catch (const json::exception& e) {  // a number beyond a double (406) is no parse_error
            fail("", "", "", std::string("malformed JSON: ") + e.what());
        }
        if (!doc.is_object()) fail("", "", "", "the file must hold a JSON object");
        // Comes before the key and object checks, so they see finished copies with their values
        // filled in.
        doc = compose_scene(doc, file_, read_);
        for (auto& [key, _] : doc.items())
            if (key != "objects" && key != "templates") fail("", "", "", "unknown key \"" + key + "\"");
        if (doc.contains("objects")) {
            if (!doc["objects"].is_array()) fail("", "", "", "\"objects\" must be a list");
            // The first -1 means no parent, the second the scope of the scene's own objects.
            for (auto& o : doc["objects"]) parse_object(o, -1, scene.objects, -1);
        }
        if (doc.contains("templates")) {
            if (!doc["templates"].is_array()) fail("", "", "", "\"templates\" must be a list");
            for (auto& t : doc["templates"]) {
                TemplateData td;
                // The index this template gets when it is pushed below. A fault throws, so no
                // template is skipped and the two stay equal.
                int scope = static_cast<int>(scene.templates.size());
                parse_object(t, -1, td.objects, scope);
                // The root comes first, as parse_object appends an object before its children, and
                // it names the template.
                td.name = td.objects.front().name;
                // Looked up before the push, or the template would find itself.
                if (scene.template_index(td.name) >= 0) fail(td.name, "", "", "a second template of this name");
                scene.templates.push_back(std::move(td));
            }
        }
        check_refs(scene);
        return scene;
    }

private:
    // Empty arguments are left out, so a bad "position" reads: Scene.json: object "Door": field
    // "position": and the message.
    [[noreturn]] void fail(const std::string& object, const std::string& component, const std::string& field,
                           const std::string& message) const {
        std::string text = origin_;
        if (!object.empty()) text += ": object \"" + object + "\"";
        if (!component.empty()) text += ": component \"" + component + "\"";
        if (!field.empty()) text += ": field \"" + field + "\"";
        throw SceneError(text + ": " + message);
    }

    // Reads without checks, so the list must have passed is_number_list with 2 to 3 entries. Given
    // two, z stays that of the fallback: scale [2, 3] becomes (2, 3, 1).
    static Vec3 vec(const json& v, Vec3 fallback) {
        Vec3 out = fallback;
        out.x = v[0].get<float>();
        out.y = v[1].get<float>();
        if (v.size() > 2) out.z = v[2].get<float>();
        return out;
    }

    // Appends the tree to out depth first, each parent ahead of its children and linked by index.
    // A with children B and D, where B holds C, gives A, B, C, D with parents -1, 0, 1, 0.
    void parse_object(const json& o, int parent, std::vector<ObjectData>& out, int scope) {
        if (!o.is_object()) fail("", "", "", "an object entry must be a JSON object");
        // A name written as "{n}" alone, with n a number, has become a number by now and is
        // refused; "Row {n}" stays a text.
        if (!o.contains("name") || !o["name"].is_string() || o["name"].get<std::string>().empty())
            fail("", "", "", "an object without a name");
        // Objects of an included piece name that piece, and the file that included it, in errors.
        struct Restore {
            std::string& s;
            std::string old;
            ~Restore() { s = std::move(old); }
        } restore{origin_, origin_};
        // Holds for this object and for children without a mark of their own. Restore then puts
        // the old origin back, so that the next sibling is not reported under the wrong file.
        if (o.contains("__origin") && o["__origin"].is_string()) origin_ = o["__origin"].get<std::string>();
        ObjectData d;
        d.name = o["name"].get<std::string>();
        d.parent = parent;
        for (auto& [key, v] : o.items()) {
            // These are read outside the loop. Any other key must match a branch below, so a
            // misspelt one is refused.
            if (key == "name" || key == "components" || key == "children" || key == "__origin") continue;
            if (key == "active" || key == "tag") {
                if (key == "active" && !v.is_boolean()) fail(d.name, "", "active", "must be true or false");
                if (key == "tag" && !v.is_string()) fail(d.name, "", "tag", "must be a text");
                if (key == "active")
                    d.active = v.get<bool>();
                else
                    d.tag = v.get<std::string>();
            } else if (key == "position" || key == "scale" || key == "rotation") {
                if (!is_number_list(v, 2, 3)) fail(d.name, "", key, "must be a list of 2 or 3 numbers from -3.4e38 to 3.4e38");
                if (key == "position")
                    d.position = vec(v, {});
                else if (key == "scale")
                    d.scale = vec(v, {1, 1, 1});
                else
                    d.rotation = vec(v, {});
            } else {
                fail(d.name, "", key, "unknown key");
            }
        }
        if (o.contains("components")) {
            if (!o["components"].is_array()) fail(d.name, "", "components", "must be a list");
            for (auto& c : o["components"]) d.components.push_back(parse_component(d.name, c, scope));
        }
        // An index, not a reference, because the children are appended to the same vector and may
        // make it move its elements. d is moved from on the next line, so later errors take the
        // name from out.
        int index = static_cast<int>(out.size());
        out.push_back(std::move(d));
        if (o.contains("children")) {
            if (!o["children"].is_array()) fail(out[index].name, "", "children", "must be a list");
            for (auto& child : o["children"]) parse_object(child, index, out, scope);
        }
    }

    ComponentData parse_component(const std::string& object, const json& c, int scope) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) fail(object, "", "", "a component entry needs a \"type\"");
        const std::string type_name = c["type"].get<std::string>();
        const ComponentType* type = registry_.find(type_name);
        if (!type) fail(object, type_name, "", "unknown component");
        ComponentData data{type, {}};
        for (auto& [key, v] : c.items()) {
            if (key == "type") continue;
            const FieldSlot* slot = type->table.field(key);
            if (!slot) fail(object, type_name, key, "unknown field");
            // Checked before it is stored, so a scene that loads holds no value that its field's
            // kind refused. Fields the entry leaves out are not stored.
            check_value(object, type_name, *slot, v, scope);
            data.fields.push_back({slot, v});
        }
        return data;
    }

    // Runs the check of the field's kind, while Check answers its questions about sprites and
    // sounds from the parser. Names are not resolved here: refer only queues them in refs_. A
    // BadFieldValue is thrown again by fail, with the place put before its message.
    void check_value(const std::string& object, const std::string& comp, const FieldSlot& slot, const json& v, int scope) {
        struct Check : FieldCheck {
            Check(Parser& p, const std::string& object, const std::string& comp, const FieldSlot& slot, int scope)
                : FieldCheck(slot), p(p), object(object), comp(comp), scope(scope) {}
            bool sprite_known(const std::string& name) const override { return p.sprites_.find(name).has_value(); }
            std::string sound_fault(const std::string& path) const override {
                // A clip is opened at play time, so a missing one, or one that names a folder
                // or a device (through a link too), is refused now.
                if (!p.sounds_ || p.sounds_->is_file(path)) return {};
                return "no sound file \"" + path + "\" in " + p.sounds_->where("");
            }
            void refer(const std::string& name, bool is_template) override {
                p.refs_.push_back({p.origin_ + ": object \"" + object + "\": component \"" + comp + "\": field \"" + slot.name + "\"", name,
                                   scope, is_template});
            }
            Parser& p;
            const std::string& object;
            const std::string& comp;
            int scope;
        } check(*this, object, comp, slot, scope);
        try {
            slot.kind->check(v, check);
        } catch (const BadFieldValue& e) {
            fail(object, comp, slot.name, e.what());
        }
    }

    // Template names were kept unique by parse, so for them it is enough to exist. An object name
    // must belong to exactly one object of the list that is searched.
    void check_refs(const SceneData& scene) const {
        auto count = [](const std::vector<ObjectData>& list, const std::string& name) {
            return std::count_if(list.begin(), list.end(), [&](const ObjectData& o) { return o.name == name; });
        };
        for (auto& r : refs_) {
            if (r.is_template) {
                if (scene.template_index(r.target) < 0) throw SceneError(r.where + ": unknown template \"" + r.target + "\"");
                continue;
            }
            long long n = 0;
            // A template's reference looks among its own objects first: one "Icon" there settles
            // it, even if the scene has two. The scene is searched only when the template has
            // none. References from scene objects do not look inside templates.
            if (r.scope >= 0) n = count(scene.templates[static_cast<std::size_t>(r.scope)].objects, r.target);
            if (n == 0) n = count(scene.objects, r.target);
            if (n == 0) throw SceneError(r.where + ": unknown object \"" + r.target + "\"");
            if (n > 1) throw SceneError(r.where + ": the name \"" + r.target + "\" is given to " + std::to_string(n) + " objects");
        }
    }

    // Must stay declared before origin_: the constructor moves its argument into file_ and then
    // copies file_ into origin_.
    std::string file_;
    std::string origin_;  // the file the object being read comes from
    const Registry& registry_;
    const SpriteCatalogue& sprites_;
    const IncludeReader& read_;
    const AssetReader* sounds_;  // where clips are looked for; none: not looked for
    std::vector<PendingRef> refs_;
};

}  // namespace

// Compares with case, unlike SceneCatalogue::index_of. The -1 for no match has to be tested before
// it is used as an index.
int SceneData::template_index(const std::string& n) const {
    for (std::size_t i = 0; i < templates.size(); ++i)
        if (templates[i].name == n) return static_cast<int>(i);
    return -1;
}

SceneData parse_scene(const std::string& name, const std::string& file, const std::string& text, const Registry& registry,
                      const SpriteCatalogue& sprites, const IncludeReader& read, const AssetReader* sounds) {
    // An empty reader chooses the folder of the file itself; the add without a reader passes one.
    if (read) return Parser(file, registry, sprites, read, sounds).parse(name, text);
    // Without a reader, included pieces are looked for beside the file, as in an assets folder.
    const fs::path beside_file = fs::path(file).parent_path();
    // A bare "Scene.json" has an empty parent path, and the current folder is used for it.
    const FolderAssets folder(beside_file.empty() ? fs::path(".") : beside_file);
    // Borrows folder, and the Parser borrows this in turn; both live until parse has returned.
    IncludeReader beside = [&folder](const std::string& relative) {
        auto bytes = folder.read(relative);
        if (!bytes) throw SceneError(folder.where(relative) + ": cannot be read");
        return std::move(*bytes);
    };
    return Parser(file, registry, sprites, beside, sounds).parse(name, text);
}

// Parsing comes first, so a scene that fails is not added. The unique_ptr keeps each SceneData at
// one address while the list grows.
void SceneCatalogue::add(const std::string& name, const std::string& file, const std::string& text) {
    scenes_.push_back(std::make_unique<SceneData>(parse_scene(name, file, text, registry_, sprites_, {}, sounds_)));
}

void SceneCatalogue::add(const std::string& name, const std::string& file, const std::string& text, const IncludeReader& read) {
    scenes_.push_back(std::make_unique<SceneData>(parse_scene(name, file, text, registry_, sprites_, read, sounds_)));
}

void SceneCatalogue::load_folder(const fs::path& dir, const std::map<std::string, std::string>& instead) {
    // The clips are named from the assets folder, the one that holds the scene folder.
    const fs::path folder = dir.has_filename() ? dir : dir.parent_path();
    // "assets/scenes" and "assets/scenes/" both give "assets" and "scenes": the second has no file
    // name, so its parent path is taken. The FolderAssets is a temporary that lives until load
    // returns.
    load(FolderAssets(folder.parent_path()), folder.filename().string(), instead);
}

// Adds the scenes in the order of the list. A fault throws at once, and scenes added before it
// stay in the catalogue.
void SceneCatalogue::load(const AssetReader& assets, const std::string& folder, const std::map<std::string, std::string>& instead) {
    // With an empty folder the files lie at the root of the assets, and no slash is put in front.
    const auto in_folder = [&](const std::string& file) { return folder.empty() ? file : folder + "/" + file; };
    const auto read = [&](const std::string& file) {
        auto text = assets.read(in_folder(file));
        if (!text) throw SceneError(assets.where(in_folder(file)) + ": cannot be read");
        return std::move(*text);
    };
    // Puts sounds_ back on every way out. Otherwise it would go on pointing at assets, which is
    // gone after load_folder.
    struct Restore {
        const AssetReader*& at;
        const AssetReader* old;
        ~Restore() { at = old; }
    } restore{sounds_, sounds_};
    if (!sounds_) sounds_ = &assets;
    const std::string list_file = assets.where(in_folder("build.json"));
    // Parsed without exceptions: malformed text arrives as a discarded value and is refused
    // together with a list of the wrong shape.
    json list = json::parse(read("build.json"), nullptr, false);
    if (list.is_discarded() || !list.is_array()) throw SceneError(list_file + ": must be a list of {\"name\", \"file\"}");
    if (list.empty()) throw SceneError(list_file + ": the build list is empty; it must name the splash scene first");
    // Every scene is read and checked before the game starts, so the list's length is the start's.
    if (list.size() > static_cast<std::size_t>(max_build_scenes))
        throw SceneError(list_file + ": the build list names " + std::to_string(list.size()) + " scenes; at most " +
                         std::to_string(max_build_scenes) + " are loaded");
    int number = 0;
    for (auto& entry : list) {
        const std::string at = list_file + ": entry " + std::to_string(++number);
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("file") ||
            !entry["file"].is_string())
            throw SceneError(at + ": needs a \"name\" and a \"file\"");
        const std::string name = entry["name"].get<std::string>();
        // Matched by the exact scene name. The file given instead passes the same checks as a
        // listed one.
        const auto other = instead.find(name);
        const std::string file = other != instead.end() ? other->second : entry["file"].get<std::string>();
        const std::string named = at + " (\"" + name + "\"): \"file\"";
        if (file.empty()) throw SceneError(named + " is empty");
        // Scene files are named by the build list, so keep them inside the scene folder: a path
        // of the assets that is one plain name, and not a hidden one.
        if (!is_asset_path(file) || file.find('/') != std::string::npos || file.starts_with("."))
            throw SceneError(named + " must be a plain file name in " + assets.where(folder) + ", not " +
                             json(file).dump(-1, ' ', false, json::error_handler_t::replace));
        // The same reader serves the scene's includes, so "parts/a.json" is read from the scene
        // folder.
        add(name, assets.where(in_folder(file)), read(file), read);
    }
}

// Ignores case, so "scene2" finds "Scene2". Where several names match, the scene added first is
// returned.
int SceneCatalogue::index_of(std::string_view name) const {
    const std::string wanted = lower(name);
    for (std::size_t i = 0; i < scenes_.size(); ++i)
        if (lower(scenes_[i]->name) == wanted) return static_cast<int>(i);
    return -1;
}

}  // namespace fc::engine
