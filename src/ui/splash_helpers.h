#pragma once
// Three components that let scene data animate an object with no code of its own: on their
// first frame each plays one tween of its object to, or from, an end value.
#include <array>
#include <span>
#include <string_view>

#include "platform/component_table.h"
#include "platform/ease_kinds.h"
#include "platform/run_record.h"

namespace fc {

enum class MoveToTransform : int { MoveTo = 0, MoveFrom = 1 };
enum class RotateToTransform : int { RotateTo = 0, RotateFrom = 1 };
enum class ScaleToTransform : int { ScaleTo = 0, ScaleFrom = 1 };
std::span<const std::string_view> enum_names(MoveToTransform);
std::span<const std::string_view> enum_names(RotateToTransform);
std::span<const std::string_view> enum_names(ScaleToTransform);

// The fields the three share, registered in their order; `end` is EndPoint or EndingRotation.
template <class T>
void describe_splash_tween(Table<T>& t, const char* end_name, Vec3 T::*end) {
    t.field("EaseType", &T::EaseType)
        .field("loopType", &T::loopType)
        .field("toTransform", &T::toTransform)
        .field(end_name, end)
        .field("time", &T::time)
        .field("delay", &T::delay)
        .op("PlayTween", &T::PlayTween);
}

// Moves the world position (x and y) to or from EndPoint.
struct MoveHelperSplashFields {
    bool playTweenForOnce = true;
};

class MoveHelperSplash : public Component {
public:
    using ToTransform = MoveToTransform;
    Ease EaseType = Ease::linear;
    LoopKind loopType = LoopKind::none;
    ToTransform toTransform = ToTransform::MoveTo;
    Vec3 EndPoint{};
    float time = 1;
    float delay = 0;
    bool playOnce = false;  // set: the object stays where it is
    // True when the run starts; cleared by the first every frame.
    static constexpr run::Field<&MoveHelperSplashFields::playTweenForOnce> playTweenForOnce{};

    void first_frame() override;
    void every_frame() override;
    void PlayTween();

    static void describe(Table<MoveHelperSplash>& t) {
        describe_splash_tween(t, "EndPoint", &MoveHelperSplash::EndPoint);
        t.field("playOnce", &MoveHelperSplash::playOnce);
    }
};

// Turns the local angles (x, y and z, degrees) to or from EndingRotation.
class RotateHelperSplash : public Component {
public:
    using ToTransform = RotateToTransform;
    Ease EaseType = Ease::linear;
    LoopKind loopType = LoopKind::none;
    ToTransform toTransform = ToTransform::RotateTo;
    Vec3 EndingRotation{};
    float time = 1;
    float delay = 0;

    void first_frame() override { PlayTween(); }
    void PlayTween();

    static void describe(Table<RotateHelperSplash>& t) { describe_splash_tween(t, "EndingRotation", &RotateHelperSplash::EndingRotation); }
};

// Scales the local scale (x and y) to or from EndPoint.
class ScaleHelperSplash : public Component {
public:
    using ToTransform = ScaleToTransform;
    Ease EaseType = Ease::linear;
    LoopKind loopType = LoopKind::none;
    ToTransform toTransform = ToTransform::ScaleTo;
    Vec3 EndPoint{};
    float time = 1;
    float delay = 0;

    void first_frame() override { PlayTween(); }
    void PlayTween();

    static void describe(Table<ScaleHelperSplash>& t) { describe_splash_tween(t, "EndPoint", &ScaleHelperSplash::EndPoint); }
};

}  // namespace fc
