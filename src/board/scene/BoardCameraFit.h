// Keeps the whole board in view whatever the screen's shape: the board's width always fits, and its
// height fits on screens wider than 9:16.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Engine {
class Camera;
}

class BoardCameraFit : public Engine::Behaviour {
public:
    Engine::Camera* camera = nullptr;
    float halfWidth = 1.0f;   // half the board width that must stay in view
    float halfHeight = 1.0f;  // half the board height that must stay in view

    // Sets the camera's orthographic size for the current screen.
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};
