#pragma once
// The scene layer: the object tree of the loaded scene, the frame loop and every entry into
// game code.
//
// One frame, in this order:
//   1. clocks advance: frame time, game time (frame time x time scale);
//   2. input: pointer, touches and keys; pointer events to the topmost enabled collider;
//      buttons send their messages;
//   3. first-frame calls for components that have not had one, then every-frame calls;
//   4. timed sequences whose wait is over, then delayed calls that are due;
//   5. tweens, then particles (systems in the order they were added);
//   6. end of frame: pending destroys, then a pending scene load.
// Drawing (7) is the device's, after frame() returns.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/device_api/device.h"
#include "engine/services/services.h"
#include "engine/systems/scheduler.h"
#include "engine/tree/registry.h"
#include "platform/assets.h"
#include "platform/scene.h"

namespace fc::engine {

struct SceneData;
class SceneCatalogue;
class SpriteCatalogue;

// A part of the scene layer that takes part in the frame (input, tweens, particles, audio...).
class System {
public:
    virtual ~System() = default;
    virtual void input_phase() {}                      // step 2
    virtual void advance(float /*frame_time*/) {}      // step 5
    virtual void object_destroyed(ObjectId /*id*/) {}  // before the object is freed
};

class World {
public:
    World(Registry& registry, SceneCatalogue& scenes, Services& services);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();
    std::uint32_t serial() const { return serial_; }  // never the same for two worlds of a run
    static World* alive(std::uint32_t serial);        // nullptr once that world is gone

    // Frame
    void frame(float real_frame_time);
    std::uint64_t frame_count() const { return frame_count_; }
    double game_time() const { return game_time_; }
    float frame_time() const { return frame_time_; }
    float time_scale() const { return time_scale_; }
    void set_time_scale(float s) { time_scale_ = s > 0 ? s : 0; }

    // Scenes
    void load_now(int build_index);  // builds a scene immediately (start-up, tests)
    // Builds, ready to live on, the objects of a scene that carry a component that keeps its
    // object across loads, with what hangs below them: what that scene would have left behind
    // had it come first (a start in a later scene). The rest of it is never made.
    void build_kept_objects_of(int build_index);
    void request_load(std::string_view name);
    void request_load(int build_index);
    int current_index() const { return current_index_; }
    std::string current_name() const;
    const SceneCatalogue& scenes() const { return scenes_; }
    unsigned load_generation() const { return load_generation_; }  // counts scene loads

    // Objects
    Object* object(ObjectId id) const;
    Object& create_object(std::string name, ObjectId parent = 0);
    Component& add_component(Object& object, const ComponentType& type);
    ObjectRef find(std::string_view name) const;
    ObjectRef copy_template(const Template& t, const Vec3* world_point);
    ObjectRef copy_object(const Object& original);
    // Builds the objects of `layer`, a file of its own beside the scenes (the grown-ups' gate), as
    // new objects of the tree, created at once; returns the first. The loaded scene keeps its names.
    ObjectRef build_layer(const SceneData& layer);
    void destroy_later(Object& object);
    const std::vector<ObjectId>& roots() const { return roots_; }
    void for_each_in_tree_order(const std::function<void(Object&)>& visit) const;
    void for_each_active_in_tree_order(const std::function<void(Object&)>& visit) const;  // skips inactive branches
    // The same, with how far below a root each object is (0 for a root), so a caller can carry
    // what an object's parent worked out down to it.
    void for_each_active_with_depth(const std::function<void(Object&, int depth)>& visit) const;
    void for_each_with_depth(const std::function<void(Object&, int depth)>& visit) const;  // inactive ones too
    // Builds a scene's objects and every one of its templates (each a tree of its own where its
    // file puts it) as the file has them, without starting anything: no component is created,
    // enabled or run and no load is counted. For a world of its own that only shows what the
    // scene could draw.
    void build_unstarted(int build_index);
    Component* component(std::uint64_t id) const;
    Object* parent_of(const Object& o) const { return object(o.parent_); }  // without making a reference
    void set_active(Object& object, bool on);
    void set_parent(Object& child, Object* parent, bool keep_world);
    void set_sibling_index(Object& object, int index);
    void keep_across_loads(Object& object);
    // Counts changes to the tree's shape, order and activity and to who has which component, so
    // a system that keeps a list of some of them knows when to look again.
    std::uint64_t structure_changes() const { return structure_changes_; }

