// Small vector tests and rounding used by routing.
#pragma once

#include <cmath>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/VectorMath.h"

// Compares points by squared distance, which spares the square root, and rounds vectors one
// component at a time through the private scalar Round.
struct Vector3Extension {
    enum class MidpointRounding { ToEven, AwayFromZero };

    // True when the squared distance of a and b is at most epsilon.
    static bool Compare(glm::vec3 a, glm::vec3 b, float epsilon) { return Engine::DistanceSquared(a, b) <= epsilon; }
    // The rim counts as inside, and y counts as well, so the region is really a sphere.
    static bool InsideCircle(glm::vec3 v, glm::vec3 centre, float radius) {
        return Engine::DistanceSquared(v, centre) <= radius * radius;
    }
    static glm::vec3 Round(glm::vec3 v, int digits, MidpointRounding rule = MidpointRounding::ToEven) {
        return {Round(v.x, digits, rule), Round(v.y, digits, rule), Round(v.z, digits, rule)};
    }
    static glm::vec2 Round(glm::vec2 v, int digits, MidpointRounding rule = MidpointRounding::ToEven) {
        return {Round(v.x, digits, rule), Round(v.y, digits, rule)};
    }

private:
    static float Round(float value, int digits, MidpointRounding rule) {
        const double scale = std::pow(10.0, digits);
        const double scaled = static_cast<double>(value) * scale;
        // Only ties differ: 1.25 to 1 digit scales to 12.5, which ToEven makes 1.2 and
        // AwayFromZero 1.3. nearbyint follows the current floating-point rounding mode, to even by
        // default.
        const double rounded = rule == MidpointRounding::ToEven ? std::nearbyint(scaled) : std::round(scaled);
        return static_cast<float>(rounded / scale);
    }
};
