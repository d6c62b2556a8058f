// Turns its node to face the way the main camera faces (same forward, same up), so a label or sign
// reads square on a tilted view.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Engine {
class Camera;
}

class LookAtCamera3D : public Engine::Behaviour {
public:
    bool activeOnEnable = true;
    bool activeOnStart = true;
    bool isUpdate = true;  // again every frame, after every update
    Engine::Camera* mainCamera = nullptr;  // the main camera when unset

    void Face();

protected:
    void OnEnable() override {
        if (activeOnEnable) Face();
    }
    void Start() override {
        if (activeOnStart) Face();
    }
    void LateUpdate() override {
        if (isUpdate) Face();
    }
};
