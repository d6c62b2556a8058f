// The board's state as JSON for tools and tests: the level, the result, what stands on the lot, the
// bays and the waiting line.
#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace Engine {
class World;
}

// frame, scene, level, state, result, buses_on_lot, garages, passengers_left, bays, queue.
nlohmann::ordered_json BoardStateJson(const Engine::World& world);
// Writes the state whole or not at all; false, with an error line, when it cannot.
bool WriteStateDump(const Engine::World& world, const std::filesystem::path& file);
