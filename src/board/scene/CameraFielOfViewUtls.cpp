/*
 * Chooses a vertical field of view from the screen's height over width and writes it to the listed
 * cameras. Enabling goes through the banner update, which fits at once; after that LateUpdate
 * compares the current size and banner flag with the stored ones and refits only on a difference.
 */
#include "board/scene/CameraFielOfViewUtls.h"

#include <cmath>

#include "board/scene/BoardContext.h"
#include "platform/core/World.h"
#include "platform/scene/Camera.h"

namespace {

constexpr float BannerDegrees = 2.5f;
constexpr float Ratio21By9 = 21.0f / 9.0f;

bool About(float ratio, float target) { return std::fabs(ratio - target) <= 1e-6f * target; }

}  // namespace

// Named shapes match only within a millionth of their ratio, and other ratios between 2.01 and
// 21:9 take a fixed 31 degrees: 2340 / 1080 = 2.167 gives 31, while 1.5 falls through to fDefault.
float CameraFielOfViewUtls::FieldOfViewFor(float ratio) const {
    if (About(ratio, 16.0f / 9.0f)) return f9_16;
    if (About(ratio, 2.0f)) return f1_2;
    if (About(ratio, 4.0f / 3.0f)) return f3_4 + fovHasBanner;
    if (About(ratio, Ratio21By9) || ratio > Ratio21By9) return f9_21;
    if (ratio > 2.01f) return 31.0f;
    return fDefault;
}

void CameraFielOfViewUtls::UpdateFOVHasBanner(bool hasBanner) {
    fovHasBanner = hasBanner ? BannerDegrees : 0.0f;
    fittedBanner = hasBanner;
    Fit();
}

void CameraFielOfViewUtls::Fit() {
    const Engine::ScreenSize& screen = Engine::World::Current().screen;
    if (screen.width <= 0 || screen.height <= 0) return;
    fittedWidth = screen.width;
    fittedHeight = screen.height;
    const float fieldOfView = FieldOfViewFor(static_cast<float>(screen.height) / static_cast<float>(screen.width));
    for (Engine::Camera* camera : cameras)
        if (camera) camera->fieldOfView = fieldOfView;
}

void CameraFielOfViewUtls::OnEnable() { UpdateFOVHasBanner(BoardContext::Current().hasBanner); }

void CameraFielOfViewUtls::LateUpdate() {
    const Engine::ScreenSize& screen = Engine::World::Current().screen;
    const bool banner = BoardContext::Current().hasBanner;
    if (banner != fittedBanner) return UpdateFOVHasBanner(banner);
    if (screen.width != fittedWidth || screen.height != fittedHeight) Fit();
}
