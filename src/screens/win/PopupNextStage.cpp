/*
 * Runs the scene-change curtain as a small state machine: Hidden, Covering, Covered, Revealing and
 * back to Hidden. Show builds the canvas on first need and keeps it for later shows, and Begin
 * queues the caller's actions and sets the phase. Update advances the phase by unscaled time,
 * running the fill actions when the screen is covered and the completion actions when the curtain
 * has gone.
 */
#include "screens/win/PopupNextStage.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFind.h"
#include "screens/popup/PopupTemplates.h"

namespace {

Engine::Handle<PopupNextStage> shown;

PopupNextStage* Build() {
    Engine::World& world = Engine::World::Current();
    Engine::Node* root = world.CreateNode("PopupNextStageCanvas");
    world.DontDestroyOnLoad(root);
    root->AddComponent<Engine::Canvas>()->sortingOrder = PopupNextStage::SortingOrder;
    Corvan::Framework::PopupTemplate built = Corvan::Framework::BuildPopupTemplate(PopupNextStage::TemplatePath, root);
    Engine::Node* curtainNode = built.root ? Engine::UiFind(built.root, "Curtain") : nullptr;
    Engine::RectTransform* curtain = curtainNode ? curtainNode->GetComponent<Engine::RectTransform>() : nullptr;
    if (!curtain) {
        Engine::Log::Error("{}", built.error.empty() ? "Template \"Popups/PopupNextStage\": no node \"Curtain\" with a rect"
                                                     : built.error);
        // Removes the canvas made above; as `shown` is set only after a successful build, the next
        // Show tries again.
        world.Destroy(root);
        return nullptr;
    }
    auto* stage = root->AddComponent<PopupNextStage>();
    stage->curtain = curtain;
    return stage;
}

}  // namespace

PopupNextStage* PopupNextStage::Instance() {
    // A finished curtain still exists, merely inactive, so the phase decides whether it counts as
    // on screen.
    PopupNextStage* stage = shown.Get();
    return stage && stage->phase != Phase::Hidden ? stage : nullptr;
}

bool PopupNextStage::Show(Action onFillFull, Action onComplete) {
    PopupNextStage* stage = shown.Get();
    if (!stage) {
        stage = Build();
        if (!stage) return false;
        shown = stage;
    }
    stage->Begin(std::move(onFillFull), std::move(onComplete));
    return true;
}

void PopupNextStage::Begin(Action onFillFull, Action onComplete) {
    // Empty actions are left out here because RunAll calls each entry without a check, and calling
    // an empty std::function throws.
    if (onFillFull) fillActions.push_back(std::move(onFillFull));
    if (onComplete) completeActions.push_back(std::move(onComplete));
    switch (phase) {
        case Phase::Hidden:
            elapsed = 0.0f;
            node()->SetActive(true);
            // The last reveal left the curtain below the screen, so it is put back above before it
            // slides in.
            Place(1.0f);
            phase = Phase::Covering;
            break;
        case Phase::Revealing:
            // Cover again from where it stands.
            elapsed = CoverSeconds * std::clamp(1.0f - elapsed / RevealSeconds, 0.0f, 1.0f);
            phase = Phase::Covering;
            break;
        case Phase::Covered:
            // Already covered: the new fill runs at the next frame of the hold.
            break;
        case Phase::Covering:
            break;
    }
}

void PopupNextStage::Place(float offset) {
    if (!curtain) return;
    const float height = node()->GetComponent<Engine::Canvas>()->Rect().height;
    // On a canvas 1920 high, an offset of 1 puts the curtain 1920 up and -1 puts it 1920 down.
    curtain->anchoredPosition = {0.0f, offset * height};
}

void PopupNextStage::RunAll(std::vector<Action>& actions) {
    // An action may call Show and so add to this very list; swapping it out first keeps the loop
    // valid and leaves the new entry for a later run.
    std::vector<Action> now;
    now.swap(actions);
    for (Action& action : now) action();
}

void PopupNextStage::Update() {
    elapsed += Engine::Time::unscaledDeltaTime();
    switch (phase) {
        case Phase::Hidden:
            return;
        case Phase::Covering: {
            const float t = std::min(elapsed / CoverSeconds, 1.0f);
            // Fast at first, then slowing: half way in time the ease gives 0.875, so the offset is
            // already 0.125.
            Place(1.0f - Engine::Evaluate(Engine::Ease::OutCubic, t, 0.0f, 0.0f));
            if (t < 1.0f) return;
            // The phase changes before the actions run, so a Show made by one of them finds the
            // curtain covered and has its fill run in the next frame.
            phase = Phase::Covered;
            elapsed = 0.0f;
            coveredFrames = 0;
            RunAll(fillActions);
            return;
        }
        case Phase::Covered:
            if (!fillActions.empty()) RunAll(fillActions);
            // Both minimums must be met. At 60 frames a second three frames take 0.05 s, so the
            // time decides; after one very long frame the frame count does.
            if (++coveredFrames < HoldFrames || elapsed < HoldSeconds) return;
            // A load still running extends the hold for as long as it takes.
            if (Engine::World::Current().scenes.IsLoading()) return;
            phase = Phase::Revealing;
            elapsed = 0.0f;
            return;
        case Phase::Revealing: {
            const float t = std::min(elapsed / RevealSeconds, 1.0f);
            Place(-Engine::Evaluate(Engine::Ease::InCubic, t, 0.0f, 0.0f));
            if (t < 1.0f) return;
            // Hidden is set before the completion actions run, so a Show made by one of them
            // starts a new cover from the top.
            phase = Phase::Hidden;
            node()->SetActive(false);
            RunAll(completeActions);
            return;
        }
    }
}
