/*
 * Holds the object tree and runs game code on it: frames, messages, sequences, activation and
 * scene loads. Objects are owned by a map keyed by id, and a second map points at their
 * components. Loops that call game code gather ids first and look each one up again, because a
 * call may remove what comes later. Component events run inside a guard that catches exceptions
 * and logs them under the running entry. destroy_later and request_load wait for the end of the
 * frame, while set_active and set_parent raise their events at once.
 */
#include "engine/tree/world.h"

#include <algorithm>

#include "engine/scene_data/scene_file.h"

namespace fc::engine {

static std::vector<World*> g_alive;
// Incremented before use, so the first world gets serial 1.
static std::uint32_t g_last_serial = 0;

World::World(Registry& registry, SceneCatalogue& scenes, Services& services)
    : registry_(registry), scenes_(scenes), services_(services), serial_(++g_last_serial), scheduler_(*this) {
    g_alive.push_back(this);
}

World* World::alive(std::uint32_t serial) {
    for (World* w : g_alive)
        if (w->serial_ == serial) return w;
    return nullptr;
}

World::~World() {
    // Components may reach the world while they go.
    Binding bound(*this);
    // Systems may already be gone (they belong to whoever made the world), so they hear nothing.
    systems_.clear();
    // A copy, because destroy_now takes each object out of roots_ while this loop runs.
    std::vector<ObjectId> roots = roots_;
    for (ObjectId id : roots)
        if (Object* o = object(id)) destroy_now(*o);
    // Left until last, so alive() still finds this world while its components get their disabled
    // events.
    std::erase(g_alive, this);
}

// Answers with the innermost binding. Bindings nest: invoke called inside a frame binds again, and
// leaving it restores the frame's binding.
World& Binding::world() {
    if (!bound_) throw Fault("no scene layer is running");
    return *bound_;
}

// ---- frame ---------------------------------------------------------------------------------

void World::frame(float real_frame_time) {
    Binding bound(*this);
    ++frame_count_;
    // A negative or NaN time fails the comparison and counts as 0, so game time never runs
    // backwards. For example, 0.02 at a scale of 0.5 advances the clock by 0.01.
    frame_time_ = (real_frame_time > 0 ? real_frame_time : 0) * time_scale_;
    game_time_ += frame_time_;
    for (auto* s : systems_) s->input_phase();
    lifecycle_phase();
    scheduler_.run_due();
    for (auto* s : systems_) s->advance(frame_time_);
    end_of_frame();
}

void World::collect_components(Object& o, std::vector<std::uint64_t>& out) const {
    for (auto& c : o.components_) out.push_back(c->id_);
    for (ObjectId child : o.children_)
        if (Object* c = object(child)) collect_components(*c, out);
}

// Stops at an object that is switched off, leaving out its whole branch. Only types marked
// per_frame are collected, so other components get neither first_frame nor every_frame.
void World::collect_active_components(Object& o, std::vector<std::uint64_t>& out) const {
    if (!o.active_self_) return;
    for (auto& c : o.components_)
        if (c->type_->per_frame) out.push_back(c->id_);
    for (ObjectId child : o.children_)
        if (Object* c = object(child)) collect_active_components(*c, out);
}

void World::lifecycle_phase() {
    std::vector<std::uint64_t> ids;
    ids.reserve(components_.size());
    for (ObjectId r : roots_)
        if (Object* o = object(r)) collect_active_components(*o, ids);
    // Components that arrive during this phase are left for the next frame. Everything
    // collected was active; only a change of activity or parents since makes it worth asking.
    const std::uint64_t tree = tree_changes_;
    auto still_active = [&](const Component& c) { return tree == tree_changes_ || c.owner_->active(); };
    for (auto id : ids) {
        Component* c = component(id);
        if (!c || !c->created_ || c->first_frame_done_ || !still_active(*c)) continue;
        // Set before the call, so a first_frame that faults is not tried again and every_frame
        // still follows.
        c->first_frame_done_ = true;
        guard_event(*c, "first_frame", [c] { c->first_frame(); });
    }
    // A second pass over the same ids, so every_frame starts only after the first_frame calls of
    // this phase are done.
    for (auto id : ids) {
        Component* c = component(id);
        if (!c || !c->first_frame_done_ || !still_active(*c)) continue;
        guard_event(*c, "every_frame", [c] { c->every_frame(); });
    }
}

void World::end_of_frame() {
    std::vector<ObjectId> doomed;
    // The swap empties the member list first, so a destroy_later called by a disabled event goes
    // into the next batch instead of changing the list being walked.
    doomed.swap(pending_destroy_);
    for (ObjectId id : doomed)
        if (Object* o = object(id)) destroy_now(*o);
    if (pending_load_) {
        int index = *pending_load_;
        // Cleared before the load, so a request made by the new scene's components survives and is
        // served at the next end of frame.
        pending_load_.reset();
        apply_load(index);
    }
}

// ---- entries into game code ----------------------------------------------------------------

std::string World::Entry::label() const {
    if (!component) return std::string(text);
    return std::string(component->type_name()) + "." + event + " on \"" + component->self().name() + "\"";
}

// The text is held as a view, so it must stay valid until body returns. invoke and start_sequence
// keep their label in a local for this.
bool World::guard(std::string_view what, const std::function<void()>& body) { return run_guarded({what, nullptr, nullptr}, body); }

bool World::guard_event(const Component& c, const char* event, const std::function<void()>& body) {
    return run_guarded({{}, &c, event}, body);
}

bool World::run_guarded(Entry entry, const std::function<void()>& body) {
    // Entries nest, as when a created event sends a message. The outer one is saved so that a
    // later fault in it is logged under its own label.
    const Entry outer = std::exchange(entry_, entry);
    bool ok = true;
    try {
        body();
    } catch (const std::exception& e) {
        // Reported while entry_ still names the call that failed; restoring it first would blame
        // the outer entry.
        report_fault(e.what());
        ok = false;
    } catch (...) {
        report_fault("unknown fault");
        ok = false;
    }
    entry_ = outer;
    return ok;
}

void World::report_fault(std::string_view message) {
    const std::string label = entry_.label();
    services_.log().add(LogLevel::error, (label.empty() ? std::string() : label + ": ") + std::string(message));
}

// An operation is preferred over a sequence of the same name, and a missing argument becomes 0.
// For a sequence, true means only that the name was found, since start_sequence logs its own
// refusals.
bool World::invoke(Component& c, std::string_view operation, std::optional<int> argument) {
    Binding bound(*this);  // also called between frames, by scripts
    const std::string label = std::string(c.type_name()) + "." + std::string(operation) + " on \"" + c.owner_->name() + "\"";
    if (const OperationSlot* op = c.type().table.operation(operation)) {
        return guard(label, [&] { op->call(c, argument.value_or(0)); });
    }
    if (c.type().table.sequence(operation)) {
        start_sequence(c, operation, argument);
        return true;
    }
    services_.log().add(LogLevel::error, label + ": no such operation");
    return false;
}

void World::send(Object& target, std::string_view operation, std::optional<int> argument) {
    std::vector<std::uint64_t> ids;
    for (auto& c : target.components_)
        if (c->type().table.operation(operation) || c->type().table.sequence(operation)) ids.push_back(c->id_);
    if (ids.empty()) {
        services_.log().add(LogLevel::error,
                            "message \"" + std::string(operation) + "\" to \"" + target.name() + "\": no component has it");
        return;
    }
    // An earlier call may have removed a later component, so each id is looked up just before its
    // turn.
    for (auto id : ids)
        if (Component* c = component(id)) invoke(*c, operation, argument);
}

void World::start_sequence(Component& c, std::string_view name, std::optional<int> argument) {
    const std::string label = std::string(c.type_name()) + "." + std::string(name) + " on \"" + c.owner_->name() + "\"";
    const SequenceSlot* slot = c.type().table.sequence(name);
    if (!slot) {
        services_.log().add(LogLevel::error, label + ": no such sequence");
        return;
    }
    // raise_activation stops sequences when an object goes inactive, so none may begin while it is
    // in that state.
    if (!c.owner_->active()) {
        services_.log().add(LogLevel::error, label + ": a sequence cannot start on an inactive object");
        return;
    }
    Sequence seq;
    // make runs under the guard too: if it throws, the fault is logged and nothing reaches the
    // scheduler.
    if (!guard(label, [&] { seq = slot->make(c, argument.value_or(0)); })) return;
    scheduler_.start(c.id_, label, std::move(seq));
}

// ---- objects -------------------------------------------------------------------------------

Object* World::object(ObjectId id) const {
    // Ids are handed out from 1, which leaves 0 free to mean no object.
    if (!id) return nullptr;
    auto it = objects_.find(id);
    return it == objects_.end() ? nullptr : it->second.get();
}

Component* World::component(std::uint64_t id) const {
    auto it = components_.find(id);
    return it == components_.end() ? nullptr : it->second;
}

Object& World::create_object(std::string name, ObjectId parent) {
    ObjectId id = next_object_id_++;
    auto obj = std::unique_ptr<Object>(new Object(*this, id, std::move(name)));
    Object& o = *obj;
    objects_[id] = std::move(obj);
    ++structure_changes_;
    // A parent id that finds no object, 0 included, makes the new object a root.
    if (Object* p = object(parent)) {
        o.parent_ = parent;
        p->children_.push_back(id);
    } else {
        roots_.push_back(id);
    }
    return o;
}

// Only attaches the component; created and enabled are raised later, by raise_created or
// raise_activation. The type is kept by address, so it must outlive the component.
Component& World::add_component(Object& o, const ComponentType& type) {
    auto c = type.make();
    c->owner_ = &o;
    c->id_ = next_component_id_++;
    c->type_ = &type;
    components_[c->id_] = c.get();
    o.components_.push_back(std::move(c));
    ++structure_changes_;
    return *o.components_.back();
}

// Walks the live child lists, so visit must not add, remove or reorder objects. The same holds for
// the other for_each walks.
void World::for_each_in_tree_order(const std::function<void(Object&)>& visit) const {
    std::function<void(ObjectId)> walk = [&](ObjectId id) {
        Object* o = object(id);
        if (!o) return;
        visit(*o);
        for (ObjectId c : o->children_) walk(c);
    };
    for (ObjectId r : roots_) walk(r);
}

void World::for_each_active_in_tree_order(const std::function<void(Object&)>& visit) const {
    for_each_active_with_depth([&](Object& o, int) { visit(o); });
}

void World::for_each_active_with_depth(const std::function<void(Object&, int)>& visit) const {
    std::function<void(ObjectId, int)> walk = [&](ObjectId id, int depth) {
        Object* o = object(id);
        if (!o || !o->active_self_) return;
        visit(*o, depth);
        for (ObjectId c : o->children_) walk(c, depth + 1);
    };
    for (ObjectId r : roots_) walk(r, 0);
}

void World::for_each_with_depth(const std::function<void(Object&, int)>& visit) const {
    std::function<void(ObjectId, int)> walk = [&](ObjectId id, int depth) {
        Object* o = object(id);
        if (!o) return;
        visit(*o, depth);
        for (ObjectId c : o->children_) walk(c, depth + 1);
    };
    for (ObjectId r : roots_) walk(r, 0);
}

void World::build_unstarted(int build_index) {
    const SceneData& scene = scenes_.scene(build_index);
    std::vector<Object*> made;
    // Index -1 selects the scene's own objects, and 0 upwards selects one template each. As made
    // is never passed to raise_created, nothing starts.
    build_objects(scene, -1, nullptr, made);
    for (std::size_t t = 0; t < scene.templates.size(); ++t) build_objects(scene, static_cast<int>(t), nullptr, made);
}

ObjectRef World::find(std::string_view name) const {
    // Depth first in tree order, skipping inactive branches.
    std::vector<ObjectId> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        Object* o = object(stack.back());
        stack.pop_back();
        if (!o || !o->active_self_) continue;
        if (o->name_ == name) return o->ref();
        // Pushed in reverse so that the first child is popped first: for children A and B, B goes
        // on the stack before A.
        stack.insert(stack.end(), o->children_.rbegin(), o->children_.rend());
    }
    // A miss is not a fault here: the reference has id 0 but still carries the name that was asked
    // for.
    return ObjectRef(0, std::string(name), *this);
}

