#include "platform/tween/Ease.h"

namespace Engine {
namespace {

// The shape of one flash swing, from 0 to 1.
float SwingShape(Ease ease, float u) {
    switch (ease) {
        case Ease::InFlash: return u * u;
        case Ease::OutFlash: return u * (2 - u);
        case Ease::InOutFlash: return u < 0.5f ? 2 * u * u : 1 - 2 * (1 - u) * (1 - u);
        default: return u;
    }
}

}  // namespace

float DefaultOvershoot(Ease ease) {
    switch (ease) {
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: return 1.0f;
        default: return kDefaultBackOvershoot;
    }
}

float Flash(Ease ease, float t, float count, float period) {
    if (!(count > 0)) count = 1;
    period = std::clamp(period, -1.0f, 1.0f);
    const int swings = std::max(1, static_cast<int>(std::ceil(count - 1e-4f)));
    const float x = std::clamp(t, 0.0f, 1.0f) * count;
    const int swing = std::min(static_cast<int>(x), swings - 1);
    const float u = std::clamp(x - static_cast<float>(swing), 0.0f, 1.0f);
    // Swing k runs from extreme k to extreme k + 1; even swings rise, odd swings fall. The tween rests on
    // the far extreme of the last swing; weighting pulls the other extremes towards it.
    const float rest = (swings - 1) % 2 == 0 ? 1.0f : 0.0f;
    auto extreme = [&](int k) {
        const float raw = k % 2 == 1 ? 1.0f : 0.0f;
        if (k == 0 || period == 0) return raw;
        const float weight = period > 0 ? period * static_cast<float>(k) / static_cast<float>(swings)
                                         : -period * static_cast<float>(swings - k) / static_cast<float>(swings);
        return raw + (rest - raw) * weight;
    };
    const float from = extreme(swing);
    return from + (extreme(swing + 1) - from) * SwingShape(ease, u);
}

}  // namespace Engine
