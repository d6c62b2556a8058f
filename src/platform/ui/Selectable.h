// Something the player presses: interactable or not (a non-interactable canvas group above also makes
// it inert), with its target graphic tinted normal, pressed or disabled.
#pragma once

#include <glm/vec4.hpp>

#include "platform/core/Object.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"

namespace Engine {

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    glm::vec4 normalColor{1.0f};
    glm::vec4 pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    glm::vec4 disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Handle<Graphic> targetGraphic;  // the node's own graphic when left empty at Awake

    // Interactable here and in every canvas group above.
    bool IsInteractable() const;
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ApplyTint();
    bool pressed = false;
};

}  // namespace Engine