// The object stays in the tree until end_of_frame. The flag keeps repeated calls from listing it
// twice.
void World::destroy_later(Object& o) {
    if (o.destroy_pending_) return;
    o.destroy_pending_ = true;
    pending_destroy_.push_back(o.id_);
}

void World::detach(Object& o) {
    auto& list = o.parent_ && object(o.parent_) ? object(o.parent_)->children_ : roots_;
    std::erase(list, o.id_);
    o.parent_ = 0;
}

void World::destroy_now(Object& o) {
    if (o.active()) raise_activation(o, false);
    // Copied because each child detaches itself from o.children_ as it goes.
    std::vector<ObjectId> children = o.children_;
    for (ObjectId c : children)
        if (Object* child = object(c)) destroy_now(*child);
    for (auto& c : o.components_) {
        scheduler_.forget(c->id_);
        // The id is dropped before the object is freed, so component() cannot hand out a dangling
        // pointer.
        components_.erase(c->id_);
    }
    for (auto* s : systems_) s->object_destroyed(o.id_);
    detach(o);
    // Frees the object with its components; o must not be used after this.
    objects_.erase(o.id_);
    ++structure_changes_;
}

void World::raise_activation(Object& root, bool on) {
    // The components whose activity changes: the subtree below `root` through active links.
    std::vector<std::uint64_t> ids;
    std::function<void(Object&)> walk = [&](Object& o) {
        for (auto& c : o.components_) ids.push_back(c->id_);
        for (ObjectId child : o.children_)
            if (Object* c = object(child); c && c->active_self_) walk(*c);
    };
    // The root is walked without testing its own flag, because set_active has already cleared it
    // when switching off.
    walk(root);
    for (auto id : ids) {
        Component* c = component(id);
        if (!c) continue;
        if (on) {
            // An earlier handler in this loop may have switched the object off again.
            if (!c->owner_->active()) continue;
            if (!c->created_) {
                c->created_ = true;
                guard_event(*c, "created", [c] { c->created(); });
            }
            guard_event(*c, "enabled", [c] { c->on_enabled(); });
        } else {
            // A component that was never created has had no enabled event, so it gets no disabled
            // one.
            if (!c->created_) continue;
            scheduler_.stop_sequences(id);
            guard_event(*c, "disabled", [c] { c->on_disabled(); });
        }
    }
}

