// ScaleSpring's lifecycle.
#include "framework/motion/ScaleSpring.h"

#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace Corvan::Framework {

void ScaleSpring::Awake() {
    // Must be read before the first LateUpdate overwrites the node's scale.
    originScale = node()->localScale;
    spring = Spring::Build(frequency, damping);
}

void ScaleSpring::LateUpdate() {
    // The position is a factor: 1 shows originScale, 1.2 a node 20 percent larger.
    node()->localScale = spring.Pos() * originScale;
    spring.OnUpdate(Engine::Time::deltaTime());
}

}  // namespace Corvan::Framework
