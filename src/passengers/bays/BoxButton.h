// A tap target on a 3D object: a ray from the main camera through a fresh touch that hits this node.
#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/scene/Behaviour.h"

namespace Engine {
class Camera;
}

class BoxButton : public Engine::Behaviour {
public:
    std::vector<std::function<void()>> onClick;  // invoked, in order, on a tap on this node
    int hitLayers = 0;                           // layer mask of the tap ray
    Engine::Camera* mainCamera = nullptr;        // taken at start when not set

    // Casts the tap ray through `screenPoint` and invokes onClick when it hits this node.
    // Returns whether it did.
    bool TryClick(glm::vec2 screenPoint);

protected:
    void Start() override;
    void Update() override;
};