void World::set_active(Object& o, bool on) {
    if (o.active_self_ == on) return;
    const bool was = o.active();
    o.active_self_ = on;
    ++tree_changes_;
    ++structure_changes_;
    // Events follow the effective state, not the object's own flag. Switching on a child of an
    // inactive parent changes the flag, but active() stays false and nothing is raised.
    if (o.active() != was) raise_activation(o, !was);
}

void World::set_parent(Object& child, Object* parent, bool keep_world) {
    // Climbs from the new parent to its root, which also catches an object made its own parent. It
    // throws before anything has changed.
    for (Object* p = parent; p; p = object(p->parent_))
        if (p == &child) throw Fault("\"" + child.name() + "\" cannot become a child of its own child");
    // Read while the old parent still applies, so that keep_world can put the object back in the
    // same place.
    const Vec3 world = child.position();
    const bool was = child.active();
    ++tree_changes_;
    ++structure_changes_;
    detach(child);
    if (parent) {
        child.parent_ = parent->id_;
        parent->children_.push_back(child.id_);
    } else {
        roots_.push_back(child.id_);
    }
    child.moved();
    if (keep_world) child.set_position(world);
    if (child.active() != was) raise_activation(child, !was);
}

void World::set_sibling_index(Object& o, int index) {
    auto& list = o.parent_ && object(o.parent_) ? object(o.parent_)->children_ : roots_;
    std::erase(list, o.id_);
    // Clamped after the removal, so the largest index means last. Moving A to 2 in A, B, C leaves
    // B, C and gives B, C, A; 99 ends the same way.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, o.id_);
    ++structure_changes_;
}

