/*
 * Turns scene data into tweens: each PlayTween() packs its end value and the shared timing, then
 * picks the "to" or "from" call by toTransform. Move and scale pass only x and y, while rotate
 * passes all three axes.
 */
#include "ui/splash_helpers.h"

#include "platform/tween.h"

namespace fc {

std::span<const std::string_view> enum_names(MoveToTransform) {
    // Order matters: a name's place is its enum value, so entry 1, "MoveFrom", must stay MoveFrom
    // = 1.
    static constexpr std::array<std::string_view, 2> names{"MoveTo", "MoveFrom"};
    return names;
}
std::span<const std::string_view> enum_names(RotateToTransform) {
    static constexpr std::array<std::string_view, 2> names{"RotateTo", "RotateFrom"};
    return names;
}
std::span<const std::string_view> enum_names(ScaleToTransform) {
    static constexpr std::array<std::string_view, 2> names{"ScaleTo", "ScaleFrom"};
    return names;
}

static tween::Settings settings_of(float time, float delay, Ease ease, LoopKind loop) {
    // The one place where fields become tween settings, so a change here reaches all three
    // components.
    return {.seconds = time, .delay = delay, .ease = ease, .loop = loop, .space = tween::Space::world};
}

void MoveHelperSplash::first_frame() {
    if (!playOnce) PlayTween();
}

void MoveHelperSplash::every_frame() {
    if (playTweenForOnce) playTweenForOnce = false;
}

void MoveHelperSplash::PlayTween() {
    // The empty third axis keeps z out of the tween, so EndPoint.z has no effect and the object
    // keeps its depth.
    const tween::Axes end{EndPoint.x, EndPoint.y, {}};
    const auto s = settings_of(time, delay, EaseType, loopType);
    if (toTransform == ToTransform::MoveFrom)
        tween::move_from(object(), end, s);
    else
        tween::move_to(object(), end, s);
}

void RotateHelperSplash::PlayTween() {
    const auto end = tween::Axes::all(EndingRotation);
    const auto s = settings_of(time, delay, EaseType, loopType);
    if (toTransform == ToTransform::RotateFrom)
        tween::rotate_from(object(), end, s);
    else
        tween::rotate_to(object(), end, s);
}

void ScaleHelperSplash::PlayTween() {
    const tween::Axes end{EndPoint.x, EndPoint.y, {}};
    const auto s = settings_of(time, delay, EaseType, loopType);
    if (toTransform == ToTransform::ScaleFrom)
        tween::scale_from(object(), end, s);
    else
        tween::scale_to(object(), end, s);
}

}  // namespace fc
