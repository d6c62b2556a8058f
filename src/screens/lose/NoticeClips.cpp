/*
 * Builds the two notice clips from keyframes. Each gets a scale track from PopTrack and a rotation
 * track whose wobble falls within the hold, while the scale rests at 1. The popups add the clip to
 * a ClipPlayer and play it by the name they passed in.
 */
#include "screens/lose/NoticeClips.h"

namespace NoticeClips {
namespace {

using Engine::AnimationTrack;
using Engine::Ease;
using Engine::TrackKey;
using Engine::TrackProperty;

// The value goes into all four components, so a scale key is uniform; Angle fills only z, the
// rotation in the plane of the screen.
TrackKey Key(float time, float value, Ease ease = Ease::Linear) { return {time, glm::vec4(value), ease}; }
TrackKey Angle(float time, float degrees, Ease ease = Ease::InOutSine) { return {time, {0.0f, 0.0f, degrees, 0.0f}, ease}; }

// Pops to `peak` and settles at 1, holds, then shrinks away over the last `out` seconds.
AnimationTrack PopTrack(float length, float peak, float out) {
    // The hold runs from 0.4 s to length - out, so length must exceed 0.4 + out to keep the keys
    // in time order. For OutOfSpace, 1.8 - 0.3 puts the last full-size key at 1.5 s.
    return {"", TrackProperty::Scale,
            {Key(0.0f, 0.0f, Ease::OutBack), Key(0.25f, peak, Ease::OutQuad), Key(0.4f, 1.0f), Key(length - out, 1.0f, Ease::InBack),
             Key(length, 0.0f)}};
}

}  // namespace

Engine::AnimationClip OutOfSpace(std::string name) {
    Engine::AnimationClip clip{std::move(name), false, OutOfSpaceSeconds, {}, {}};
    clip.tracks.push_back(PopTrack(OutOfSpaceSeconds, 1.12f, 0.3f));
    clip.tracks.push_back({"", TrackProperty::Rotation,
                           {Angle(0.4f, 0.0f), Angle(0.6f, -4.0f), Angle(0.8f, 4.0f), Angle(1.0f, -2.0f), Angle(1.15f, 0.0f)}});
    return clip;
}

Engine::AnimationClip HardLevel(std::string name, std::string on, std::string off) {
    Engine::AnimationClip clip{std::move(name), false, HardLevelSeconds, {}, {}};
    clip.tracks.push_back(PopTrack(HardLevelSeconds, 1.18f, 0.35f));
    clip.tracks.push_back({"", TrackProperty::Rotation,
                           {Angle(0.45f, 0.0f), Angle(0.6f, -6.0f), Angle(0.75f, 6.0f), Angle(0.9f, -3.0f), Angle(1.05f, 0.0f)}});
    // The off event falls at 2.5 - 0.6 = 1.9 s, ahead of the shrink that starts at 2.5 - 0.35 =
    // 2.15 s.
    clip.events = {{0.3f, std::move(on)}, {HardLevelSeconds - 0.6f, std::move(off)}};
    return clip;
}

}  // namespace NoticeClips