void World::keep_across_loads(Object& o) {
    // Only whole trees survive a load, so a kept child moves to the top of the tree.
    if (o.parent_) set_parent(o, nullptr, true);
    o.kept_ = true;
}

// ---- scenes --------------------------------------------------------------------------------

void World::request_load(std::string_view name) {
    int index = scenes_.index_of(name);
    if (index < 0) throw Fault("no scene named \"" + std::string(name) + "\" in the build list");
    // One slot only: a later request in the same frame replaces an earlier one.
    pending_load_ = index;
}

void World::request_load(int build_index) {
    if (build_index < 0 || build_index >= scenes_.count())
        throw Fault("scene index " + std::to_string(build_index) + " outside the build list of " + std::to_string(scenes_.count()));
    pending_load_ = build_index;
}

void World::load_now(int build_index) {
    Binding bound(*this);
    request_load(build_index);
    // request_load was called for its range check. Clearing the slot stops end_of_frame from
    // loading the scene again, and also drops a load requested earlier.
    pending_load_.reset();
    apply_load(build_index);
}

void World::build_kept_objects_of(int build_index) {
    Binding bound(*this);
    std::vector<Object*> made;
    build_objects(scenes_.scene(build_index), -1, nullptr, made);
    scene_names_.clear();
    std::vector<ObjectId> ids;
    for (Object* o : made) {
        ids.push_back(o->id_);
        for (auto& c : o->components_)
            if (c->type().keeps_its_object) keep_across_loads(*o);
    }
    // Runs after all the keeping is done, because a kept child has by then moved out to be a root
    // and no longer goes down with its former parent.
    for (ObjectId id : ids)
        if (Object* o = object(id); o && !o->parent_ && !o->kept_) destroy_now(*o);
    // Some pointers in made may now be dangling, so the list is rebuilt from the ids that still
    // resolve.
    made.clear();
    for (ObjectId id : ids)
        if (Object* o = object(id)) made.push_back(o);
    raise_created(made);
}

