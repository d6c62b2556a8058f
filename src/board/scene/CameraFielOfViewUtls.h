// Fits the vertical field of view of the board's cameras to the screen's shape (height over width), so
// every bus, bay and the passenger line stay in view from 3:4 to 9:21. The banner flag of the board's
// context is read before every fit; the fit runs when enabled and again whenever the screen size or the
// banner flag differs from those of the last fit (a zero-size, minimised window is skipped).
#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace Engine {
class Camera;
}

class CameraFielOfViewUtls : public Engine::Behaviour {
public:
    std::vector<Engine::Camera*> cameras;
    float f3_4 = 60.0f;   // height / width of 4:3
    float f9_16 = 60.0f;  // of 16:9
    float f1_2 = 60.0f;   // of 2:1
    float f9_21 = 60.0f;  // of 21:9 and taller
    float fDefault = 60.0f;
    float fovHasBanner = 0.0f;  // degrees added at 4:3 while a banner is shown
    float boundWidth = 23.0f;   // authoring only

    // The vertical field of view for a screen of height / width `ratio`.
    float FieldOfViewFor(float ratio) const;
    // A banner adds 2.5 degrees at 4:3; the cameras are refitted at once.
    void UpdateFOVHasBanner(bool hasBanner);
    // Sets every camera's field of view for the current screen; nothing for a zero-size screen.
    void Fit();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    int fittedWidth = 0, fittedHeight = 0;
    bool fittedBanner = false;
};
