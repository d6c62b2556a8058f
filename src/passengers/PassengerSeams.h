// Calls the bays make into parts of the game that are wired in from outside this layer: rewarded
// videos. The hook is replaceable; unset, a rewarded video is reported as not available.
#pragma once

#include <functional>

#include "playerdata/economy/Enums.h"

namespace PassengerSeams {

// Shows a rewarded video for `point` with the level's remaining-passenger percent; `onDone(true)` when
// the reward was earned. A video skipped or failed may answer `onDone(false)` or not at all (the game's
// ads answer only an earned reward).
using RewardedVideo = std::function<void(RewardPoint point, int percent, std::function<void(bool)> onDone)>;
void ShowRewardedVideo(RewardPoint point, int percent, std::function<void(bool)> onDone);

struct Hooks {
    RewardedVideo rewardedVideo;
};
// The hooks in use; whoever owns a service sets its hook.
Hooks& Current();

}  // namespace PassengerSeams
