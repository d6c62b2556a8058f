// Rotate's lifecycle.
#include "framework/motion/Rotate.h"

#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace Corvan::Framework {

void Rotate::Start() { angle = node()->EulerAngles(); }

void Rotate::Update() {
    // Kept as its own angles rather than re-read, so the spin does not drift through Euler round trips.
    angle.y += degreesPerSecond * Engine::Time::deltaTime();
    node()->SetEulerAngles(angle);
}

}  // namespace Corvan::Framework
