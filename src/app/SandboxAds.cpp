#include "app/SandboxAds.h"

#include "passengers/PassengerSeams.h"
#include "platform/core/World.h"
#include "platform/services/AdSandbox.h"
#include "platform/services/SandboxConfig.h"
#include "screens/ads/SandboxAdScreens.h"
#include "screens/shell/Manager.h"

namespace {

// The bays' rewarded videos go through the shell's entry point: the bay hears back only once the
// reward is earned.
void WireRewardedVideos(Engine::World& world) {
    PassengerSeams::Current().rewardedVideo = [](RewardPoint point, int percent, std::function<void(bool)> onDone) {
        Manager::Instance()->ShowRewardedAd(point, percent, {}, [onDone = std::move(onDone)] { onDone(true); });
    };
    world.AtTeardown([] { PassengerSeams::Current().rewardedVideo = {}; });
}

}  // namespace

void InstallSandboxAds(Engine::World& world) {
    const Engine::AdSandboxKnobs knobs = Engine::AdSandboxKnobs::From(Engine::SandboxConfig::Of(world));
    Engine::AdMediation::Install(world, std::make_unique<Engine::AdSandbox>(world, knobs));
    InstallSandboxAdScreens(world);
    WireRewardedVideos(world);
}
