#pragma once
// The parts of a state dump that show pictures, buttons, particles and sound.
#include "engine/diagnostics/state_dump.h"
#include "engine/systems/audio_system.h"

namespace fc::engine {

// Per object: "sprite", "order", "fill", "button", "text", "emitting", "particles", "playing"
// where it has such components; at the top: "volume".
void add_presentation_parts(StateDump& dump, const AudioSystem& audio);

}  // namespace fc::engine
