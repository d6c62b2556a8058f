// A Selectable that runs its onClick callbacks when clicked while interactable. Subclasses that react
// to the press itself (a press scale, a sound) override OnPointerDown / OnPointerUp / OnPointerClick and
// call these.
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiCallbackList.h"

namespace Engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UiCallbackList onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace Engine
