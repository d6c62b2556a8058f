#include "AdFixture.h"

#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "board/gameplay/Gameplay.h"
#include "headless/BoardTaps.h"
#include "monetisation/ads/MaxAdsManager.h"
#include "passengers/bays/ExitArea.h"
#include "passengers/bays/PlaceArea.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Button.h"
#include "screens/ads/PopupSandboxAd.h"

void AdFixture::Open(const std::string& knobs) {
    sandbox = dataDir.Path() / "sandbox.json";
    std::ofstream(*sandbox) << R"({"ads": )" << knobs << "}";
    Start(1, 1);
    Step(3);
    startedAt = MaxAdsManager::Instance()->currentTime;
}

Engine::AdSandbox& AdFixture::Ads() { return *Engine::AdSandbox::Find(world); }

PlaceArea& AdFixture::AdsBay() {
    for (PlaceArea* bay : Gameplay::Instance()->ExitArea()->placeAreas)
        if (bay->type == PlaceType::Ads) return *bay;
    throw std::logic_error("the level has no Ads bay");
}

void AdFixture::TapAdsBay() {
    const glm::vec3 centre = AdsBay().node()->Position();
    BoardTaps::Tap(world, glm::vec2(Engine::Camera::main()->WorldToScreenPoint(centre)));
    Step(2);
}

void AdFixture::PressClose() {
    ASSERT_NE(PopupSandboxAd::Instance(), nullptr) << "no ad is on screen";
    Click(PopupSandboxAd::Instance()->ButtonClose->node());
    Step(2);
}

double AdFixture::SinceStart() const { return world.time.unscaledTime - startedAt; }

void AdFixture::StepUntilSinceStart(double seconds) {
    while (SinceStart() < seconds) Step();
}
