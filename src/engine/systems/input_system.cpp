/*
 * Collects raw pointer and back-key events as they arrive and replays them in order once per
 * input_phase, updating the state the game reads and calling the objects concerned. A press is
 * hit-tested once; the object found is remembered by id and gets the drags and the release,
 * wherever the pointer has gone since. Input meant for an older picture is filtered in two places:
 * queue() drops events made too early, and scene_shown() ends what is still held. Hit testing and
 * the coordinate conversions share the main camera and the screen size.
 */
#include "engine/systems/input_system.h"

#include <array>
#include <cmath>

#include "engine/device_api/draw_collector.h"

namespace fc::engine {

void InputSystem::queue(Event e) {
    // A release is never dropped: it ends its press wherever that began (or finds none to end).
    const bool ends = e.kind == Event::Up || e.kind == Event::BackUp;
    // A dropped event reaches neither the observer nor the queue.
    if (!ends && made_too_early(e.made)) return;
    if (observer_) observer_(e);
    queue_.push_back(e);
}

void InputSystem::pointer_down(Vec2 s, std::uint32_t made) { queue({Event::Down, s, made}); }
void InputSystem::pointer_move(Vec2 s, std::uint32_t made) { queue({Event::Move, s, made}); }
// Carries the last applied position, which may lag behind moves still queued; input_phase doesn't
// read the position of a release.
void InputSystem::pointer_up(std::uint32_t made) { queue({Event::Up, pointer_, made}); }
void InputSystem::back_key(bool down, std::uint32_t made) { queue({down ? Event::BackDown : Event::BackUp, {}, made}); }

void InputSystem::screen_caught_up(std::uint32_t moment) {
    // Never earlier than a moment already given (a held frame soon after a new scene showed).
    if (moment && (!caught_up_ || static_cast<std::int32_t>(moment - caught_up_) > 0)) caught_up_ = moment;
}

// A zero on either side means there is nothing to compare, so the event counts as in time. Across
// a wrap, made = 5 against caught_up_ = 0xFFFFFFF0 differs by +21 and is rightly later.
bool InputSystem::made_too_early(std::uint32_t made) const {
    // NOTE: the device's clock wraps after 49 days; the difference does not.
    return made && caught_up_ && static_cast<std::int32_t>(made - caught_up_) < 0;
}

void InputSystem::scene_shown() {
    // Held now, it began on the old scene: the new one never sees it held, and its release
    // finds nothing to end.
    if (held_) touches_.clear();
    held_ = false;
    // Forgotten without a pointer_up call, so the old scene's object is not told of a release.
    pressed_ = 0;
    back_held_ = back_pressed_ = back_released_ = false;
}

// Waits for the next input_phase; a second call before then replaces the first list.
void InputSystem::set_touches(std::vector<Touch> touches) { device_touches_ = std::move(touches); }

void InputSystem::object_destroyed(ObjectId id) {
    if (pressed_ == id) pressed_ = 0;
}

void InputSystem::deliver(ObjectId target, void (Component::*event)()) {
    Object* o = world_.object(target);
    if (!o || !o->active()) return;
    // Handlers may add or destroy components, so the ids are copied first and each is looked up
    // again before its call; one that has gone is skipped.
    std::vector<std::uint64_t> ids;
    for (auto& c : o->components()) ids.push_back(c->component_id());
    for (auto id : ids)
        if (Component* c = world_.component(id)) world_.guard_event(*c, "pointer event", [&] { (c->*event)(); });
}

void InputSystem::input_phase() {
    back_pressed_ = back_released_ = false;
    // Finished touches are seen for one frame with phase Ended, then go.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : touches_) t.phase = TouchPhase::Stationary;

    // Taking the whole queue first means that events queued by a handler wait for the next frame
    // and can't disturb this loop.
    std::vector<Event> events;
    events.swap(queue_);
    for (const Event& e : events) {
        switch (e.kind) {
            case Event::Down: {
                pointer_ = e.at;
                held_ = true;
                touches_ = {Touch{0, e.at, TouchPhase::Began}};
                // The letterbox bars show nothing, so a press there reaches nothing either:
                // controls waiting off screen must not be pressed from outside the picture.
                const Vec2 size = screen_size();
                const bool on_picture = e.at.x >= 0 && e.at.y >= 0 && e.at.x <= size.x && e.at.y <= size.y;
                Object* target = on_picture ? hit(e.at) : nullptr;
                pressed_ = target ? target->id() : 0;
                if (pressed_) deliver(pressed_, &Component::pointer_down);
                break;
            }
            case Event::Move:
                pointer_ = e.at;
                if (held_) {
                    // A touch that began this frame keeps Began even if it also moved, or the game
                    // would miss its start; its position is updated all the same.
                    for (auto& t : touches_)
                        if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
                    for (auto& t : touches_) t.position = e.at;
                    if (pressed_) deliver(pressed_, &Component::pointer_drag);
                }
                break;
            case Event::Up:
                // Happens when the press was dropped as too early or was ended by scene_shown.
                if (!held_) break;
                held_ = false;
                for (auto& t : touches_) t.phase = TouchPhase::Ended;
                // pressed_ is cleared before the handlers run, so the press is already over while
                // they do.
                if (pressed_) deliver(std::exchange(pressed_, 0), &Component::pointer_up);
                break;
            case Event::BackDown:
                // Repeated downs while the key is held don't count as new presses. A down and an
                // up in one frame set both flags.
                if (!back_held_) back_pressed_ = true;
                back_held_ = true;
                break;
            case Event::BackUp:
                if (back_held_) back_released_ = true;
                back_held_ = false;
                break;
        }
    }
    // The device's own touches replace those made from the pointer, so this must follow the event
    // loop.
    if (device_touches_) {
        touches_ = std::move(*device_touches_);
        device_touches_.reset();
    }
    // A destroyed modal root would otherwise block the pointer forever. Touches are cleared last
    // so that the device's are hidden too.
    if (modal_ && !world_.object(modal_)) modal_ = 0;
    if (modal_) touches_.clear();
}

// Compares only the topmost ancestor, so the modal layer must be an object without a parent.
bool InputSystem::under_modal_layer(const Object& o) const {
    const Object* top = &o;
    while (Object* p = top->parent().get()) top = p;
    return top->id() == modal_;
}

Vec2 InputSystem::screen_size() const {
    return {static_cast<float>(world_.services().device().screen_width()), static_cast<float>(world_.services().device().screen_height())};
}

const Camera* InputSystem::main_camera() const {
    const Camera* found = nullptr;
    world_.for_each_active_in_tree_order([&](Object& o) {
        // The first main camera in tree order wins; the rest of the walk does nothing.
        if (found) return;
        if (auto* c = first_with_role<Camera>(o, DrawRole::camera); c && c->main) found = c;
    });
    return found;
}

Vec3 InputSystem::screen_to_world(Vec2 s) const {
    const Camera* cam = main_camera();
    const Vec3 at = cam ? cam->self().position() : Vec3{};
    const float half = cam ? cam->size : 5.0f;
    const Vec2 size = screen_size();
    // World units per pixel: size is half the visible height, so a 1000-pixel screen with size 5
    // gives 0.01, and 100 pixels right of centre is 1 unit. Without a main camera, the origin and
    // 5 are used.
    const float unit = 2 * half / size.y;
    return {at.x + (s.x - size.x / 2) * unit, at.y + (s.y - size.y / 2) * unit, 0};
}

Vec2 InputSystem::world_to_screen(Vec3 w) const {
    const Camera* cam = main_camera();
    const Vec3 at = cam ? cam->self().position() : Vec3{};
    const float half = cam ? cam->size : 5.0f;
    const Vec2 size = screen_size();
    const float px = size.y / (2 * half);
    return {size.x / 2 + (w.x - at.x) * px, size.y / 2 + (w.y - at.y) * px};
}

const Canvas* InputSystem::screen_canvas_of(const Object& o) const { return engine::screen_canvas_of(o); }

Vec2 InputSystem::object_screen_point(const Object& o) const {
    Vec3 centre = o.position();
    if (auto* c = o.get<Collider2D>()) centre = c->centre();
    if (const Canvas* canvas = screen_canvas_of(o)) {
        const Vec2 size = screen_size();
        // Undoes the scaling in hit(): on a canvas 800 wide and a screen 1600 wide, x = 100 shows
        // at pixel 200.
        return {centre.x * size.x / canvas->width, centre.y * size.y / canvas->height};
    }
    return world_to_screen(centre);
}

Object* InputSystem::hit(Vec2 s) const {
    Object* best = nullptr;
    bool best_on_canvas = false;
    const Vec2 size = screen_size();
    const Vec3 world_point = screen_to_world(s);
    world_.for_each_active_in_tree_order([&](Object& o) {
        Vec3 centre;
        Vec2 half;
        // An enabled Collider2D takes precedence; a missing or disabled one leaves the choice to
        // the BoxCollider.
        if (auto* c = o.get<Collider2D>(); c && c->enabled) {
            centre = c->centre();
            half = c->extents();
        } else if (auto* b = o.get<BoxCollider>(); b && b->enabled) {
            const Vec3 sc = o.world_scale();
            centre = o.position() + Vec3{b->offset.x * sc.x, b->offset.y * sc.y, 0};
            // abs keeps mirrored objects hittable: size 2 at scale -1.5 gives a half width of 1.5.
            half = {std::abs(b->size.x * sc.x) / 2, std::abs(b->size.y * sc.y) / 2};
        } else {
            return;
        }
        // A collider scaled to nothing, such as a button on a closed panel, takes no taps.
        if (half.x <= 0 || half.y <= 0) return;
        if (modal_ && !under_modal_layer(o)) return;
        Vec2 p{world_point.x, world_point.y};
        const Canvas* canvas = screen_canvas_of(o);
        // Objects on a screen canvas are tested in canvas units, the others in world units.
        if (canvas) p = {s.x * canvas->width / size.x, s.y * canvas->height / size.y};
        if (std::abs(p.x - centre.x) > half.x || std::abs(p.y - centre.y) > half.y) return;
        // Later matches replace earlier ones, except that a world object never replaces one on a
        // canvas.
        if (best_on_canvas && !canvas) return;
        best = &o;
        best_on_canvas = canvas != nullptr;
    });
    return best;
}

}  // namespace fc::engine
