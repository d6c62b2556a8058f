// The board's pools: buses by type, garages, passengers and the two bus effects. One manager for the
// whole run: the first one becomes Instance and survives scene loads, a later one destroys itself.
#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/gtc/quaternion.hpp>

#include "framework/pool/Pool.h"
#include "platform/scene/Behaviour.h"

class Car;
class Gara;
class Stickman;

class PoolManager : public Engine::Behaviour {
public:
    static PoolManager* Instance() { return instance.Get(); }

    // Set by whoever builds the manager, before the manager is added (its creation collects them).
    std::array<Corvan::Framework::Pool*, 3> carPools{};  // indexed by BusType
    Corvan::Framework::Pool* garaPool = nullptr;
    Corvan::Framework::Pool* stickmanPools = nullptr;
    Corvan::Framework::Pool* carCollectFxPool = nullptr;
    Corvan::Framework::Pool* carImpactPool = nullptr;
    float impactHeight = 0.5f;
    std::vector<Corvan::Framework::Pool*> allPools;  // every pool under the manager

    // Every instance back: inactive, tweens stopped, under its pool.
    void ResetAllPool();
    // A bus of that type and colour at (x, 0, z) of `position` under `parent`. Null, with an error line,
    // for a type that has no pool.
    Car* PlaceCar(int type, int color, glm::vec3 position, glm::quat rotation, Engine::Node* parent);
    // A garage holding those buses (release order) at `position` under `parent`.
    Gara* PlaceGara(const std::vector<int>& types, const std::vector<int>& colors, glm::vec3 position,
                    glm::quat rotation, Engine::Node* parent);
    // A passenger of that colour at `position` under `parent`, local scale 1.
    Stickman* PlaceStickman(int color, glm::vec3 position, glm::quat rotation, Engine::Node* parent);
    // The bump effect at `position`, impactHeight above it.
    void CarImpact(glm::vec3 position);
    // The boarding effect at the bus's vfxPoint, left in place in the world.
    void CarCollectStickmanVFX(const Car* car);

protected:
    void Awake() override;

private:
    static inline Engine::Handle<PoolManager> instance;
};
