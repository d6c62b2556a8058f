/*
 * Covers the screen before handing over to a callback: Show stores the callback and starts the
 * fade, and the tween's completion calls Finish, which runs it. Awake registers the instance that
 * the static Show looks up.
 */
#include "screens/hud/UIReplay.h"

#include <utility>

#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTween.h"

void UIReplay::Awake() {
    instance = this;
    if (shieldCanvas) shieldCanvas->node()->SetActive(false);
}

void UIReplay::Show(std::function<void()> action) {
    UIReplay* replay = instance.Get();
    if (!replay || !replay->shieldCanvas) {
        if (action) action();
        return;
    }
    replay->pending = std::move(action);
    Engine::CanvasGroup* shield = replay->shieldCanvas;
    shield->node()->SetActive(true);
    shield->alpha = 0.0f;
    shield->blocksRaycasts = true;  // no tap reaches the board while the replay starts
    Engine::Tween::Kill(shield->node());
    Engine::UiTween::Fade(shield, 1.0f, FadeSeconds).OnComplete([replay] { replay->Finish(); });
}

void UIReplay::Finish() {
    // Emptied before the call, so a repeated Finish finds nothing to run.
    auto action = std::move(pending);
    pending = nullptr;
    if (action) action();
}
