/*
 * Turns linear progress into eased progress and translates easing and loop names to enum values
 * and back. ease_value clamps t and passes it to eased(), which picks the formula, so the curve
 * helpers can rely on 0..1. Both kinds of name live in constexpr tables whose order is checked at
 * compile time: parsing scans the rows, printing indexes them, and the plain name lists are
 * derived from them. There is no mutable state, so no call depends on an earlier one.
 */
#include "engine/systems/ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace fc::engine {
namespace {

template <typename E>
struct NameEntry {
    // Views a string literal, so every view handed out from the tables stays valid for the whole
    // run.
    std::string_view name;
    E value;
};

// The single source of truth for names. Rows must stay in enum order: ease_name
// indexes by value and ease_names exposes the names in this order.
constexpr std::array<NameEntry<Ease>, ease_count> kEaseTable{{
    {"linear", Ease::linear},
    {"easeInQuad", Ease::easeInQuad},
    {"easeOutQuad", Ease::easeOutQuad},
    {"easeInOutQuad", Ease::easeInOutQuad},
    {"easeInCubic", Ease::easeInCubic},
    {"easeOutCubic", Ease::easeOutCubic},
    {"easeInOutCubic", Ease::easeInOutCubic},
    {"easeInQuart", Ease::easeInQuart},
    {"easeOutQuart", Ease::easeOutQuart},
    {"easeInOutQuart", Ease::easeInOutQuart},
    {"easeInQuint", Ease::easeInQuint},
    {"easeOutQuint", Ease::easeOutQuint},
    {"easeInOutQuint", Ease::easeInOutQuint},
    {"easeInSine", Ease::easeInSine},
    {"easeOutSine", Ease::easeOutSine},
    {"easeInOutSine", Ease::easeInOutSine},
    {"easeInExpo", Ease::easeInExpo},
    {"easeOutExpo", Ease::easeOutExpo},
    {"easeInOutExpo", Ease::easeInOutExpo},
    {"easeInCirc", Ease::easeInCirc},
    {"easeOutCirc", Ease::easeOutCirc},
    {"easeInOutCirc", Ease::easeInOutCirc},
    {"easeInBounce", Ease::easeInBounce},
    {"easeOutBounce", Ease::easeOutBounce},
    {"easeInOutBounce", Ease::easeInOutBounce},
    {"easeInBack", Ease::easeInBack},
    {"easeOutBack", Ease::easeOutBack},
    {"easeInOutBack", Ease::easeInOutBack},
    {"easeInElastic", Ease::easeInElastic},
    {"easeOutElastic", Ease::easeOutElastic},
    {"easeInOutElastic", Ease::easeInOutElastic},
    {"spring", Ease::spring},
    {"punch", Ease::punch},
}};

constexpr std::array<NameEntry<LoopKind>, loop_kind_count> kLoopTable{{
    {"none", LoopKind::none},
    {"loop", LoopKind::loop},
    {"pingPong", LoopKind::pingPong},
}};

// Row i must hold the value i. This also catches a missing row: the array has a fixed size, so a
// row left out becomes a zero-filled last one, whose value 0 differs from its index.
template <typename E, std::size_t N>
constexpr bool in_enum_order(const std::array<NameEntry<E>, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].value) != i) return false;
    }
    return true;
}
static_assert(in_enum_order(kEaseTable), "ease name table out of enum order");
static_assert(in_enum_order(kLoopTable), "loop name table out of enum order");

// The loader wants a flat span of names, so derive it from the table rather
// than keeping a second list that could drift.
template <typename E, std::size_t N>
constexpr std::array<std::string_view, N> names_of(const std::array<NameEntry<E>, N>& table) {
    std::array<std::string_view, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = table[i].name;
    return out;
}
// Kept at namespace scope because ease_names and loop_names return spans into these arrays.
constexpr auto kEaseNames = names_of(kEaseTable);
constexpr auto kLoopNames = names_of(kLoopTable);

