// Fits its node's anchors to the safe area of the screen (UiScreen), with no offsets: children anchored
// to its edges stay clear of notches and system bars.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Engine {

class SafeArea : public Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
