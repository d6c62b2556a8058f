/*
 * Passes a pointer click on to the onClick callbacks while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace Engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
