// The shake of a bus that was bumped: a short wobble of its model along the blow, 0.7 s after the last hit.
#pragma once

#include <glm/vec2.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/scene/Behaviour.h"

class Car;

class CarImpactAnimation : public Engine::Behaviour {
public:
    static constexpr float Duration = 0.7f;  // seconds a shake lasts after the last hit

    Engine::Node* animator = nullptr;  // the node that wobbles (the bus model)
    bool isHited = false;
    float lastHitTime = 0.0f;
    float HitX = 0.0f;  // "HitX": blow across the bus
    float HitY = 0.0f;  // "HitY": blow along the bus

    // Shakes this bus as if hit by `source` driving forward.
    void ImpactWithCollision(const Car* source);
    void Hit(glm::vec2 force);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void StopShake();
    glm::quat restRotation{1.0f, 0.0f, 0.0f, 0.0f};
};
