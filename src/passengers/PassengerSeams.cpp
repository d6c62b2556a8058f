/*
 * Forwards rewarded video requests to a replaceable hook, or answers false when none is set.
 */
#include "passengers/PassengerSeams.h"

#include "platform/core/Log.h"

namespace PassengerSeams {

Hooks& Current() {
    static Hooks hooks;
    return hooks;
}

void ShowRewardedVideo(RewardPoint point, int percent, std::function<void(bool)> onDone) {
    if (Current().rewardedVideo) {
        Current().rewardedVideo(point, percent, std::move(onDone));
        return;
    }
    Engine::Log::Warning("Rewarded video not available: {} ({}%)", EnumName(point), percent);
    // Called without a check, so callers must pass a non-empty `onDone`.
    onDone(false);
}

}  // namespace PassengerSeams
