/*
 * Builds keyframe curves and samples them. Both factories and the list constructor go through
 * AddKey, which keeps the keys sorted by time; Evaluate depends on that order for its binary
 * search, and EvaluateNormalized maps its input onto the key span before calling it.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace Engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> list) {
    keys.reserve(list.size());
    for (const Keyframe& k : list) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Keys at the same time get a flat slope instead of a division by zero.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return {{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

void AnimationCurve::AddKey(Keyframe key) {
    const auto at = std::upper_bound(keys.begin(), keys.end(), key.time,
                                     [](float time, const Keyframe& k) { return time < k.time; });
    keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    // The early returns leave time strictly between the first and last key, so both neighbours
    // exist and span is above zero.
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.time - a.time;
    // An infinite tangent would spoil the polynomial, so the segment holds its left value until
    // the next key.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * span + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * b.inTangent * span;
}

float AnimationCurve::EvaluateNormalized(float t) const {
    if (keys.empty()) return 0;
    const float start = keys.front().time;
    return Evaluate(start + t * (keys.back().time - start));
}

}  // namespace Engine
