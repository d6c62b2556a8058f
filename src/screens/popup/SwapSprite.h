// Shows one of two nodes: objOn when on, objOff otherwise.
#pragma once

#include "platform/scene/Node.h"

namespace Corvan::Framework {

class SwapSprite : public Engine::Behaviour {
public:
    Engine::Node* objOn = nullptr;
    Engine::Node* objOff = nullptr;

    void ChangeSprite(bool isOn);
};

}  // namespace Corvan::Framework
