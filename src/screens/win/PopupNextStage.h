// The scene-change curtain: it slides down over the screen, tells its caller when the screen is fully
// covered (the caller loads the next scene there), holds until that scene has had its first frames,
// and slides on out. It lives on a canvas of its own that survives scene changes and sorts over every
// scene's popups, and runs on real time from its own Update: the board's fill step stops every tween.
#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace Engine {
class RectTransform;
}

class PopupNextStage : public Engine::Behaviour {
public:
    using Action = std::function<void()>;
    enum class Phase { Hidden, Covering, Covered, Revealing };

    static constexpr float CoverSeconds = 0.45f;
    static constexpr float HoldSeconds = 0.35f;   // at least, once covered
    static constexpr int HoldFrames = 3;          // and at least this many frames: the next scene starts
    static constexpr float RevealSeconds = 0.45f;
    static constexpr int SortingOrder = 1000;     // over every popup and raised counter
    static constexpr const char* TemplatePath = "Popups/PopupNextStage";

    // Shows the curtain. `onFillFull` runs once the screen is covered, `onComplete` once it has gone
    // again. A show while the curtain is up adds its two actions to those of the running show (a show
    // while it slides out covers the screen again first). False when the template cannot be built
    // (logged): the caller then goes on without a curtain.
    static bool Show(Action onFillFull, Action onComplete);
    // The curtain on screen, or null.
    static PopupNextStage* Instance();

    Phase phase = Phase::Hidden;
    Engine::RectTransform* curtain = nullptr;

protected:
    void Update() override;

private:
    void Begin(Action onFillFull, Action onComplete);
    // Where the curtain stands: 1 above the screen, 0 covering it, -1 below it.
    void Place(float offset);
    static void RunAll(std::vector<Action>& actions);

    float elapsed = 0.0f;
    int coveredFrames = 0;
    std::vector<Action> fillActions;
    std::vector<Action> completeActions;
};
