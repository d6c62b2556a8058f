/*
 * Hands out pooled buses, garages, passengers and effects, placed and set up for the board. Awake
 * settles which manager is live, then gathers and initialises the pools beneath it; ResetAllPool
 * later works on that same list. The Place methods share one path: take a node from its pool,
 * parent it, set its local pose, then pass type or colour to its component.
 */
#include "board/pool/PoolManager.h"

#include "board/car/Car.h"
#include "passengers/garage/Gara.h"
#include "passengers/queue/Stickman.h"
#include "platform/core/Log.h"
#include "platform/scene/Node.h"

void PoolManager::Awake() {
    // Must come before any pool is touched, so a duplicate leaves both the live instance and its
    // pools alone.
    if (PoolManager* live = instance.Get(); live && live != this) {
        Engine::Destroy(node());  // the pools of the first manager stay
        return;
    }
    instance = this;
    allPools.clear();
    node()->GetComponentsInChildren(allPools, true);
    for (Corvan::Framework::Pool* pool : allPools) pool->Init();
    Engine::DontDestroyOnLoad(node());
}

void PoolManager::ResetAllPool() {
    for (Corvan::Framework::Pool* pool : allPools) pool->ResetWithSetParent();
}

Car* PoolManager::PlaceCar(int type, int color, glm::vec3 position, glm::quat rotation, Engine::Node* parent) {
    // With three slots, types 0 to 2 pass if their pool is set; -1 and 3 are refused before the
    // index is used.
    if (type < 0 || type >= static_cast<int>(carPools.size()) || !carPools[static_cast<size_t>(type)]) {
        Engine::Log::Error("No bus pool for type {}", type);
        return nullptr;
    }
    Engine::Node* instance = carPools[static_cast<size_t>(type)]->GetObject();
    // Parented first because the pose that follows is relative to the parent. The local name hides
    // the static manager handle here.
    instance->SetParent(parent, false);
    instance->localPosition = {position.x, 0.0f, position.z};
    instance->localRotation = rotation;
    Car* car = instance->GetComponent<Car>();
    car->SetColorIndex(color);
    car->SetTypeIndex(type);
    return car;
}

Gara* PoolManager::PlaceGara(const std::vector<int>& types, const std::vector<int>& colors, glm::vec3 position,
                             glm::quat rotation, Engine::Node* parent) {
    Engine::Node* instance = garaPool->GetObject();
    instance->SetParent(parent, false);
    instance->localPosition = position;
    instance->localRotation = rotation;
    Gara* gara = instance->GetComponent<Gara>();
    gara->Init(types, colors);
    return gara;
}

Stickman* PoolManager::PlaceStickman(int color, glm::vec3 position, glm::quat rotation, Engine::Node* parent) {
    Engine::Node* instance = stickmanPools->GetObject();
    instance->SetParent(parent, false);
    instance->localPosition = position;
    instance->localRotation = rotation;
    // A reused passenger may still carry the scale of its last use.
    instance->localScale = glm::vec3(1.0f);
    Stickman* stickman = instance->GetComponent<Stickman>();
    stickman->SetColor(color);
    return stickman;
}

void PoolManager::CarImpact(glm::vec3 position) {
    Engine::Node* effect = carImpactPool->GetObject();
    // Uses the world position, unlike the Place methods: a bump at height 0 shows at 0.5 by
    // default.
    effect->SetPosition(position + impactHeight * glm::vec3(0.0f, 1.0f, 0.0f));
}

void PoolManager::CarCollectStickmanVFX(const Car* car) {
    if (!car->vfxPoint) return;
    Engine::Node* effect = carCollectFxPool->GetObject();
    // Sharing vfxPoint's parent lets its local scale, position and rotation be copied unchanged.
    effect->SetParent(car->vfxPoint->Parent(), false);
    effect->localScale = car->vfxPoint->localScale;
    effect->localPosition = car->vfxPoint->localPosition;
    effect->localRotation = car->vfxPoint->localRotation;
    effect->SetParent(carCollectFxPool->node(), true);  // stays where it was made, not on the bus
}
