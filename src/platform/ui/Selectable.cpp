#include "platform/ui/Selectable.h"

#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace Engine {

bool Selectable::IsInteractable() const { return interactable && EffectiveGroupState(node()).interactable; }

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = node()->GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    pressed = IsInteractable();
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed = false;
    ApplyTint();
}

// Each frame, so a change of `interactable` here or in a group above shows without a call.
void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::ApplyTint() {
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    graphic->tint = !IsInteractable() ? disabledColor : pressed ? pressedColor : normalColor;
}

}  // namespace Engine
