#include "board/car/CarImpactAnimation.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "board/car/Car.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace {
constexpr float MaxTiltDegrees = 6.0f;  // lean of the model at full force
constexpr float WobbleHz = 9.0f;
}  // namespace

void CarImpactAnimation::OnEnable() {
    if (animator) restRotation = animator->localRotation;
    StopShake();
    lastHitTime = 0.0f;
}

void CarImpactAnimation::ImpactWithCollision(const Car* source) {
    const glm::vec3 sourceForward = source->node()->Forward();
    Hit({-glm::dot(sourceForward, node()->Right()), -glm::dot(sourceForward, node()->Forward())});
}

void CarImpactAnimation::Hit(glm::vec2 force) {
    isHited = true;
    lastHitTime = static_cast<float>(Engine::Time::time());
    HitX = force.x;
    HitY = force.y;
}

void CarImpactAnimation::Update() {
    if (!isHited) return;
    const float since = static_cast<float>(Engine::Time::time()) - lastHitTime;
    if (since > Duration) {
        StopShake();
        return;
    }
    if (!animator) return;
    // A damped rock of the model away from the blow: about the bus's forward axis for a blow across it,
    // about its right axis for a blow along it.
    const float fade = 1.0f - since / Duration;
    const float swing = std::sin(since * WobbleHz * glm::two_pi<float>()) * fade * glm::radians(MaxTiltDegrees);
    const glm::quat roll = glm::angleAxis(swing * HitX, glm::vec3(0, 0, 1));
    const glm::quat pitch = glm::angleAxis(-swing * HitY, glm::vec3(1, 0, 0));
    animator->localRotation = restRotation * roll * pitch;
}

void CarImpactAnimation::StopShake() {
    isHited = false;
    if (animator) animator->localRotation = restRotation;
}
