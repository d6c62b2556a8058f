// Easing curves: map the normalised time of a tween (0..1) to its progress (0 at the start, 1 at the end).
// Evaluated for every tween in every frame, so the closed forms are inline.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace Engine {

enum class Ease : std::uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InBack, OutBack, InOutBack,      // overshoot: how far past the ends they swing (1.70158: about 10 %)
    Flash, InFlash, OutFlash, InOutFlash,  // overshoot: the number of flashes; period: their weighting
    Curve,                           // an authored AnimationCurve, set with SetEase(curve)
};

// The ease of tweens that name none, as in the common tweening libraries.
constexpr Ease kDefaultEase = Ease::OutQuad;
constexpr float kDefaultBackOvershoot = 1.70158f;

// The overshoot an ease uses when the caller gives none: the back swing for back eases, one flash for
// flash eases (so a flash-eased move still ends on its target).
float DefaultOvershoot(Ease ease);

// The flash eases. They swing between start (0) and end (1) `count` times, each swing shaped linear /
// in / out / in-out; an odd count ends on 1, an even count back on 0, a fractional one part-way through
// its last swing. `period` in -1..1 weights the swings: above 0 each swing reaches less far from where
// the tween comes to rest than the one before, below 0 the swings grow towards the end, 0 keeps them full.
float Flash(Ease ease, float t, float count, float period);

// Progress at normalised time `t` (clamped to 0..1). Curve is linear here: the tween evaluates its curve.
inline float Evaluate(Ease ease, float t, float overshoot, float period) {
    constexpr float kPi = std::numbers::pi_v<float>;
    t = std::clamp(t, 0.0f, 1.0f);
    const float u = t - 1;  // time left, negated
    switch (ease) {
        case Ease::Linear:
        case Ease::Curve: return t;
        case Ease::InSine: return t >= 1 ? 1 : 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return t >= 1 ? 1 : std::sin(t * kPi / 2);
        case Ease::InOutSine: return t >= 1 ? 1 : 0.5f * (1 - std::cos(kPi * t));
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * u * u;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return u * u * u + 1;
        case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 4 * u * u * u + 1;
        case Ease::InBack: return t * t * ((overshoot + 1) * t - overshoot);
        case Ease::OutBack: return u * u * ((overshoot + 1) * u + overshoot) + 1;
        case Ease::InOutBack: {
            const float s = overshoot * 1.525f;
            const float v = 2 * t;
            if (v < 1) return 0.5f * (v * v * ((s + 1) * v - s));
            const float w = v - 2;
            return 0.5f * (w * w * ((s + 1) * w + s) + 2);
        }
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return Flash(ease, t, overshoot, period);
    }
    return t;
}

}  // namespace Engine
