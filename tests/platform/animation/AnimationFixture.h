// The tweens' stepped world, with a helper that writes a clip's track in one line.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/tween/TweenFixture.h"

class AnimationFixture : public TweenFixture {
protected:
    static Engine::AnimationTrack Track(std::string path, Engine::TrackProperty property,
                                        std::initializer_list<Engine::TrackKey> keys) {
        return {std::move(path), property, std::vector<Engine::TrackKey>(keys)};
    }
};