// Folds ASCII letters only, independent of the locale; any other byte passes unchanged.
constexpr char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool equals_ignore_case(std::string_view a, std::string_view b) {
    // The size test must come first: std::equal is given no end for b and would read past a
    // shorter one.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

// Hand-written data is usually spelled right, so try the exact match first;
// no two names differ only by case, so the fallback can't pick the wrong one.
template <typename E, std::size_t N>
std::optional<E> lookup(const std::array<NameEntry<E>, N>& table, std::string_view name) {
    for (const auto& row : table) {
        if (row.name == name) return row.value;
    }
    for (const auto& row : table) {
        if (equals_ignore_case(row.name, name)) return row.value;
    }
    return std::nullopt;
}

template <typename E, std::size_t N>
std::string_view name_at(const std::array<NameEntry<E>, N>& table, E value) {
    // A negative value would wrap to a huge index, so the single comparison below rejects values
    // beyond either end.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? table[i].name : std::string_view{};
}

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
// Each half of the in-out curve is drawn at half height, so it needs a stronger pull for the same
// visible overshoot. With 1.70158 the full curve dips to about -0.1; with about 2.595 a half dips
// to about -0.2, which halving brings back to -0.1.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

// Four parabolas that meet at height 1. Since k is d squared, the first reaches k / (d * d) = 1 at
// t = 1/d. Each later one is centred between its two limits and raised just enough to touch 1 at
// both: the second is 0.5/d wide on either side, giving 0.25 + 0.75. Changing one constant alone
// opens a jump.
float out_bounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return k * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

// Penner's elastic with amplitude 1, so the phase offset is a quarter period.
float in_elastic(float t, float period) {
    // The quarter-period shift puts the sine at -1 when t = 1, so the negated product ends on 1.
    const float s = period / 4.0f;
    const float u = t - 1.0f;
    return -(std::exp2(10.0f * u) * std::sin((u - s) * 2.0f * kPi / period));
}

float out_elastic(float t, float period) {
    // The same shift makes the sine -1 at t = 0, so the curve starts at -1 + 1 = 0. At t = 1 with
    // period 0.3 the wave still adds about 0.0005, which is why eased() answers the ends itself.
    const float s = period / 4.0f;
    return std::exp2(-10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

// Overshoots to about 1.21 near t=0.25 and settles with two visible wobbles;
// the (1 - t) factor pins the end to exactly 1 so chained tweens don't jump.
float spring_curve(float t) { return 1.0f - std::exp(-5.0f * t) * std::cos(4.0f * kPi * t) * (1.0f - t); }

// Three full shakes whose size dies off quadratically, so the last one is
// barely visible and the value lands back on 0 without a snap.
float punch_curve(float t) {
    // The first peak, at t = 1/12, reaches (11/12)^2, about 0.84; the one at t = 0.75 reaches only
    // 0.0625.
    const float decay = (1.0f - t) * (1.0f - t);
    return decay * std::sin(6.0f * kPi * t);
}

// Expects t in 0..1. Since t is a copy, the cases shift and scale it freely. The ease-out forms
// mirror the ease-in ones, and the in-out forms join a half-size copy of each at 0.5.
float eased(Ease e, float t) {
    switch (e) {
        case Ease::linear: return t;

        case Ease::easeInQuad: return t * t;
        // Equals 1 - (1 - t)^2: at t = 0.5 this gives 0.75, where easeInQuad gives 0.25.
        case Ease::easeOutQuad: return -t * (t - 2.0f);
        case Ease::easeInOutQuad: {
            // Doubling t gives each half its own 0..1 range. For t = 0.75: 1.5, then 0.5 after the
            // shift, and -0.5 * (0.5 * -1.5 - 1) = 0.875.
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t;
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        }

        case Ease::easeInCubic: return t * t * t;
        case Ease::easeOutCubic: {
            t -= 1.0f;
            return t * t * t + 1.0f;
        }
        case Ease::easeInOutCubic: {
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t;
            // Shifts by 2, not 1 as in the quadratic case, so that t runs from -1 to 0 and the
            // cube fades out at the end. For t = 0.75: 1.5, then -0.5, and 0.5 * (-0.125 + 2) =
            // 0.9375.
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        }

        case Ease::easeInQuart: return t * t * t * t;
        case Ease::easeOutQuart: {
            t -= 1.0f;
            // An even power loses the sign of the shifted t, so the result is negated here, unlike
            // in the cubic and quintic cases. At t = 0.5: -(0.0625 - 1) = 0.9375.
            return -(t * t * t * t - 1.0f);
        }
        case Ease::easeInOutQuart: {
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t;
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        }

        case Ease::easeInQuint: return t * t * t * t * t;
        case Ease::easeOutQuint: {
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        }
        case Ease::easeInOutQuint: {
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * t * t * t * t * t;
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        }

        case Ease::easeInSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::easeOutSine: return std::sin(t * kPi / 2.0f);
        case Ease::easeInOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);

        // The raw exponential never quite reaches its ends, so pin them.
        case Ease::easeInExpo: return t == 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
        case Ease::easeOutExpo: return t == 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
        case Ease::easeInOutExpo: {
            if (t == 0.0f) return 0.0f;
            if (t == 1.0f) return 1.0f;
            t *= 2.0f;
            // Both halves give 0.5 where the doubled t is 1: 0.5 * 2^0 here and 0.5 * (2 - 2^0)
            // below.
            if (t < 1.0f) return 0.5f * std::exp2(10.0f * (t - 1.0f));
            return 0.5f * (2.0f - std::exp2(-10.0f * (t - 1.0f)));
        }

        // Needs the clamped t: beyond 1 the root's argument turns negative and the result would be
        // NaN.
        case Ease::easeInCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::easeOutCirc: {
            t -= 1.0f;
            return std::sqrt(1.0f - t * t);
        }
        case Ease::easeInOutCirc: {
            t *= 2.0f;
            if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        }

        case Ease::easeInBounce: return 1.0f - out_bounce(1.0f - t);
        case Ease::easeOutBounce: return out_bounce(t);
        case Ease::easeInOutBounce:
            // At t = 0.25 this takes out_bounce(0.5) = 0.765625 and returns 0.5 * 0.234375, about
            // 0.117.
            if (t < 0.5f) return 0.5f * (1.0f - out_bounce(1.0f - 2.0f * t));
            return 0.5f * out_bounce(2.0f * t - 1.0f) + 0.5f;

        case Ease::easeInBack: {
            const float s = kBackOvershoot;
            return t * t * ((s + 1.0f) * t - s);
        }
        case Ease::easeOutBack: {
            const float s = kBackOvershoot;
            t -= 1.0f;
            return t * t * ((s + 1.0f) * t + s) + 1.0f;
        }
        case Ease::easeInOutBack: {
            const float s = kBackOvershootInOut;
            t *= 2.0f;
            if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }

        // Elastic ends are pinned: the sine term leaves float noise there.
        case Ease::easeInElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return in_elastic(t, 0.3f);
        case Ease::easeOutElastic:
            if (t == 0.0f || t == 1.0f) return t;
            return out_elastic(t, 0.3f);
        case Ease::easeInOutElastic: {
            if (t == 0.0f || t == 1.0f) return t;
            constexpr float period = 0.45f;
            const float s = period / 4.0f;
            // Maps t to -1..1 so that the wave is strongest in the middle. At 0 the sine is -1,
            // and both returns below give 0.5, so the halves join.
            t = t * 2.0f - 1.0f;
            const float wave = std::sin((t - s) * 2.0f * kPi / period);
            if (t < 0.0f) return -0.5f * std::exp2(10.0f * t) * wave;
            return 0.5f * std::exp2(-10.0f * t) * wave + 1.0f;
        }

        case Ease::spring:
            if (t == 1.0f) return 1.0f;
            return spring_curve(t);
        case Ease::punch:
            if (t == 0.0f || t == 1.0f) return 0.0f;
            return punch_curve(t);
    }
    // Unknown values (e.g. a corrupt scene file) fall back to linear.
    return t;
}

}  // namespace

// Only the input is clamped. Back, elastic and spring curves may return values outside 0..1, and
// easeOutBack peaks near 1.1.
float ease_value(Ease e, float t) { return eased(e, std::clamp(t, 0.0f, 1.0f)); }

// Overshooting curves carry the result past from or to. With 10, 20 and easeOutQuad, t = 0.5 gives
// 10 + 10 * 0.75 = 17.5.
float ease_between(Ease e, float from, float to, float t) { return from + (to - from) * ease_value(e, t); }

std::optional<Ease> ease_from_name(std::string_view name) { return lookup(kEaseTable, name); }

std::string_view ease_name(Ease e) { return name_at(kEaseTable, e); }

std::span<const std::string_view> ease_names() { return kEaseNames; }

std::optional<LoopKind> loop_from_name(std::string_view name) { return lookup(kLoopTable, name); }

std::string_view loop_name(LoopKind k) { return name_at(kLoopTable, k); }

std::span<const std::string_view> loop_names() { return kLoopNames; }

}  // namespace fc::engine

namespace fc {
// The argument only selects the overload by its type; its value is ignored.
std::span<const std::string_view> enum_names(Ease) { return engine::ease_names(); }
std::span<const std::string_view> enum_names(LoopKind) { return engine::loop_names(); }
}  // namespace fc
