#pragma once
// Every component class that scene files may name: the scene layer's and the game's.
namespace fc::engine {
class Registry;
}

namespace fc {
void register_game_components(engine::Registry& registry);
// The class-wide fields of the game's components as they are at launch, for a new run in the
// same process.
void reset_class_wide_fields();
}  // namespace fc
