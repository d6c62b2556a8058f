// The game's state as JSON for tools and tests: the scene and its popups, the level, the result, what
// stands on the lot, the bays and the waiting line.
#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

class ScreenProbe;

namespace Engine {
class World;
}

// frame, scene, popups, toasts, level, state, result, buses_on_lot, garages, passengers_left, bays,
// queue, emoji, player, bus_pass, sounds, remote. `screens` (null when there are none) answers for the scene, popups and
// toasts.
nlohmann::ordered_json BoardStateJson(const Engine::World& world, const ScreenProbe* screens = nullptr);
// Writes the state whole or not at all; false, with an error line, when it cannot.
bool WriteStateDump(const Engine::World& world, const std::filesystem::path& file, const ScreenProbe* screens = nullptr);
