#pragma once
// The components the scene layer itself provides, registered beside the game's.
namespace fc::engine {
class Registry;
void register_engine_components(Registry& registry);
}  // namespace fc::engine
