/*
 * Registers the engine's collider, camera and canvas components under the names by which the
 * registry knows them.
 */
#include "engine/engine_components.h"

#include "engine/registry.h"
#include "platform/input.h"
#include "platform/physics.h"

namespace fc::engine {

void register_engine_components(Registry& r) {
    r.add<Collider2D>("Collider2D");
    r.add<BoxCollider>("BoxCollider");
    r.add<Camera>("Camera");
    r.add<Canvas>("Canvas");
}

}  // namespace fc::engine
