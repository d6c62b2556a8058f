// Small vector tests and rounding used by routing.
#pragma once

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

struct Vector3Extension {
    enum class MidpointRounding { ToEven, AwayFromZero };

    // True when the squared distance of a and b is at most epsilon.
    static bool Compare(glm::vec3 a, glm::vec3 b, float epsilon) {
        const glm::vec3 d = a - b;
        return glm::dot(d, d) <= epsilon;
    }
    static bool InsideCircle(glm::vec3 v, glm::vec3 centre, float radius) {
        const glm::vec3 d = v - centre;
        return glm::dot(d, d) <= radius * radius;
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
        const double rounded = rule == MidpointRounding::ToEven ? std::nearbyint(scaled) : std::round(scaled);
        return static_cast<float>(rounded / scale);
    }
};
