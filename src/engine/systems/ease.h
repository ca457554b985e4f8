#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/ease_kinds.h"

namespace fc::engine {

using fc::Ease;
using fc::LoopKind;

inline constexpr int ease_count = static_cast<int>(Ease::punch) + 1;

inline constexpr int loop_kind_count = static_cast<int>(LoopKind::pingPong) + 1;

// Eased progress for t in [0,1] (t is clamped); 0 at t=0 and 1 at t=1, except punch, which is 0 at both ends.
float ease_value(Ease e, float t);

// from + (to - from) * ease_value(e, t); for punch, (to - from) is the shake amplitude around from.
float ease_between(Ease e, float from, float to, float t);

// Ease with this name, matched exactly or else ignoring case; nullopt for unknown names.
std::optional<Ease> ease_from_name(std::string_view name);

// Canonical name of e; empty for values outside the enum.
std::string_view ease_name(Ease e);

// All ease names, indexed by enum value.
std::span<const std::string_view> ease_names();

// Loop kind with this name, matched exactly or else ignoring case; nullopt for unknown names.
std::optional<LoopKind> loop_from_name(std::string_view name);

// Canonical name of k; empty for values outside the enum.
std::string_view loop_name(LoopKind k);

// All loop kind names, indexed by enum value.
std::span<const std::string_view> loop_names();

}  // namespace fc::engine
