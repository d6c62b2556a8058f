#include "screens/popup/Loading.h"

#include <glm/gtc/quaternion.hpp>

namespace Corvan::Framework {

void Loading::Update() {
    // y points up on screen, so a clockwise turn is a negative angle about z.
    const glm::quat step = glm::angleAxis(glm::radians(-kDegreesPerFrame), glm::vec3(0, 0, 1));
    node()->localRotation = glm::normalize(step * node()->localRotation);
}

}  // namespace Corvan::Framework
