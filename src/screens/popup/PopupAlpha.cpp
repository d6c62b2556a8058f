// The alpha property: the popup's group opacity, faded with the show and the hide.
#include "screens/popup/BasePopup.h"

#include "platform/ui/CanvasGroup.h"

namespace Corvan::Framework {

void BasePopup::AddCanvasGroup() {
    if (!bgScale) return;
    canvasGroup = node()->GetComponent<Engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = node()->AddComponent<Engine::CanvasGroup>();
}

void BasePopup::SetAlpha(float value) {
    alphaValue = value;
    if (canvasGroup) canvasGroup->alpha = value;
}

}  // namespace Corvan::Framework
