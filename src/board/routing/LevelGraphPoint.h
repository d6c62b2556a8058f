// The lot border and its corners: every route to a bay goes from the probe's border hit around the lot
// and leaves over its top side.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/physics/PhysicsTypes.h"
#include "platform/scene/Behaviour.h"

class LevelGraphPoint : public Engine::Behaviour {
public:
    static LevelGraphPoint* Instance() { return instance.Get(); }

    // Border collider nodes.
    Engine::Node* top = nullptr;
    Engine::Node* left = nullptr;
    Engine::Node* botton = nullptr;
    Engine::Node* right = nullptr;
    // Corner nodes.
    Engine::Node* topLeftPoint = nullptr;
    Engine::Node* topRightPoint = nullptr;
    Engine::Node* bottomLeftPoint = nullptr;
    Engine::Node* bottomRightPoint = nullptr;

    // Fills `list` with the route from the hit along the border to the top side.
    void FindPath(const Engine::RaycastHit& hit, std::vector<glm::vec3>& list) const;

protected:
    void Awake() override { instance = this; }

private:
    static inline Engine::Handle<LevelGraphPoint> instance;
};
