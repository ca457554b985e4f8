/*
 * Registers the engine's own component types with a Registry, pairing each C++ type with a name
 * string. The string is written by hand and need not match the class: GateBoard is entered as
 * "ParentalGate", so renaming a class leaves its registered name alone.
 */
#include "engine/tree/engine_components.h"

#include "engine/grown_ups_gate/parental_gate.h"
#include "engine/tree/registry.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/sprite.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace fc::engine {

void register_engine_components(Registry& r) {
    r.add<Collider2D>("Collider2D");
    r.add<BoxCollider>("BoxCollider");
    r.add<Camera>("Camera");
    r.add<Canvas>("Canvas");
    r.add<Animation>("Animation");
    r.add<SpriteRenderer>("SpriteRenderer");
    r.add<SpriteButton>("SpriteButton");
    r.add<UIImage>("UIImage");
    r.add<Text>("Text");
    r.add<UIButton>("UIButton");
    r.add<ParticleEmitter>("ParticleEmitter");
    r.add<AudioSource>("AudioSource");
    r.add<GateBoard>("ParentalGate");
}

}  // namespace fc::engine
