#pragma once
// The tween step of the frame (step 5): moves the running tweens, starts those whose delay is
// over, runs the completion calls of those that finished, then advances the animations.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/tree/world.h"
#include "platform/tween.h"

namespace fc::engine {

enum class TweenTarget : int { to, from, by };

// A request as made; two equal requests on one object are the same tween.
struct TweenRequest {
    tween::Kind kind = tween::Kind::move;
    TweenTarget target = TweenTarget::to;
    tween::Axes value;  // move, scale, rotate, jump point
    Vec3 amplitude{};   // shake
    float seconds = 1, speed = 0, delay = 0;
    Ease ease = Ease::easeOutExpo;
    LoopKind loop = LoopKind::none;
    int loops = -1;
    tween::Space space = tween::Space::world;
    float height = 0;  // jump
    int jumps = 1;
    friend bool operator==(const TweenRequest&, const TweenRequest&) = default;
};

class TweenSystem : public System {
public:
    explicit TweenSystem(World& world) : world_(world) {}
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // False when an identical request is already waiting or running on that object.
    bool request(ObjectId object, const TweenRequest& r, tween::Completion done);
    void stop_all(ObjectId object);
    int count(ObjectId object) const;
    bool is_running(ObjectId object, tween::Kind kind) const;
    int live() const { return static_cast<int>(tweens_.size()); }
    void watch(const Animation& a);  // advanced from now on until its component goes

    void advance(float frame_time) override;
    void object_destroyed(ObjectId id) override;

private:
    struct Tween {
        ObjectId object;
        TweenRequest request;
        tween::Completion done;
        double born;  // game time of the request
        bool started = false;
        bool over = false;
        double duration = 0;
        double legs = 1;             // runs before it ends; infinity for no end
        Vec3 from{}, to{};           // start and end values on the given axes
        std::optional<Vec3> rest{};  // a from-tween: where the object stood when asked
        Vec3 placed{};               // and the from-value it was put at then
    };
    void start(Tween& t, Object& o);
    bool apply(Tween& t, Object& o, double now);  // true when it has finished
    void stop(Tween& t, Object* o);
    void complete(const Tween& t);

    World& world_;
    std::vector<Tween> tweens_;  // in request order
    std::vector<std::uint64_t> animations_;
};

}  // namespace fc::engine
