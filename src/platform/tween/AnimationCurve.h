// An authored curve: keyframes with in/out tangents, evaluated as cubic Hermite segments. Usable as a
// tween ease (SetEase(curve)), where the tween's normalised time runs over the curve's key span.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace Engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key; infinite makes the segment before it a step
    float outTangent = 0;  // slope leaving this key; infinite makes the segment after it a step
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A smooth S from (t0, v0) to (t1, v1) with flat ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Adds a key in time order (after keys at the same time).
    void AddKey(Keyframe key);
    std::span<const Keyframe> Keys() const { return keys; }
    // Makes room for `count` keys, so copying a curve of up to that many into this one does not allocate.
    void Reserve(std::size_t count) { keys.reserve(count); }
    bool Empty() const { return keys.empty(); }

    // The value at `time`: the first or last key's value outside the key span, 0 without keys.
    float Evaluate(float time) const;
    // The value at normalised time 0..1 across the key span.
    float EvaluateNormalized(float t) const;

private:
    std::vector<Keyframe> keys;
};

}  // namespace Engine