    // Entries into game code, each guarded: a fault ends the call and is logged.
    bool guard(std::string_view what, const std::function<void()>& body);
    // The same for an event of a component; its label is only put together when it faults.
    bool guard_event(const Component& c, const char* event, const std::function<void()>& body);
    void report_fault(std::string_view message);  // logs it under the entry now running
    bool invoke(Component& c, std::string_view operation, std::optional<int> argument);
    void send(Object& target, std::string_view operation, std::optional<int> argument);
    void start_sequence(Component& c, std::string_view name, std::optional<int> argument);
    Scheduler& scheduler() { return scheduler_; }
    const Scheduler& const_scheduler() const { return scheduler_; }

    // What lives beside the tree: the log, settings, the device and the rest.
    Services& services() { return services_; }
    const Services& services() const { return services_; }
    Registry& registry() { return registry_; }
    void add_system(System* system) { systems_.push_back(system); }
    template <class T>
    T* system() const {
        for (auto* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

private:
    void lifecycle_phase();
    void end_of_frame();
    void apply_load(int build_index);
    void destroy_now(Object& object);
    void collect_components(Object& o, std::vector<std::uint64_t>& out) const;  // active or not
    void collect_active_components(Object& o, std::vector<std::uint64_t>& out) const;
    void raise_activation(Object& o, bool on);
    void build_objects(const SceneData& scene, int template_index, const Vec3* world_point, std::vector<Object*>& made, bool layer = false);
    void raise_created(const std::vector<Object*>& made);
    void detach(Object& object);

    Registry& registry_;
    SceneCatalogue& scenes_;
    Services& services_;
    std::uint32_t serial_;
    Scheduler scheduler_;
    std::unordered_map<ObjectId, std::unique_ptr<Object>> objects_;
    std::unordered_map<std::uint64_t, Component*> components_;
    std::vector<ObjectId> roots_;
    std::vector<ObjectId> pending_destroy_;
    std::optional<int> pending_load_;
    std::vector<System*> systems_;
    ObjectId next_object_id_ = 1;
    std::uint64_t next_component_id_ = 1;
    std::uint64_t frame_count_ = 0;
    double game_time_ = 0;
    float frame_time_ = 0;
    float time_scale_ = 1;
    int current_index_ = -1;
    unsigned load_generation_ = 0;
    std::uint64_t tree_changes_ = 0;  // activity and parent changes, for the frame loop
    std::uint64_t structure_changes_ = 0;
    const SceneData* current_scene_ = nullptr;
    struct Entry {
        std::string_view text;
        const Component* component = nullptr;
        const char* event = nullptr;
        std::string label() const;
    };
    bool run_guarded(Entry entry, const std::function<void()>& body);
    Entry entry_;                                            // which entry into game code is running, for error lines
    std::unordered_map<std::string, ObjectId> scene_names_;  // the loaded file's objects
};

// The world that the platform calls without an object (find, load_scene, the clock, the
// settings...) answer. The engine binds it whenever it runs game code: a frame, a scene load,
// a message or operation called between frames; a test that calls game code directly holds one
// of its own.
class Binding {
public:
    explicit Binding(World& world) : outer_(std::exchange(bound_, &world)) {}
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;
    ~Binding() { bound_ = outer_; }

    static World& world();  // NOTE: raises Fault outside every binding
    static World* get() { return bound_; }

private:
    World* outer_;
    static inline World* bound_ = nullptr;
};

}  // namespace fc::engine
