/*
 * Starts the game with a chosen ad sandbox setup and drives the ads from there as a player would,
 * through taps and clicks. Opening the board records the ad manager's start time, from which the
 * timing helpers measure. The analytics helpers first step enough frames for queued events to go
 * out, then read them back from the data directory.
 */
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
#include "support/AnalyticsLines.h"

void AdFixture::Open(const std::string& knobs) {
    sandbox = dataDir.Path() / "sandbox.json";
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before Start runs.
    std::ofstream(*sandbox) << R"({"ads": )" << knobs << "}";
    Start(1, 1);
    Step(3);
    // Kept as a copy, so that elapsed time goes on counting from the start even if the manager's
    // own value moves.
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
    // A failed ASSERT leaves this helper, not the test that called it.
    ASSERT_NE(PopupSandboxAd::Instance(), nullptr) << "no ad is on screen";
    Click(PopupSandboxAd::Instance()->ButtonClose->node());
    Step(2);
}

namespace {

// Analytics sends one queued event a frame: what a request queued is out within this many frames.
constexpr int SentWithin = 30;

}  // namespace

std::vector<std::string> AdFixture::SentActions(const std::string& event, const std::string& point) {
    Step(SentWithin);
    std::vector<std::string> actions;
    for (const nlohmann::json& line : AnalyticsEvents(dataDir.Path()))
        if (line["event"] == event && line["params"].value("point", "") == point) actions.push_back(line["params"]["action"]);
    return actions;
}

int AdFixture::SentCount(const std::string& event) {
    Step(SentWithin);
    int count = 0;
    for (const nlohmann::json& line : AnalyticsEvents(dataDir.Path())) count += line["event"] == event;
    return count;
}

double AdFixture::SinceStart() const { return world.time.unscaledTime - startedAt; }

void AdFixture::StepUntilSinceStart(double seconds) {
    while (SinceStart() < seconds) Step();
}
