// A keyframed clip: tracks that move child nodes (found by path from the player's node) and set a colour
// or a float on their mesh, plus named events at times. Authored once, sampled every frame.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/tween/Ease.h"

namespace Engine {

class Node;

enum class TrackProperty : unsigned char {
    Position,  // local position, xyz
    Rotation,  // local rotation as degrees about x, y, z
    Scale,     // local scale, xyz
    Color,     // the MeshRenderer's colour, rgba
    Alpha,     // the MeshRenderer's alpha, x
    Glow,      // the MeshRenderer's highlight (0..1), x
};

struct TrackKey {
    float time = 0;         // seconds from the clip's start
    glm::vec4 value{0.0f};  // the property's value; a float property reads x
    Ease ease = Ease::Linear;  // the curve towards the next key
};

struct AnimationTrack {
    std::string path;  // child names joined by '/', from the player's node; empty: the node itself
    TrackProperty property = TrackProperty::Position;
    std::vector<TrackKey> keys;  // by time

    // The value at `time`: the first key's before it, the last key's after it.
    glm::vec4 Sample(float time) const;
};

struct AnimationEvent {
    float time = 0;
    std::string name;
};

struct AnimationClip {
    std::string name;
    bool loop = false;
    float length = 0;  // seconds; 0 takes the latest key or event
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;  // by time

    float Length() const;
    // Applies every track at `time` to the nodes under `root`; a track whose path names no node is skipped.
    void Apply(Node& root, float time) const;
};

// The node at `path` under `root` (names joined by '/'), or null.
Node* FindByPath(Node& root, std::string_view path);

}  // namespace Engine
