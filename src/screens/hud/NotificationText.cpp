/*
 * Takes a pooled notice through one showing: Init starts the pop-in, its completion calls FadeOut,
 * and that ends in Despawn. With the default durations this takes 0.3 + 0.5 + 0.5 = 1.3 seconds.
 */
#include "screens/hud/NotificationText.h"

#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTween.h"

void NotificationText::Init(std::string text) {
    if (rect) {
        rect->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        rect->anchoredPosition = glm::vec2(0.0f);
        rect->sizeDelta = glm::vec2(0.0f);
    }
    // The node is reused, and a tween left from its last showing could despawn the new notice too
    // early.
    tween1.Kill();
    tween2.Kill();
    Engine::Tween::Kill(node());
    if (txtNotificationText) txtNotificationText->SetText(std::move(text));
    node()->localScale = glm::vec3(0.0f);
    tween1 = Engine::Tween::Scale(node(), glm::vec3(1.0f), duration).SetUpdate(true).OnComplete([this] { FadeOut(); });
    if (canvasGroup) {
        canvasGroup->alpha = 0.0f;
        Engine::UiTween::Fade(canvasGroup, 1.0f, durationFadeIn);
    }
}

void NotificationText::FadeOut() {
    // Without a CanvasGroup nothing can fade, so the notice waits out durationDelay and then goes
    // at once.
    if (!canvasGroup) {
        tween2 = Engine::Tween::DelayedCall(durationDelay, [this] { Despawn(); }, true);
        return;
    }
    tween2 = Engine::UiTween::Fade(canvasGroup, 0.0f, durationFadeOut).SetDelay(durationDelay).OnComplete([this] { Despawn(); });
}

void NotificationText::Despawn() { Engine::World::Current().spawnPools.Despawn(PoolKey, node()); }
