/*
 * Plays keyframed tracks onto a node tree: for a given time, Apply finds each track's node by path
 * from the root, samples the track and writes the value to the node's transform or its mesh
 * renderer. It keeps no playback state, so the caller supplies the time, and looping is not
 * handled here.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace Engine {

// Keys must be sorted by time. Times outside them hold the first or last value.
glm::vec4 AnimationTrack::Sample(float time) const {
    if (keys.empty()) return glm::vec4(0.0f);
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly after the time; the early returns above guarantee that it and
    // the key before it exist.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const TrackKey& k) { return t < k.time; });
    const TrackKey& a = *(next - 1);
    const TrackKey& b = *next;
    const float span = b.time - a.time;
    const float t = span > 0 ? (time - a.time) / span : 1.0f;
    // The earlier key's ease shapes the segment. Between keys at 0.1 and 0.3, time 0.15 gives t =
    // 0.25 before easing.
    const float p = Evaluate(a.ease, t, DefaultOvershoot(a.ease), 0);
    return a.value + (b.value - a.value) * p;
}

float AnimationClip::Length() const {
    if (length > 0) return length;
    float latest = 0;
    for (const AnimationTrack& track : tracks)
        if (!track.keys.empty()) latest = std::max(latest, track.keys.back().time);
    for (const AnimationEvent& event : events) latest = std::max(latest, event.time);
    return latest;
}

// An empty path yields the root itself, and a name that is not found ends the walk with null.
Node* FindByPath(Node& root, std::string_view path) {
    Node* node = &root;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        node = node->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return node;
}

void AnimationClip::Apply(Node& root, float time) const {
    for (const AnimationTrack& track : tracks) {
        Node* target = FindByPath(root, track.path);
        // A track without a node or keys is skipped, leaving that property as it was.
        if (!target || track.keys.empty()) continue;
        const glm::vec4 v = track.Sample(time);
        switch (track.property) {
            case TrackProperty::Position: target->localPosition = glm::vec3(v); break;
            case TrackProperty::Rotation: target->SetLocalEulerAngles(glm::vec3(v)); break;
            case TrackProperty::Scale: target->localScale = glm::vec3(v); break;
            case TrackProperty::Color:
            case TrackProperty::Alpha:
            case TrackProperty::Glow: {
                auto* mesh = target->GetComponent<MeshRenderer>();
                if (!mesh) break;
                if (track.property == TrackProperty::Color) mesh->color = v;
                else if (track.property == TrackProperty::Alpha) mesh->color.a = v.x;
                else mesh->highlight = v.x;
                break;
            }
        }
    }
}

}  // namespace Engine
