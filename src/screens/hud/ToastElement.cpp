/*
 * Counts the time since the last message and deactivates its node once that exceeds disableTime.
 */
#include "screens/hud/ToastElement.h"

#include "platform/core/Time.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

void ToastElement::SetMessage(std::string text) {
    if (mText) mText->SetText(std::move(text));
    lifeTime = 0;
}

void ToastElement::Update() {
    lifeTime += Engine::Time::deltaTime();
    if (lifeTime > disableTime) node()->SetActive(false);
}
