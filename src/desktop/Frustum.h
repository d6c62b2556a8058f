// The six planes of a view's clip volume, taken from its view-projection matrix: a sphere wholly
// outside one of them cannot show in that view.
#pragma once

#include <array>

#include <glm/glm.hpp>

namespace Desktop {

class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const glm::mat4& viewProjection);
    bool Touches(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes{};  // normals point inside; all-zero planes let everything through
};

}  // namespace Desktop
