// The HUD's two-step difficulty marker: the easy point is always lit, the hard one on a hard stage.
#pragma once

#include "platform/scene/Behaviour.h"

class StageUI : public Engine::Behaviour {
public:
    Engine::Node* easyPoint = nullptr;
    Engine::Node* harPoint = nullptr;
    Engine::Node* easyOn = nullptr;
    Engine::Node* hardOn = nullptr;

    void SetStage(int stage);
};
