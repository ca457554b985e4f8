#pragma once
// Every component class that scene files may name: the scene layer's and the game's.
namespace fc::engine {
class Registry;
}

namespace fc {
void register_game_components(engine::Registry& registry);
}  // namespace fc
