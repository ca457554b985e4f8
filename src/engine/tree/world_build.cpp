// Building objects from scene data, and copying live objects.
#include <unordered_map>

#include "engine/scene_data/scene_file.h"
#include "engine/tree/field_kinds.h"
#include "engine/tree/world.h"

namespace fc::engine {

// Turns scene data into live objects in two passes, and clones live trees along the same lines.
// The first pass creates objects with their components and collects ids; the second fills the
// fields, because a field may name an object that comes later in the list. Building raises nothing
// itself: build_layer and copy_object call raise_created once every field is filled. The passes
// are tied together by index, so objects in `made` and components on an object must keep the order
// of their source.
void World::build_objects(const SceneData& scene, int template_index, const Vec3* world_point, std::vector<Object*>& made, bool layer) {
    const auto& list = template_index < 0 ? scene.objects : scene.templates[static_cast<std::size_t>(template_index)].objects;
    std::unordered_map<std::string, ObjectId> local_names;
    const std::size_t first = made.size();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const ObjectData& d = list[i];
        // Parent indexes count within this list, while `made` may already hold other objects: with
        // first = 3, parent 1 means made[4]. A parent must stand before its children in the data.
        ObjectId parent = d.parent >= 0 ? made[first + static_cast<std::size_t>(d.parent)]->id_ : 0;
        Object& o = create_object(d.name, parent);
        o.tag_ = d.tag;
        o.active_self_ = d.active;
        o.local_position_ = d.position;
        o.scale_ = d.scale;
        o.rotation_ = d.rotation;
        if (i == 0 && template_index >= 0 && world_point) {
            o.local_position_ = *world_point;
            o.rotation_ = {};
        }
        for (auto& c : d.components) add_component(o, *c.type);
        // emplace keeps the first entry, so of two objects with the same name the earlier one is
        // found.
        local_names.emplace(d.name, o.id_);
        made.push_back(&o);
    }
    // A layer or a template copy leaves the scene's names in place, so its fields can still refer
    // to objects of the scene.
    if (template_index < 0 && !layer) scene_names_ = local_names;

    struct Read : FieldRead {
        Read(World& w, const SceneData& scene, const std::unordered_map<std::string, ObjectId>& local, const FieldSlot& slot)
            : FieldRead(slot), w(w), scene(scene), local(local) {}
        // Names of this build win over scene names. An unknown name or a dead object gives id 0
        // but keeps the name.
        ObjectRef object(const std::string& name) override {
            auto it = local.find(name);
            if (it == local.end()) it = w.scene_names_.find(name);
            if (it == w.scene_names_.end() || !w.object(it->second)) return ObjectRef(0, name, w);
            return ObjectRef(it->second, name, w);
        }
        Sprite sprite(const std::string& name) override { return Sprite{w.scenes_.sprites().find(name).value_or(-1), name}; }
        Template template_named(const std::string& name) override { return Template{scene.template_index(name), w.load_generation_, name}; }
        World& w;
        const SceneData& scene;
        const std::unordered_map<std::string, ObjectId>& local;
    };
    for (std::size_t i = 0; i < list.size(); ++i) {
        Object& o = *made[first + i];
        for (std::size_t k = 0; k < list[i].components.size(); ++k) {
            Component& c = *o.components_[k];
            for (const FieldData& f : list[i].components[k].fields) {
                Read from(*this, scene, local_names, *f.slot);
                f.slot->kind->read(f.value, f.slot->address(c), from);
            }
        }
    }
}

ObjectRef World::build_layer(const SceneData& layer) {
    // Checked before anything is created; front() below needs at least one object.
    if (layer.objects.empty()) throw Fault(layer.file + " holds no objects");
    std::vector<Object*> made;
    build_objects(layer, -1, nullptr, made, true);
    raise_created(made);
    return made.front()->ref();
}

ObjectRef World::copy_object(const Object& original) {
    // Copy the tree first, then the fields, so references inside it point at the copies.
    CopyMap remap;
    std::vector<std::pair<const Object*, Object*>> pairs;
    std::function<void(const Object&, ObjectId)> clone = [&](const Object& from, ObjectId parent) {
        Object& o = create_object(from.name_, parent);
        o.tag_ = from.tag_;
        o.active_self_ = from.active_self_;
        o.local_position_ = from.local_position_;
        o.scale_ = from.scale_;
        o.rotation_ = from.rotation_;
        for (auto& c : from.components_) add_component(o, c->type());
        remap[from.id_] = o.id_;
        // Added before the children are visited, so the root is always the first pair and parents
        // precede their children.
        pairs.push_back({&from, &o});
        for (ObjectId child : from.children_)
            if (Object* c = object(child)) clone(*c, o.id_);
    };
    clone(original, original.parent_);
    Object& root = *pairs.front().second;
    root.set_position(original.position());
    // Runs after the whole tree is cloned, when remap knows every copied id.
    for (auto& [from, to] : pairs)
        for (std::size_t k = 0; k < from->components_.size(); ++k)
            for (const FieldSlot& slot : from->components_[k]->type().table.fields)
                slot.kind->copy(slot.address(*to->components_[k]), slot.address(*from->components_[k]), remap);
    std::vector<Object*> made;
    for (auto& p : pairs) made.push_back(p.second);
    raise_created(made);
    return root.ref();
}

}  // namespace fc::engine
