#pragma once
// Three components that let scene data animate an object with no code of its own: on their
// first frame each plays one tween of its object to, or from, an end value.
#include <array>
#include <span>
#include <string_view>

#include "platform/component_table.h"
#include "platform/ease_kinds.h"

namespace fc {

enum class MoveToTransform : int { MoveTo = 0, MoveFrom = 1 };
enum class RotateToTransform : int { RotateTo = 0, RotateFrom = 1 };
enum class ScaleToTransform : int { ScaleTo = 0, ScaleFrom = 1 };
std::span<const std::string_view> enum_names(MoveToTransform);
std::span<const std::string_view> enum_names(RotateToTransform);
std::span<const std::string_view> enum_names(ScaleToTransform);

// Moves the world position (x and y) to or from EndPoint.
class MoveHelperSplash : public Component {
public:
    using ToTransform = MoveToTransform;
    Ease EaseType = Ease::linear;
    LoopKind loopType = LoopKind::none;
    ToTransform toTransform = ToTransform::MoveTo;
    Vec3 EndPoint{};
    float time = 1;
    float delay = 0;
    bool playOnce = false;            // set: the object stays where it is
    static bool playTweenForOnce;     // true when the program starts; cleared by the first every frame

    void first_frame() override;
    void every_frame() override;
    void PlayTween();

    static void describe(Table<MoveHelperSplash>& t) {
        t.field("EaseType", &MoveHelperSplash::EaseType)
            .field("loopType", &MoveHelperSplash::loopType)
            .field("toTransform", &MoveHelperSplash::toTransform)
            .field("EndPoint", &MoveHelperSplash::EndPoint)
            .field("time", &MoveHelperSplash::time)
            .field("delay", &MoveHelperSplash::delay)
            .field("playOnce", &MoveHelperSplash::playOnce)
            .op("PlayTween", &MoveHelperSplash::PlayTween);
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

    static void describe(Table<RotateHelperSplash>& t) {
        t.field("EaseType", &RotateHelperSplash::EaseType)
            .field("loopType", &RotateHelperSplash::loopType)
            .field("toTransform", &RotateHelperSplash::toTransform)
            .field("EndingRotation", &RotateHelperSplash::EndingRotation)
            .field("time", &RotateHelperSplash::time)
            .field("delay", &RotateHelperSplash::delay)
            .op("PlayTween", &RotateHelperSplash::PlayTween);
    }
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

    static void describe(Table<ScaleHelperSplash>& t) {
        t.field("EaseType", &ScaleHelperSplash::EaseType)
            .field("loopType", &ScaleHelperSplash::loopType)
            .field("toTransform", &ScaleHelperSplash::toTransform)
            .field("EndPoint", &ScaleHelperSplash::EndPoint)
            .field("time", &ScaleHelperSplash::time)
            .field("delay", &ScaleHelperSplash::delay)
            .op("PlayTween", &ScaleHelperSplash::PlayTween);
    }
};

}  // namespace fc
