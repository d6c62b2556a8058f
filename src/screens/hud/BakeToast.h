// A board-scene object that prepares the toast popup and its pool when the scene starts, so that the
// first toast of a level builds nothing.
#pragma once

#include "platform/scene/Behaviour.h"

class BakeToast : public Engine::Behaviour {
protected:
    void Start() override;
};
