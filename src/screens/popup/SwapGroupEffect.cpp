/*
 * Slides one node to the other's place, using the positions remembered in Awake, so repeated swaps
 * don't drift.
 */
#include "screens/popup/SwapGroupEffect.h"

namespace Corvan::Framework {

void SwapGroupEffect::Awake() {
    if (obj_1) position1 = obj_1->Position();
    if (obj_2) position2 = obj_2->Position();
}

void SwapGroupEffect::OnDestroy() {
    // The slide's completion calls back here.
    if (obj_1) Engine::Tween::Kill(obj_1);
    if (obj_2) Engine::Tween::Kill(obj_2);
}

void SwapGroupEffect::Swap(bool isOn, std::function<void()> onComplete) {
    Engine::Node* mover = isOn ? obj_2 : obj_1;
    if (!mover) return;
    const glm::vec3 target = isOn ? position1 : position2;
    const glm::vec3 home = isOn ? position2 : position1;
    // Ends a slide still running on this node, so two tweens never pull it at once.
    Engine::Tween::Kill(mover);
    pending = std::move(onComplete);
    Engine::Tween::Move(mover, target, duration).OnComplete([this, mover, home] {
        mover->SetPosition(home);
        // Emptied before the call, so the callback may start another Swap without its new
        // completion being wiped.
        if (pending) std::exchange(pending, {})();
    });
}

}  // namespace Corvan::Framework
