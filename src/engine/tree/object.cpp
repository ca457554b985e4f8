// Scene objects: names, activity, the tree and transforms.
#include <cxxabi.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <numbers>

#include "engine/tree/world.h"

namespace fc {

using engine::World;

World& engine::world_of(const Object& object) { return object.world_; }

std::string type_name_of(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free as the deleter. If it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && plain ? plain.get() : type.name();
    // The game's own namespaces say nothing to the reader of a log line.
    std::string out;
    for (std::size_t i = 0; i < name.size();) {
        // "fc::" is dropped only at the start of a word, so a name that merely ends in those
        // letters, such as "abcfc::X", stays whole. Template arguments are cleaned too:
        // "fc::List<fc::Vec3>" becomes "List<Vec3>", while "fc::engine::Registry" keeps
        // "engine::".
        const bool word_starts = i == 0 || !(std::isalnum(static_cast<unsigned char>(name[i - 1])) || name[i - 1] == '_');
        if (word_starts && name.compare(i, 4, "fc::") == 0)
            i += 4;
        else if (name.compare(i, 23, "(anonymous namespace)::") == 0)
            i += 23;
        else
            out += name[i++];
    }
    return out;
}

Object::Object(World& world, ObjectId id, std::string name) : world_(world), id_(id), name_(std::move(name)) {}
Object::~Object() = default;

void Object::set_name(std::string name) { name_ = std::move(name); }

bool Object::active() const {
    // One switched-off ancestor is enough to make the object inactive, whatever its own flag says.
    // The walk goes by id and ends at the first parent that no longer resolves, as it would at a
    // root.
    for (const Object* o = this; o; o = o->parent_ ? world_.object(o->parent_) : nullptr)
        if (!o->active_self_) return false;
    return true;
}

void Object::set_active(bool on) { world_.set_active(*this, on); }

ObjectRef Object::parent() const {
    if (Object* p = world_.object(parent_)) return p->ref();
    return {};
}

void Object::set_parent(const ObjectRef& parent, bool keep_world) { world_.set_parent(*this, parent.get(), keep_world); }

ObjectRef Object::child(int index) const {
    // Tested while the index is still signed, before the cast below would turn -1 into a huge
    // number.
    if (index < 0 || index >= child_count())
        throw Fault("child " + std::to_string(index) + " of \"" + name_ + "\", which has " + std::to_string(child_count()));
    // A child id that no longer resolves gives an empty reference, not a Fault.
    if (Object* c = world_.object(children_[static_cast<std::size_t>(index)])) return c->ref();
    return {};
}

int Object::sibling_index() const {
    // Objects without a parent are ordered among the world's roots.
    const auto& list = parent_ ? world_.object(parent_)->children_ : world_.roots();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == id_) return static_cast<int>(i);
    return 0;
}

void Object::set_sibling_index(int index) { world_.set_sibling_index(*this, index); }
void Object::set_last_sibling() { world_.set_sibling_index(*this, 1 << 30); }

static constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

// Bit for bit: unchanged values leave the marks alone, and -0 or a NaN written over itself too.
static bool same_bits(const Vec3& a, const Vec3& b) { return std::memcmp(&a, &b, sizeof(Vec3)) == 0; }

void Object::set_local_position(Vec3 p) {
    if (same_bits(p, local_position_)) return;
    local_position_ = p;
    moved();
}

void Object::set_scale(Vec3 s) {
    if (same_bits(s, scale_)) return;
    scale_ = s;
    moved();
}

void Object::set_rotation(Vec3 r) {
    if (same_bits(r, rotation_)) return;
    rotation_ = r;
    moved();
}

void Object::moved() {
    // Stopping here is right because a stale object has only stale descendants: working out a
    // child first works out its parent, so a fresh object never sits below a stale one. It also
    // keeps repeated moves in one frame cheap. Code that clears the mark in another way would
    // break this and leave children with old positions.
    if (world_stale_) return;
    world_stale_ = true;
    for (ObjectId child : children_)
        if (Object* c = world_.object(child)) c->moved();
}

// Fills the cached world values behind position(), world_scale() and world_rotation_z(), which
// call it only when the mark is set.
void Object::work_out_world() const {
    Object* p = world_.object(parent_);
    if (!p) {
        world_position_ = local_position_;
        world_scale_ = scale_;
        world_rotation_z_ = rotation_.z;
        world_stale_ = false;
        return;
    }
    // Scale and turn gather from this object up, in that order: floats do not regroup, so
    // the parent's own totals cannot stand in for them.
    Vec3 s = scale_;
    float r = rotation_.z;
    for (Object* q = p; q; q = world_.object(q->parent_)) {
        s = {s.x * q->scale_.x, s.y * q->scale_.y, s.z * q->scale_.z};
        r += q->rotation_.z;
    }
    world_scale_ = s;
    world_rotation_z_ = r;
    // These getters work out the parent first if it is stale, and so on up to the root.
    const Vec3 origin = p->position();
    const Vec3 ps = p->world_scale();
    const float turn = p->world_rotation_z() * kRadians;
    const float x = local_position_.x * ps.x, y = local_position_.y * ps.y;
    // The local offset is scaled by the parent, turned about z, then added to the parent's
    // position. With a parent at (10, 0), scale 2 and a turn of 90 degrees, local (1, 0) is scaled
    // to (2, 0), turned to (0, 2) and lands at (10, 2).
    world_position_ = {origin.x + x * std::cos(turn) - y * std::sin(turn), origin.y + x * std::sin(turn) + y * std::cos(turn),
                       origin.z + local_position_.z * ps.z};
    world_stale_ = false;
}

