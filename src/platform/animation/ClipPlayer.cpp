/*
 * Keeps a time within the current clip, poses the nodes from it and raises the events passed on
 * the way. Play and Advance share RaiseEvents, and each notice may itself call Play or Stop. For
 * that reason every step checks whether it still owns the playback before it writes the time or
 * the pose.
 */
#include "platform/animation/ClipPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace Engine {

AnimationClip& ClipPlayer::AddClip(AnimationClip clip) {
    clips.push_back(std::move(clip));
    return clips.back();
}

const AnimationClip* ClipPlayer::FindClip(std::string_view name) const {
    for (const AnimationClip& clip : clips)
        if (clip.name == name) return &clip;
    return nullptr;
}

bool ClipPlayer::Play(std::string_view name) {
    const AnimationClip* clip = FindClip(name);
    if (!clip) {
        Log::Error("Clip not found: {} on {}", name, node()->name);
        return false;
    }
    // Kept as an index because a pointer would dangle once the clips vector grows.
    current = static_cast<int>(clip - clips.data());
    ++plays;
    playing = true;
    time = 0;
    clip->Apply(*node(), 0);
    // Events at time 0 are raised here, since Advance leaves out the start of its range unless it
    // has wrapped.
    RaiseEvents(0, 0, true);
    return true;
}

void ClipPlayer::Stop() { playing = false; }

void ClipPlayer::Update() { Advance((useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed); }

void ClipPlayer::Advance(float seconds) {
    // A zero or negative step does nothing, so a negative speed does not play backwards.
    if (!IsPlaying() || seconds <= 0) return;
    const AnimationClip& playingClip = clips[static_cast<std::size_t>(current)];
    const float length = playingClip.Length();
    float from = time;
    float to = time + seconds;
    bool includeFrom = false;
    if (playingClip.loop && length > 0) {
        // Each wrap passes the events up to the end, then those from the start again; a step longer
        // than a few loops raises the events of the last ones only.
        constexpr int kMaxWraps = 4;
        if (to >= length * kMaxWraps) to = std::fmod(to, length) + length;
        // With a length of 1, going from 0.9 by 1.3 raises (0.9, 1], then [0, 1], and ends with
        // [0, 0.2].
        while (to >= length) {
            if (!RaiseEvents(from, length, includeFrom)) return;
            to -= length;
            from = 0;
            includeFrom = true;
        }
    } else {
        to = std::min(to, length);
    }
    if (!RaiseEvents(from, to, includeFrom)) return;
    time = to;
    playingClip.Apply(*node(), time);
    if (!playingClip.loop && time >= length) {
        // Cleared before the notice, so a clip started from onComplete keeps playing.
        playing = false;
        if (onComplete) onComplete(playingClip.name);
    }
}

bool ClipPlayer::RaiseEvents(float from, float to, bool includeFrom) {
    // Playing the same clip again leaves current unchanged, so the play count is what reveals it.
    const unsigned play = plays;
    const AnimationClip& playingClip = clips[static_cast<std::size_t>(current)];
    for (const AnimationEvent& event : playingClip.events) {
        const bool after = includeFrom ? event.time >= from : event.time > from;
        if (!after || event.time > to) continue;
        if (onEvent) onEvent(playingClip.name, event.name);
        if (plays != play || !playing) return false;
    }
    return true;
}

}  // namespace Engine
