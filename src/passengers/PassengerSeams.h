// Calls the bays, the line and the garages make into parts of the game that are wired in from outside
// this layer: sounds and haptics and rewarded videos. Each hook is replaceable;
// unset, sounds and haptics are silent and a rewarded video is reported as not available.
#pragma once

#include <functional>
#include <string_view>

#include "playerdata/economy/Enums.h"

namespace PassengerSeams {

// Plays a one-shot sound by name.
void PlaySound(std::string_view name);
// The light haptic of a passenger taking a seat.
void PassengerCollectedHaptic();

// Shows a rewarded video for `point` with the level's remaining-passenger percent; `onDone(true)` when
// the reward was earned, `onDone(false)` when it was skipped or failed.
using RewardedVideo = std::function<void(RewardPoint point, int percent, std::function<void(bool)> onDone)>;
void ShowRewardedVideo(RewardPoint point, int percent, std::function<void(bool)> onDone);

struct Hooks {
    std::function<void(std::string_view)> playSound;
    std::function<void()> passengerCollectedHaptic;
    RewardedVideo rewardedVideo;
};
// The hooks in use; whoever owns a service sets its hook.
Hooks& Current();

}  // namespace PassengerSeams
