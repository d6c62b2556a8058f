// The spawn pools of the reward flights: "coin" (the flying coins), "item" (the flying booster and
// pumpkin icons) and "coin_impart" (the ring a coin leaves on the counter it lands on). Made once per
// world, at start-up, with enough instances for two flights at once; each instance returns to its pool
// on arrival, and by itself when the scene it flies in goes.
#pragma once

namespace Engine {
class World;
}

namespace FlightPools {

inline constexpr int PreparedCoins = 20;
inline constexpr int PreparedItems = 6;
inline constexpr int PreparedImpacts = 10;
inline constexpr float ImpactSeconds = 0.35f;

void Create(Engine::World& world);

}  // namespace FlightPools
