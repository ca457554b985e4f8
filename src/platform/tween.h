#pragma once
// Tweens: moves, scales and turns of scene objects over time, shakes, jumps, and the
// Animation component that scene data sets up and code plays and pauses.
//
//   tween::move_to(next, {.x = 2.42f}, {.seconds = 0.6f, .ease = Ease::easeInBounce});
//   tween::scale_to(find("P_Bg"), {1, 1, 1}, {.seconds = 0.5f, .delay = 0.5f, .ease = Ease::easeOutBack});
//   tween::jump_to(copy, {0, 0.29f, 0}, {.height = 0.4f, .seconds = 0.6f, .on_complete = {*this, "do_false"}});
//
// The rule for every kind: a tween takes its start value when it starts (in the tween step of
// the frame, after its delay), and starting stops any running tween of the same kind on the
// same object. A request identical to one already waiting or running on that object (the
// completion call aside) is dropped. Tweens run on game time and go on while their object is inactive; they end
// silently with their object.
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/component_table.h"
#include "platform/ease_kinds.h"

namespace fc {

namespace tween {

enum class Kind : int { move, scale, rotate, shake, jump };
enum class Space : int { world, local };  // of a move; scale and rotation are always local

// The axes of a target; an axis left out keeps its value: {.x = 2358} or {1, 1, 1}.
struct Axes {
    std::optional<float> x = std::nullopt, y = std::nullopt, z = std::nullopt;
    static Axes all(Vec3 v) { return {v.x, v.y, v.z}; }
    friend bool operator==(const Axes&, const Axes&) = default;
};

// What runs when a tween completes; a fault in it is logged and ends only that call.
struct Completion {
    std::uint64_t component = 0;  // operation on this component, when set
    ObjectRef object;             // or a message to every component of this object
    std::string operation;
    std::function<void()> callback;  // or this

    Completion() = default;
    Completion(const Component& c, std::string op) : component(c.component_id()), operation(std::move(op)) {}
    Completion(ObjectRef target, std::string op) : object(std::move(target)), operation(std::move(op)) {}
    template <class F>
    requires std::invocable<F&> &&(!std::same_as<std::decay_t<F>, Completion>)Completion(F f) : callback(std::move(f)) {}
    bool empty() const { return !callback && operation.empty(); }
};

struct Settings {
    float seconds = 1;  // duration
    float speed = 0;    // when above 0: duration = distance / speed, at the start
    float delay = 0;
    Ease ease = Ease::easeOutExpo;
    LoopKind loop = LoopKind::none;
    int loops = -1;              // runs of a looping tween, each way of a ping-pong counts one; -1 = no end
    Space space = Space::world;  // moves only
    Completion on_complete{};
};

struct Jump {
    float height = 1;  // top of each hop above the straight path, in local units
    int jumps = 1;
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::easeOutExpo;
    Completion on_complete{};
};

// Each raises Fault when the object is gone. The *_from ones put the object at the value
// when the tween starts and bring it back to where it stood; *_by adds to the start value.
void move_to(const ObjectRef& object, Axes to, Settings s = {});
void move_from(const ObjectRef& object, Axes from, Settings s = {});
void move_by(const ObjectRef& object, Axes by, Settings s = {});
void scale_to(const ObjectRef& object, Axes to, Settings s = {});
void scale_from(const ObjectRef& object, Axes from, Settings s = {});
void scale_by(const ObjectRef& object, Axes by, Settings s = {});
void rotate_to(const ObjectRef& object, Axes to, Settings s = {});  // local angles in degrees
void rotate_from(const ObjectRef& object, Axes from, Settings s = {});
void rotate_by(const ObjectRef& object, Axes by, Settings s = {});

// Shakes the local scale by up to `amplitude` per axis, dying down along s.ease; ends at the
// scale it had when the shake started. Loop and speed settings are not used.
void shake_scale(const ObjectRef& object, Vec3 amplitude, Settings s = {});

// One smoothing step of the local scale toward `target`, now, by this frame's time; called
// every frame it settles on the target (snapped once within 1e-3).
void scale_update(const ObjectRef& object, Axes target, float seconds = 0.1f);

// Hops along the local position to `local_point`, landing exactly on it.
void jump_to(const ObjectRef& object, Vec3 local_point, Jump j = {});

void stop_all(const ObjectRef& object);               // waiting and running; no completion calls
int count(const ObjectRef& object);                   // tweens waiting or running on it; 0 when gone
bool is_running(const ObjectRef& object, Kind kind);  // one of that kind is waiting or running

}  // namespace tween

// What an Animation plays. The looping clips move around where the object stands when it
// plays: bob moves by amplitude * sin, sway turns by amplitude * sin (degrees), pulse grows
// the scale by up to amplitude and back, spin turns amplitude degrees every period.
// The one-way clips run once, over `period` seconds along `ease`, from the value the target
// has when the animation first plays to `to`: fill_to the fill of the target's UIImage (to.x),
// scale_to the target's local scale.
enum class AnimationClip : int { bob = 0, spin = 1, pulse = 2, sway = 3, fill_to = 4, scale_to = 5 };
std::span<const std::string_view> enum_names(AnimationClip);

// An animation set up in scene data. A looping clip adds its motion to whatever else moves
// the object; a one-way clip sets the value. It advances in the tween step while playing and
// its object is active, and a pause keeps its place so that play() goes on from there. A
// one-way clip that arrives sends `end_message` to `end_target` once (a drink that is empty).
class Animation : public Component {
public:
    AnimationClip clip = AnimationClip::bob;
    Vec3 amplitude{0, 0.1f, 0};
    float period = 1;  // seconds per cycle, or of the whole one-way clip
    bool play_on_start = true;
    ObjectRef target;  // what a one-way clip changes; empty: its own object
    Vec3 to{};
    Ease ease = Ease::linear;
    ObjectRef end_target;  // may be empty: nothing is sent
    std::string end_message;

    void play();  // NOTE: raises Fault when no tween step runs
    void pause();
    bool is_playing() const { return playing_; }
    bool arrived() const { return arrived_; }
    float clock() const { return time_; }  // seconds played so far

    void first_frame() override;
    void advance(float seconds);  // called by the tween step

    static void describe(Table<Animation>& t) {
        t.field("clip", &Animation::clip)
            .field("amplitude", &Animation::amplitude)
            .field("period", &Animation::period)
            .field("play_on_start", &Animation::play_on_start)
            .field("target", &Animation::target)
            .field("to", &Animation::to)
            .field("ease", &Animation::ease)
            .field("end_target", &Animation::end_target)
            .field("end_message", &Animation::end_message)
            .op("Play", &Animation::play)
            .op("Pause", &Animation::pause);
    }

private:
    void advance_one_way(float before);

    bool playing_ = false;
    bool arrived_ = false;
    bool has_start_ = false;
    Vec3 start_{};  // the target's value when the one-way clip began
    float time_ = 0;
};

}  // namespace fc
