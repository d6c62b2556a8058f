// A dimming image that follows OnOpacityMaskChanged while enabled: true shows its own colour, false
// the same colour fully transparent.
#pragma once

#include <glm/vec4.hpp>

#include "platform/ui/Image.h"

namespace Corvan::Framework {

class Mask : public Engine::Behaviour {
public:
    glm::vec4 defaultColor{0.0f};
    glm::vec4 hideColor{0.0f};

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpacityChanged(bool visible);
    Engine::Image* image = nullptr;
};

}  // namespace Corvan::Framework