std::string World::current_name() const { return current_scene_ ? current_scene_->name : std::string(); }

void World::apply_load(int index) {
    std::vector<ObjectId> roots = roots_;
    for (ObjectId id : roots)
        if (Object* o = object(id); o && !o->kept_) destroy_now(*o);
    // Kept objects that are waiting to be destroyed stay on the list; ids that went with the old
    // scene are dropped.
    std::erase_if(pending_destroy_, [&](ObjectId id) { return !object(id); });
    // Templates taken under the previous count are refused by copy_template from here on.
    ++load_generation_;
    current_index_ = index;
    current_scene_ = &scenes_.scene(index);
    scene_names_.clear();
    // Kept objects hear of the load before the new scene is built, so one that leaves here is
    // never seen by the new scene's components nor drawn over it.
    std::vector<std::uint64_t> kept;
    for (ObjectId id : roots_)
        if (Object* o = object(id)) collect_components(*o, kept);
    for (auto id : kept)
        if (Component* c = component(id)) guard_event(*c, "scene_loading", [c] { c->scene_loading(); });
    std::vector<Object*> made;
    // made receives only the new objects, so kept ones are not started a second time.
    build_objects(*current_scene_, -1, nullptr, made);
    raise_created(made);
}

void World::raise_created(const std::vector<Object*>& made) {
    std::vector<std::uint64_t> ids;
    for (Object* o : made)
        for (auto& c : o->components_) ids.push_back(c->id_);
    // created for every component first, then enabled, as a scene comes in whole.
    for (auto id : ids) {
        Component* c = component(id);
        // Components on inactive objects are passed over here; raise_activation creates them when
        // their object first becomes active.
        if (!c || c->created_ || !c->owner_->active()) continue;
        c->created_ = true;
        guard_event(*c, "created", [c] { c->created(); });
    }
    for (auto id : ids) {
        Component* c = component(id);
        if (!c || !c->created_ || !c->owner_->active()) continue;
        guard_event(*c, "enabled", [c] { c->on_enabled(); });
    }
}

ObjectRef World::copy_template(const Template& t, const Vec3* world_point) {
    // A template id is an index into the current scene's list, so it is valid only for the load it
    // came from. With 3 templates, ids 0 to 2 pass and 3 faults.
    if (t.empty() || t.scene != load_generation_ || !current_scene_ || t.id >= static_cast<int>(current_scene_->templates.size()))
        throw Fault("missing template \"" + t.name + "\"");
    std::vector<Object*> made;
    build_objects(*current_scene_, t.id, world_point, made);
    // Components on active objects have had created and enabled by the time the caller gets the
    // reference.
    raise_created(made);
    return made.front()->ref();
}

}  // namespace fc::engine
