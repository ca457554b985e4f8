#pragma once
// Ease curves and loop kinds of tweens, as scene data names them.
#include <span>
#include <string_view>

namespace fc {

// Scene files refer to these by name, and the loader maps names to values by
// position, so keep the order and spelling stable; append new curves at the end.
enum class Ease : int {
    linear = 0,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    spring,
    punch,
};

enum class LoopKind : int { none = 0, loop = 1, pingPong = 2 };

// The value names, for scene files and dumps.
std::span<const std::string_view> enum_names(Ease);
std::span<const std::string_view> enum_names(LoopKind);

}  // namespace fc
