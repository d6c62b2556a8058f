/*
 * Adds scale, tint and sound feedback on top of the base button, whose handlers run first. Awake
 * records the resting scale that a release returns to.
 */
#include "screens/popup/UIButton.h"

#include "platform/scene/Node.h"
#include "platform/tween/Tween.h"
#include "screens/popup/ScreenSound.h"

namespace Corvan::Framework {

void UIButton::Awake() {
    Engine::Button::Awake();
    vec3Default = node()->localScale;
    // Relative to the node's own scale: a resting x of 2 presses to 1.94. z is fixed at 1.
    vec3Scale = {vec3Default.x * kPressScale, vec3Default.y * kPressScale, 1.0f};
    pressedColor = {kPressedTint, kPressedTint, kPressedTint, 1.0f};
}

void UIButton::OnPointerDown(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerDown(eventData);
    if (isScale && IsInteractable()) Engine::Tween::Scale(node(), vec3Scale, duration).SetUpdate(true);
    // Like the sound below, runs whether or not the button is interactable.
    if (onButtonDown) onButtonDown();
    PlayScreenSound("Button");
}

void UIButton::OnPointerUp(Engine::PointerEventData& eventData) {
    Engine::Button::OnPointerUp(eventData);
    if (isScale && IsInteractable()) Engine::Tween::Scale(node(), vec3Default, duration).SetUpdate(true);
}

}  // namespace Corvan::Framework
