// Building objects from scene data, and copying live objects.
#include <unordered_map>

#include "engine/scene_file.h"
#include "engine/world.h"

namespace fc::engine {

using nlohmann::json;

namespace {

// Reads a colour from hex text or from an array. In text, position 0 is skipped and each pair of
// hex digits becomes 0..1: "#FF8000" gives 1, 128/255 (about 0.502) and 0. Only a text of nine
// characters carries its own alpha; otherwise alpha is 1.
Color parse_colour(const json& v) {
    if (v.is_string()) {
        auto s = v.get<std::string>();
        auto byte = [&](std::size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
        return {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
    }
    // Array entries are taken as they are, without dividing by 255. Three are required and the
    // fourth, alpha, defaults to 1.
    return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v.size() > 3 ? v[3].get<float>() : 1.0f};
}

// Needs two numbers; a missing third gives z = 0, so [3, 4] becomes (3, 4, 0).
Vec3 parse_vec(const json& v) { return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f}; }

}  // namespace

// Appends the objects of the scene, or of one template when template_index is 0 or more, to
// `made`. Creation comes first and field values second, so references may point forward in the
// list. The caller must call raise_created afterwards, as copy_object does for its copies.
void World::build_objects(const SceneData& scene, int template_index, const Vec3* world_point, std::vector<Object*>& made) {
    const auto& list = template_index < 0 ? scene.objects : scene.templates[static_cast<std::size_t>(template_index)].objects;
    std::unordered_map<std::string, ObjectId> local_names;
    const std::size_t first = made.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ObjectData& d = list[i];
        ObjectId parent = d.parent >= 0 ? made[first + static_cast<std::size_t>(d.parent)]->id_ : 0;
        Object& o = create_object(d.name, parent);
        o.tag_ = d.tag;
        o.active_self_ = d.active;
        o.local_position_ = d.position;
        o.scale_ = d.scale;
        o.rotation_ = d.rotation;
        // Only the first object of a template takes the given point, and its rotation is reset.
        // The others keep their local placement and so move along with their parents.
        if (i == 0 && template_index >= 0 && world_point) {
            o.local_position_ = *world_point;
            o.rotation_ = {};
        }
        for (auto& c : d.components) add_component(o, *c.type);
        local_names.emplace(d.name, o.id_);
        made.push_back(&o);
    }
    // Kept beyond this call, so that templates built later can refer to scene objects by name.
    if (template_index < 0) scene_names_ = local_names;

    // Looks in this build's names before the scene's, so a reference inside a template copy
    // reaches that copy's own objects and not a namesake in the scene. Null gives an empty
    // reference; an unresolved name gives id 0 with the name kept.
    auto resolve = [&](const json& v) -> ObjectRef {
        if (v.is_null()) return {};
        const std::string name = v.get<std::string>();
        auto it = local_names.find(name);
        if (it == local_names.end()) it = scene_names_.find(name);
        if (it == scene_names_.end() || !object(it->second)) return ObjectRef(0, name, this);
        return ObjectRef(it->second, name, this);
    };
    auto sprite = [&](const json& v) -> Sprite {
        if (v.is_null()) return {};
        auto name = v.get<std::string>();
        // An unknown picture gets id -1, which counts as empty, but its name is kept.
        return Sprite{scenes_.sprites().find(name).value_or(-1), name};
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        Object& o = *made[first + i];
        for (std::size_t k = 0; k < list[i].components.size(); ++k) {
            // Relies on the first pass having added the components in data order, so index k means
            // the same component on both sides.
            Component& c = *o.components_[k];
            for (const FieldData& f : list[i].components[k].fields) {
                // The address is untyped; the slot's kind alone decides the cast below, so it must
                // match the member's real type.
                void* at = f.slot->address(c);
                const json& v = f.value;
                switch (f.slot->kind) {
                    case FieldKind::Int: *static_cast<int*>(at) = v.get<int>(); break;
                    case FieldKind::Float: *static_cast<float*>(at) = v.get<float>(); break;
                    case FieldKind::Bool: *static_cast<bool*>(at) = v.get<bool>(); break;
                    case FieldKind::Text: *static_cast<std::string*>(at) = v.get<std::string>(); break;
                    case FieldKind::Vec2: *static_cast<Vec2*>(at) = {v[0].get<float>(), v[1].get<float>()}; break;
                    case FieldKind::Vec3: *static_cast<Vec3*>(at) = parse_vec(v); break;
                    case FieldKind::Color: *static_cast<Color*>(at) = parse_colour(v); break;
                    case FieldKind::Object: *static_cast<ObjectRef*>(at) = resolve(v); break;
                    case FieldKind::ObjectList: {
                        auto& out = *static_cast<List<ObjectRef>*>(at);
                        // Drops entries the component's constructor may have put there, so the
                        // data replaces the list instead of extending it.
                        out.clear();
                        for (auto& e : v) out.push_back(resolve(e));
                        break;
                    }
                    // The load generation is stored with the index, because an index only has
                    // meaning within the template table of its own load.
                    case FieldKind::Template:
                        *static_cast<Template*>(at) =
                            v.is_null() ? Template{} : Template{scene.template_index(v.get<std::string>()), load_generation_, v.get<std::string>()};
                        break;
                    case FieldKind::Sprite: *static_cast<Sprite*>(at) = sprite(v); break;
                    case FieldKind::SpriteList: {
                        auto& out = *static_cast<List<Sprite>*>(at);
                        out.clear();
                        for (auto& e : v) out.push_back(sprite(e));
                        break;
                    }
                    // An integer is stored unchanged. A name is stored as its position in
                    // enum_names, so the third name gives 2; a name that matches none leaves 0.
                    case FieldKind::Enum: {
                        int value = 0;
                        if (v.is_number_integer()) value = v.get<int>();
                        else
                            for (std::size_t n = 0; n < f.slot->enum_names.size(); ++n)
                                if (f.slot->enum_names[n] == v.get<std::string>()) value = static_cast<int>(n);
                        *static_cast<int*>(at) = value;
                        break;
                    }
                }
            }
        }
    }
}