Vec3 Object::world_scale() const {
    if (world_stale_) work_out_world();
    return world_scale_;
}

float Object::world_rotation_z() const {
    if (world_stale_) work_out_world();
    return world_rotation_z_;
}

Vec3 Object::position() const {
    if (world_stale_) work_out_world();
    return world_position_;
}

void Object::set_position(Vec3 world) {
    Object* p = world_.object(parent_);
    if (!p) {
        set_local_position(world);
        return;
    }
    // The steps of work_out_world() undone in reverse: take off the parent's position, turn back,
    // divide by its scale. For the same parent at (10, 0), scale 2 and 90 degrees, world (10, 2)
    // gives the offset (0, 2), turned back to (2, 0) and divided to local (1, 0).
    const Vec3 origin = p->position();
    const Vec3 s = p->world_scale();
    const float r = -p->world_rotation_z() * kRadians;
    const float dx = world.x - origin.x, dy = world.y - origin.y;
    const float x = dx * std::cos(r) - dy * std::sin(r), y = dx * std::sin(r) + dy * std::cos(r);
    // A parent scaled to 0 on an axis puts every local value at the same place, so 0 is stored
    // there instead of an infinity or NaN.
    auto divide = [](float v, float by) { return by != 0 ? v / by : 0.0f; };
    set_local_position({divide(x, s.x), divide(y, s.y), divide(world.z - origin.z, s.z)});
}

Component* Object::get(std::string_view type_name) const {
    // The first component with exactly this name wins when there are several.
    for (auto& c : components_)
        if (c->type_name() == type_name) return c.get();
    return nullptr;
}

void Object::send(std::string_view operation) { world_.send(*this, operation, std::nullopt); }
void Object::send(std::string_view operation, int argument) { world_.send(*this, operation, argument); }
void Object::keep_across_loads() { world_.keep_across_loads(*this); }
void Object::destroy() { world_.destroy_later(*this); }

// Keeps the world's serial number rather than a pointer, so get() can ask whether that world still
// exists.
ObjectRef::ObjectRef(ObjectId id, std::string what, const World& world) : id_(id), what_(std::move(what)), world_(world.serial()) {}

Object* ObjectRef::get() const {
    if (!id_) return nullptr;
    // A reference made without a world looks in the one bound at the time of the call, so it can
    // resolve differently, or to null, at another moment.
    World* w = world_ ? World::alive(world_) : engine::Binding::get();
    return w ? w->object(id_) : nullptr;
}

Object* ObjectRef::operator->() const {
    if (Object* o = get()) return o;
    // Using an empty or dead reference raises a Fault that names the object if a name was given;
    // callers that expect absence test get() instead.
    throw Fault(what_.empty() ? std::string("missing object (no object was set)") : "missing object \"" + what_ + "\"");
}

ObjectRef Component::object() const { return owner_->ref(); }
std::string_view Component::type_name() const { return type_ ? std::string_view(type_->name) : std::string_view("?"); }

void Component::start(Sequence sequence) {
    World& w = engine::world_of(*owner_);
    // Activity counts the ancestors too, so a switched-off parent also stops the start. This is
    // logged, not thrown, and the caller carries on.
    if (!owner_->active()) {
        w.services().log().add(engine::LogLevel::error,
                               std::string(type_name()) + ": a sequence cannot start on inactive \"" + owner_->name() + "\"");
        return;
    }
    // The sequence is filed under the component's id, the same id stop_sequences() uses to end it.
    // The text names the component type and its object.
    w.scheduler().start(id_, std::string(type_name()) + " sequence on \"" + owner_->name() + "\"", std::move(sequence));
}

void Component::start(std::string_view name) { engine::world_of(*owner_).start_sequence(*this, name, std::nullopt); }
void Component::start(std::string_view name, int argument) { engine::world_of(*owner_).start_sequence(*this, name, argument); }
void Component::call_later(std::string_view operation, float seconds) {
    engine::world_of(*owner_).scheduler().call_later(id_, std::string(operation), seconds);
}
void Component::stop_sequences() { engine::world_of(*owner_).scheduler().stop_sequences(id_); }

void Sequence::promise_type::unhandled_exception() noexcept {
    // Sequences resume only inside the frame of their world, which is bound then.
    World* w = engine::Binding::get();
    try {
        // Rethrows the exception in flight so that the handlers below can sort it by type. Each of
        // them ends here, so a fault in a sequence is not passed on to the code that resumed it.
        throw;
    } catch (const std::exception& e) {
        if (w) w->report_fault(e.what());
    } catch (...) {
        if (w) w->report_fault("unknown fault");
    }
}

}  // namespace fc
