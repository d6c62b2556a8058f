// Press feedback for every button of the game: a small press scale on real time, a darker pressed
// tint, and the "Button" sound on every press (also on a button that is not interactable).
#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "platform/ui/Button.h"

namespace Corvan::Framework {

class UIButton : public Engine::Button {
public:
    static constexpr float kPressScale = 0.97f;
    static constexpr float kPressedTint = 0.57f;

    bool isScale = true;
    float duration = 0.1f;  // seconds of the press and release scale
    std::function<void()> onButtonDown;
    glm::vec3 vec3Default{1.0f};
    glm::vec3 vec3Scale{kPressScale, kPressScale, 1.0f};

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
};

}  // namespace Corvan::Framework