// Copies one field between two components of the same type. Plain values are assigned, while
// object references go through remap first.
static void copy_field(const FieldSlot& slot, void* to, void* from, const std::unordered_map<ObjectId, ObjectId>& remap) {
    // A reference into the copied tree is switched to the matching copy, and one that points
    // outside stays as it is. If objects 5 and 6 were copied as 20 and 21, a reference to 6
    // becomes 21 and one to 9 remains 9.
    auto moved = [&](const ObjectRef& r) {
        auto it = remap.find(r.id());
        return it == remap.end() ? r : ObjectRef(it->second, r.what());
    };
    switch (slot.kind) {
        // Enums share the int case because they are stored as int; Table::field refuses enums of
        // another size.
        case FieldKind::Int: case FieldKind::Enum: *static_cast<int*>(to) = *static_cast<int*>(from); break;
        case FieldKind::Float: *static_cast<float*>(to) = *static_cast<float*>(from); break;
        case FieldKind::Bool: *static_cast<bool*>(to) = *static_cast<bool*>(from); break;
        case FieldKind::Text: *static_cast<std::string*>(to) = *static_cast<std::string*>(from); break;
        case FieldKind::Vec2: *static_cast<Vec2*>(to) = *static_cast<Vec2*>(from); break;
        case FieldKind::Vec3: *static_cast<Vec3*>(to) = *static_cast<Vec3*>(from); break;
        case FieldKind::Color: *static_cast<Color*>(to) = *static_cast<Color*>(from); break;
        case FieldKind::Object: *static_cast<ObjectRef*>(to) = moved(*static_cast<ObjectRef*>(from)); break;
        case FieldKind::ObjectList: {
            auto& out = *static_cast<List<ObjectRef>*>(to);
            out.clear();
            for (auto& r : *static_cast<List<ObjectRef>*>(from)) out.push_back(moved(r));
            break;
        }
        case FieldKind::Template: *static_cast<Template*>(to) = *static_cast<Template*>(from); break;
        case FieldKind::Sprite: *static_cast<Sprite*>(to) = *static_cast<Sprite*>(from); break;
        // Pictures hold no object ids, so the whole list can be assigned without remapping.
        case FieldKind::SpriteList: *static_cast<List<Sprite>*>(to) = *static_cast<List<Sprite>*>(from); break;
    }
}

// Clones the object and everything below it under the same parent, then returns a reference to the
// new root.
ObjectRef World::copy_object(const Object& original) {
    // Copy the tree first, then the fields, so references inside it point at the copies.
    std::unordered_map<ObjectId, ObjectId> remap;
    std::vector<std::pair<const Object*, Object*>> pairs;
    // Works depth first: for A with children B and C, and D below B, the pairs come out as A, B,
    // D, C. The components are created here but their fields wait until all ids are known.
    std::function<void(const Object&, ObjectId)> clone = [&](const Object& from, ObjectId parent) {
        Object& o = create_object(from.name_, parent);
        o.tag_ = from.tag_;
        o.active_self_ = from.active_self_;
        o.local_position_ = from.local_position_;
        o.scale_ = from.scale_;
        o.rotation_ = from.rotation_;
        for (auto& c : from.components_) add_component(o, c->type());
        // Records old id to new id for the field pass; an object left out here would still be
        // referred to by its original.
        remap[from.id_] = o.id_;
        pairs.push_back({&from, &o});
        for (ObjectId child : from.children_)
            if (Object* c = object(child)) clone(*c, o.id_);
    };
    clone(original, original.parent_);
    Object& root = *pairs.front().second;
    root.set_position(original.position());
    for (auto& [from, to] : pairs)
        for (std::size_t k = 0; k < from->components_.size(); ++k)
            for (const FieldSlot& slot : from->components_[k]->type().table.fields)
                copy_field(slot, slot.address(*to->components_[k]), slot.address(*from->components_[k]), remap);
    std::vector<Object*> made;
    for (auto& p : pairs) made.push_back(p.second);
    // Comes last, so that anything run on creation sees the complete tree with its references
    // already moved.
    raise_created(made);
    return root.ref();
}

}  // namespace fc::engine
