// Two nodes that trade places: Swap slides one onto the other's remembered place, then puts it back.
#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"

namespace Corvan::Framework {

class SwapGroupEffect : public Engine::Behaviour {
public:
    Engine::Node* obj_1 = nullptr;
    Engine::Node* obj_2 = nullptr;
    float duration = 0.25f;

    // isOn: obj_2 slides to obj_1's place; otherwise obj_1 to obj_2's. The mover then returns to its
    // own place and onComplete runs.
    void Swap(bool isOn, std::function<void()> onComplete = {});

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    glm::vec3 position1{0.0f};
    glm::vec3 position2{0.0f};
    std::function<void()> pending;
};

}  // namespace Corvan::Framework
