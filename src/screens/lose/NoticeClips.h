// The keyframed animations of the loss notice and the hard-level warning: a pop in, a short hold with a
// wobble, and a pop out. The warning's clip carries the "on" and "off" events that light its image.
#pragma once

#include <string>

#include "platform/animation/AnimationClip.h"

namespace NoticeClips {

inline constexpr float OutOfSpaceSeconds = 1.8f;
inline constexpr float HardLevelSeconds = 2.5f;

Engine::AnimationClip OutOfSpace(std::string name);
Engine::AnimationClip HardLevel(std::string name, std::string on, std::string off);

}  // namespace NoticeClips
