#pragma once
// Scene objects and components: the tree the game code works on.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/fault.h"
#include "platform/sequence.h"
#include "platform/types.h"

namespace fc {

class Object;
namespace engine {
class World;
World& world_of(const Object& object);  // the scene layer's road from an object to its world
}  // namespace engine
class Component;
struct ComponentType;

using ObjectId = std::uint32_t;

// A weak reference to a scene object. It never dangles: once the object is destroyed it reads
// as empty, and using an empty reference raises a Fault naming what was looked for.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(ObjectId id, std::string what) : id_(id), what_(std::move(what)) {}
    // One that knows its world, and reads as empty once that world is gone; the others mean the
    // world that is running game code.
    ObjectRef(ObjectId id, std::string what, const engine::World& world);

    Object* get() const;         // nullptr when the object is gone
    Object* operator->() const;  // NOTE: raises Fault when the object is gone
    Object& operator*() const { return *operator->(); }
    explicit operator bool() const { return get() != nullptr; }
    ObjectId id() const { return id_; }
    const std::string& what() const { return what_; }
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.id_ == b.id_; }

private:
    ObjectId id_ = 0;
    std::string what_;         // the name used to find it, for the error line
    std::uint32_t world_ = 0;  // the serial number of its world; 0 for none
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    ObjectId id() const { return id_; }
    ObjectRef ref() const { return ObjectRef(id_, name_, world_); }
    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }

    bool active_self() const { return active_self_; }
    bool active() const;       // active itself and every parent active
    void set_active(bool on);  // raises enabled / disabled on the components

    ObjectRef parent() const;
    void set_parent(const ObjectRef& parent, bool keep_world = true);
    int child_count() const { return static_cast<int>(children_.size()); }
    ObjectRef child(int index) const;  // raises Fault outside the children
    int sibling_index() const;
    void set_sibling_index(int index);  // clamped to the siblings' range
    void set_last_sibling();
    void set_first_sibling() { set_sibling_index(0); }

    Vec3 position() const;  // world position
    void set_position(Vec3 world);
    Vec3 local_position() const { return local_position_; }
    void set_local_position(Vec3 p);
    Vec3 scale() const { return scale_; }  // local scale
    void set_scale(Vec3 s);
    Vec3 rotation() const { return rotation_; }  // local angles in degrees
    void set_rotation(Vec3 r);
    Vec3 world_scale() const;
    float world_rotation_z() const;

    template <class T>
    T* get() const;  // the first component of that class, or nullptr
    template <class T>
    T& need() const;  // NOTE: raises Fault when there is none
    Component* get(std::string_view type_name) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    void send(std::string_view operation);  // message to every component that has it
    void send(std::string_view operation, int argument);

    void keep_across_loads();  // survives scene loads from now on
    bool kept_across_loads() const { return kept_; }
    void destroy();  // takes effect at the end of the frame

private:
    friend class engine::World;
    friend engine::World& engine::world_of(const Object& object);
    Object(engine::World& world, ObjectId id, std::string name);
    // The world transform is worked out when asked for and kept until this object or one above
    // it moves, turns, scales or changes parent. A stale object's children are all stale too,
    // so marking stops at the first one that already is.
    void moved();
    void work_out_world() const;

    engine::World& world_;
    ObjectId id_;
    std::string name_;
    std::string tag_;
    bool active_self_ = true;
    bool kept_ = false;
    bool destroy_pending_ = false;
    ObjectId parent_ = 0;
    std::vector<ObjectId> children_;
    Vec3 local_position_{};
    Vec3 scale_{1, 1, 1};
    Vec3 rotation_{};
    mutable bool world_stale_ = true;
    mutable Vec3 world_position_{};
    mutable Vec3 world_scale_{1, 1, 1};
    mutable float world_rotation_z_ = 0;
    std::vector<std::unique_ptr<Component>> components_;
};

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Object& self() const { return *owner_; }  // the object this component sits on
    ObjectRef object() const;
    std::uint64_t component_id() const { return id_; }
    const ComponentType& type() const { return *type_; }
    std::string_view type_name() const;

    // Events raised by the scene layer; override those the component needs.
    virtual void created() {}      // once, when its scene is built or it is copied
    virtual void first_frame() {}  // once, before its first every_frame
    virtual void every_frame() {}
    virtual void on_enabled() {}
    virtual void on_disabled() {}
    virtual void pointer_down() {}  // pointer went down on this object's collider
    virtual void pointer_drag() {}  // pointer moved while held on it
    virtual void pointer_up() {}    // pointer released after going down on it
    virtual void particle_hit(Object& /*emitter*/) {}
    virtual void scene_loading() {}  // kept across loads: the next scene is current, not yet built

    void start(Sequence sequence);  // runs to its first wait now
    void start(std::string_view sequence_name);
    void start(std::string_view sequence_name, int argument);
    void call_later(std::string_view operation, float seconds);  // survives deactivation
    void stop_sequences();                                       // ends every running sequence of this component

private:
    friend class engine::World;
    Object* owner_ = nullptr;
    std::uint64_t id_ = 0;
    const ComponentType* type_ = nullptr;
    bool created_ = false;
    bool first_frame_done_ = false;
};

// A class's name as the code spells it ("AudioSource"), for error lines.
std::string type_name_of(const std::type_info& type);

template <class T>
T* Object::get() const {
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
T& Object::need() const {
    if (auto* t = get<T>()) return *t;
    throw Fault("object \"" + name_ + "\" has no " + type_name_of(typeid(T)) + " component");
}

}  // namespace fc
