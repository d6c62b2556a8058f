// Covers the screen outside the safe area: rectTop fills from the safe area's top edge to the top of the
// screen, rectBottom from the bottom of the screen to the safe area's lower edge, both across the whole
// width with no offsets. rectArea is the safe-area panel itself; all three sit on a full-screen parent.
// The safe area is the interface's own (UiScreen), so fillers and panels agree.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Engine {
class RectTransform;
}

class SafeAreaController : public Engine::Behaviour {
public:
    Engine::RectTransform* rectTop = nullptr;
    Engine::RectTransform* rectBottom = nullptr;
    Engine::RectTransform* rectArea = nullptr;

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }
    void LateUpdate() override { Refresh(); }
};
