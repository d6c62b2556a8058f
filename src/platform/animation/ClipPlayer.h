// Plays one named clip at a time on its node and the nodes below: keyframed tracks, completion and event
// notices. Game time unless `useRealTime` (popups keep moving while the game is paused).
#pragma once

#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/InplaceFunction.h"
#include "platform/scene/Behaviour.h"

namespace Engine {

class ClipPlayer : public Behaviour {
public:
    std::vector<AnimationClip> clips;
    bool useRealTime = false;
    float speed = 1;
    // Notices, raised from the player's Update: an event of the playing clip passed, a clip that does not
    // loop reached its end. The clip's name is passed along.
    InplaceFunction<void(std::string_view clip, std::string_view event), 48> onEvent;
    InplaceFunction<void(std::string_view clip), 48> onComplete;

    AnimationClip& AddClip(AnimationClip clip);
    const AnimationClip* FindClip(std::string_view name) const;
    // Starts `name` from its first frame, poses the nodes at once; an unknown name logs an error and
    // leaves the playing clip as it was.
    bool Play(std::string_view name);
    void Stop();

    const AnimationClip* Current() const { return current < 0 ? nullptr : &clips[static_cast<std::size_t>(current)]; }
    bool IsPlaying() const { return current >= 0 && playing; }
    float Time() const { return time; }
    // Seconds from the clip's start; a looping clip wraps.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    // Raises the events of the playing clip in (from, to], or [from, to]; false once a notice played a
    // clip (this one again, too) or stopped it.
    bool RaiseEvents(float from, float to, bool includeFrom);

    int current = -1;  // index into clips: adding clips may move them
    unsigned plays = 0;
    bool playing = false;
    float time = 0;
};

}  // namespace Engine
