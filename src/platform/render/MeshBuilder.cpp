// Procedural mesh parts. Every triangle is wound from its vertices' normals, so a part placed by a
// mirroring transform still faces outward and no part has to get its winding right by hand.
#include "platform/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

namespace {

constexpr float kPi = 3.14159265358979f;

glm::vec3 Axis(int axis) {
    glm::vec3 v{0.0f};
    v[axis] = 1.0f;
    return v;
}

// Signed area of an outline in the x-z plane; positive for counter-clockwise in (x, z).
float SignedArea(std::span<const glm::vec2> outline) {
    // Sums the cross products of neighbouring corners, the last one wrapping to the first. The
    // square (0,0), (1,0), (1,1), (0,1) gives 0 + 1 + 1 + 0 = 2, so its area is 1.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// Each axis owns two bits, minus side first: axis 1 with side +1 reads bit 3, which is
// BoxFaces::PlusY.
bool HasFace(unsigned faces, int axis, float side) { return (faces >> (axis * 2 + (side > 0 ? 1 : 0))) & 1u; }

// Twice the signed area of the triangle o, a, b: positive when b lies to the left of the line from
// o to a, zero when all three are in line.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Holds only for a counter-clockwise triangle. Its edges count as inside, so a corner that merely
// touches the candidate ear blocks it too.
bool Inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon: triangles as index triples into `outline`.
std::vector<std::array<std::size_t, 3>> Triangulate(std::span<const glm::vec2> outline) {
    std::vector<std::size_t> left(outline.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
    std::vector<std::array<std::size_t, 3>> triangles;
    std::size_t guard = 0;
    while (left.size() > 3 && guard < outline.size() * outline.size()) {
        ++guard;
        bool clipped = false;
        for (std::size_t i = 0; i < left.size() && !clipped; ++i) {
            const std::size_t ia = left[(i + left.size() - 1) % left.size()];
            const std::size_t ib = left[i];
            const std::size_t ic = left[(i + 1) % left.size()];
            const glm::vec2 a = outline[ia], b = outline[ib], c = outline[ic];
            // A corner that turns right or runs straight is no ear: its triangle would lie outside
            // the polygon or have no area.
            if (Cross(a, b, c) <= 0) continue;
            const bool blocked = std::any_of(left.begin(), left.end(), [&](std::size_t j) {
                return j != ia && j != ib && j != ic && Inside(outline[j], a, b, c);
            });
            if (blocked) continue;
            triangles.push_back({ia, ib, ic});
            // Only the corner's entry goes, so the indices still refer to `outline`. The positions
            // in `left` shift, which is why the scan stops here and starts again.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // not simple: keep what clipped cleanly rather than loop
    }
    // A simple outline of n corners ends as n - 2 triangles: a convex square clips one ear and the
    // remaining three corners make the second. After an early break more than three are left and
    // nothing is added here.
    if (left.size() == 3) triangles.push_back({left[0], left[1], left[2]});
    return triangles;
}

}  // namespace

// Positions go through `at`, normals through the inverse transpose of its 3x3 part, which keeps
// them perpendicular to the surface under uneven scale and outward under a mirror. With scale (2,
// 1, 1) the normal (1, 1, 0) becomes (0.5, 1, 0). The inverse exists only if no axis is scaled to
// zero.
struct MeshBuilder::Placement {
    glm::mat4 at;
    glm::mat3 normals;
    explicit Placement(const glm::mat4& m) : at(m), normals(glm::transpose(glm::inverse(glm::mat3(m)))) {}
};

MeshBounds BoundsOf(const MeshData& mesh) {
    if (mesh.vertices.empty()) return {};
    // Starts from a real vertex, not from zero, so a mesh away from the origin does not get the
    // origin in its box.
    MeshBounds bounds{mesh.vertices.front().position, mesh.vertices.front().position};
    for (const MeshVertex& v : mesh.vertices) {
        bounds.min = glm::min(bounds.min, v.position);
        bounds.max = glm::max(bounds.max, v.position);
    }
    return bounds;
}

glm::mat4 Place(glm::vec3 position, glm::vec3 degrees, glm::vec3 scale) {
    // Each call multiplies on the right, so a vertex meets them in reverse: scaled, turned about
    // x, y and z, then moved.
    glm::mat4 m = glm::translate(glm::mat4{1.0f}, position);
    m = glm::rotate(m, glm::radians(degrees.z), Axis(2));
    m = glm::rotate(m, glm::radians(degrees.y), Axis(1));
    m = glm::rotate(m, glm::radians(degrees.x), Axis(0));
    return glm::scale(m, scale);
}

std::vector<glm::vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<glm::vec2> outline;
    // Tips and notches alternate, even corners on the outer radius and odd ones on the inner. Five
    // tips make ten corners 36 degrees apart, starting at 90 degrees, which is (0, outerRadius).
    // Fewer than two tips are raised to two, giving four corners.
    const int corners = std::max(points, 2) * 2;
    for (int i = 0; i < corners; ++i) {
        const float angle = kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(corners);
        const float radius = i % 2 == 0 ? outerRadius : innerRadius;
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return outline;
}

MeshBuilder::MeshBuilder(std::string name) { mesh_.name = std::move(name); }

// Welded returns a new mesh, so parts added later do not change one already shared.
std::shared_ptr<const MeshData> MeshBuilder::Share() const { return std::make_shared<const MeshData>(Welded(mesh_)); }

// Appends without looking for an equal vertex and returns the new index. Parts rely on this: they
// note the vertex count first and compute their indices from it.
std::uint32_t MeshBuilder::Vertex(const Placement& place, glm::vec3 position, glm::vec3 normal, MeshPaint paint) {
    const glm::vec3 n = place.normals * normal;
    const float length = glm::length(n);
    // The normal matrix can change a normal's length, so it is made unit again; a zero normal is
    // kept as it is to avoid dividing by zero.
    mesh_.vertices.push_back({glm::vec3(place.at * glm::vec4(position, 1.0f)), length > 0 ? n / length : n,
                              glm::vec4(paint.color, std::clamp(paint.tint, 0.0f, 1.0f))});
    return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
}

void MeshBuilder::Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const MeshVertex& va = mesh_.vertices[a];
    const MeshVertex& vb = mesh_.vertices[b];
    const MeshVertex& vc = mesh_.vertices[c];
    // The length of `face` is twice the triangle's area and its direction shows the current
    // winding. Positions and normals are both already placed, so comparing them below accounts for
    // any mirroring in the transform.
    const glm::vec3 face = glm::cross(vb.position - va.position, vc.position - va.position);
    if (glm::dot(face, face) < 1e-14f) return;  // degenerate: a pole or a zero-width band
    if (glm::dot(face, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

MeshBuilder& MeshBuilder::Box(const glm::mat4& at, glm::vec3 size, MeshPaint paint, unsigned faces) {
    const Placement place(at);
    const glm::vec3 half = size / 2.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Half edges along the face's two other axes; for axis 1, u runs along z and v along x.
        // Each face gets its own four vertices because its flat normal differs from its
        // neighbours', so a full box has 24 vertices and 12 triangles.
        const glm::vec3 u = Axis((axis + 1) % 3) * half;
        const glm::vec3 v = Axis((axis + 2) % 3) * half;
        for (float side : {-1.0f, 1.0f}) {
            if (!HasFace(faces, axis, side)) continue;
            const glm::vec3 normal = Axis(axis) * side;
            const glm::vec3 centre = normal * half;
            const std::uint32_t a = Vertex(place, centre - u - v, normal, paint);
            const std::uint32_t b = Vertex(place, centre + u - v, normal, paint);
            const std::uint32_t c = Vertex(place, centre + u + v, normal, paint);
            const std::uint32_t d = Vertex(place, centre - u + v, normal, paint);
            Triangle(a, b, c);
            Triangle(a, c, d);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(const glm::mat4& at, glm::vec3 size, float bevel, MeshPaint paint,
                                     unsigned faces) {
    const glm::vec3 half = size / 2.0f;
    const float radius = std::clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));
    // With no radius the core would fill the box and p - inner below would be zero, which cannot
    // be normalized.
    if (radius <= 0) return Box(at, size, paint, faces);
    const Placement place(at);
    // Half extents of the inner box that the rounded surface keeps `radius` away from. Size (4, 1,
    // 2) with bevel 0.8 clamps the radius to 0.5 and leaves a core of (1.5, 0, 0.5).
    const glm::vec3 core = half - radius;
    // Grid lines of one axis: the flat middle plus one step round each rounded edge, its projected point
    // at 45 degrees; smooth normals round it off, and a second step would nearly double the triangles.
    constexpr int kSteps = 1;
    auto lines = [&](int axis) {
        std::vector<float> values;
        // With one step the lines are -half, -core, core, half: for a side of 2 and a radius of
        // 0.25 they are -1, -0.75, 0.75 and 1. That makes 16 vertices and 9 cells per face.
        for (int i = kSteps; i >= 0; --i) values.push_back(-core[axis] - radius * std::tan(kPi / 4 * i / kSteps));
        for (int i = 0; i <= kSteps; ++i) values.push_back(core[axis] + radius * std::tan(kPi / 4 * i / kSteps));
        return values;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int ua = (axis + 1) % 3, va = (axis + 2) % 3;
        const std::vector<float> us = lines(ua), vs = lines(va);
        for (float side : {-1.0f, 1.0f}) {
            if (!HasFace(faces, axis, side)) continue;
            const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
            for (float u : us) {
                for (float v : vs) {
                    glm::vec3 p{0.0f};
                    p[axis] = side * half[axis];
                    p[ua] = u;
                    p[va] = v;
                    // The nearest core point to p. Going `radius` from it towards p leaves the
                    // flat middle in place and pulls edges and corners in onto the rounding.
                    // Adjoining faces reach the same position and normal along their common edge,
                    // so no gap opens between them.
                    const glm::vec3 inner = glm::clamp(p, -core, core);
                    const glm::vec3 normal = glm::normalize(p - inner);
                    Vertex(place, inner + normal * radius, normal, paint);
                }
            }
            const auto row = static_cast<std::uint32_t>(vs.size());
            for (std::uint32_t i = 0; i + 1 < us.size(); ++i) {
                for (std::uint32_t j = 0; j + 1 < row; ++j) {
                    // Vertices were added v first, so a + 1 is the next v and a + row the next u.
                    // Where the core is zero along an axis two lines coincide, and Triangle drops
                    // the cells between them.
                    const std::uint32_t a = first + i * row + j;
                    Triangle(a, a + row, a + row + 1);
                    Triangle(a, a + row + 1, a + 1);
                }
            }
        }
    }
    return *this;
}

// A profile point holds radius, height, then the outward and upward parts of its normal. Each
// becomes a ring of vertices that the bands on both sides share, so shading is smooth along the
// profile; a hard edge needs separate vertices, as Cone gets from Fan.
void MeshBuilder::Lathe(const Placement& place, std::span<const glm::vec4> profile, MeshPaint paint, int segments) {
    segments = std::max(segments, 3);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const glm::vec4& point : profile) {
        for (int s = 0; s < segments; ++s) {
            const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const glm::vec3 around{std::cos(angle), 0.0f, std::sin(angle)};
            Vertex(place, around * point.x + glm::vec3{0.0f, point.y, 0.0f},
                   around * point.z + glm::vec3{0.0f, point.w, 0.0f}, paint);
        }
    }
    const auto ring = static_cast<std::uint32_t>(segments);
    // Written as p + 1 < size so that an empty profile does not wrap below zero.
    for (std::uint32_t p = 0; p + 1 < profile.size(); ++p) {
        for (std::uint32_t s = 0; s < ring; ++s) {
            const std::uint32_t a = first + p * ring + s;
            // The last segment joins back to vertex 0 of its ring, so no doubled seam is needed:
            // with 16 segments, s = 15 pairs with 0.
            const std::uint32_t b = first + p * ring + (s + 1) % ring;
            Triangle(a, b, b + ring);
            Triangle(a, b + ring, a + ring);
        }
    }
}

// The rim has vertices of its own with the flat normal. The sign of `normalY` alone decides which
// way the fan faces, since Triangle winds by it.
void MeshBuilder::Fan(const Placement& place, float y, float radius, float normalY, MeshPaint paint, int segments) {
    segments = std::max(segments, 3);
    const glm::vec3 normal{0.0f, normalY, 0.0f};
    const std::uint32_t centre = Vertex(place, {0.0f, y, 0.0f}, normal, paint);
    for (int s = 0; s < segments; ++s) {
        const float angle = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        Vertex(place, {radius * std::cos(angle), y, radius * std::sin(angle)}, normal, paint);
    }
    const auto ring = static_cast<std::uint32_t>(segments);
    for (std::uint32_t s = 0; s < ring; ++s) Triangle(centre, centre + 1 + s, centre + 1 + (s + 1) % ring);
}

MeshBuilder& MeshBuilder::Cylinder(const glm::mat4& at, float radius, float height, MeshPaint paint, int segments,
                                   unsigned ends) {
    return Cone(at, radius, radius, height, paint, segments, ends);
}

MeshBuilder& MeshBuilder::Cone(const glm::mat4& at, float bottomRadius, float topRadius, float height,
                               MeshPaint paint, int segments, unsigned ends) {
    const Placement place(at);
    // The side's normal, perpendicular to its slope line (topRadius - bottomRadius, height).
    // Bottom 3, top 0 and height 4 give (4, 3) / 5 = (0.8, 0.6), outward and upward; equal radii
    // give (1, 0), the straight wall Cylinder wants. Height and radius difference must not both be
    // zero.
    const glm::vec2 slope = glm::normalize(glm::vec2{height, bottomRadius - topRadius});
    const std::array<glm::vec4, 2> side{glm::vec4{bottomRadius, -height / 2, slope.x, slope.y},
                                        glm::vec4{topRadius, height / 2, slope.x, slope.y}};
    Lathe(place, side, paint, segments);
    if (topRadius > 0 && (ends & Ends::Top)) Fan(place, height / 2, topRadius, 1.0f, paint, segments);
    if (bottomRadius > 0 && (ends & Ends::Bottom)) Fan(place, -height / 2, bottomRadius, -1.0f, paint, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(const glm::mat4& at, float radius, MeshPaint paint, int segments) {
    return Capsule(at, radius, 2 * radius, paint, segments);
}

MeshBuilder& MeshBuilder::Capsule(const glm::mat4& at, float radius, float height, MeshPaint paint, int segments) {
    const Placement place(at);
    // Half the length of the straight wall: radius 0.5 and height 2 give 0.5. A height up to the
    // diameter gives 0, which is how Sphere uses this method.
    const float reach = std::max(height / 2 - radius, 0.0f);
    const int rings = std::max(segments / 2, 2);  // latitude steps per hemisphere
    std::vector<glm::vec4> profile;
    for (float end : {-1.0f, 1.0f}) {
        for (int i = 0; i <= rings; ++i) {
            // Bottom cap from its pole up to the equator, then the top cap from the equator to its pole.
            const float t = end < 0 ? static_cast<float>(rings - i) : static_cast<float>(i);
            // Runs from -90 to 0 degrees for the bottom cap and from 0 to 90 for the top; 12
            // segments give 6 rings, so steps of 15 degrees. When `reach` is above zero both
            // equators stay, and the band Lathe puts between them is the wall.
            const float latitude = end * kPi / 2 * t / static_cast<float>(rings);
            const float c = std::cos(latitude), s = std::sin(latitude);
            if (end > 0 && i == 0 && reach == 0) continue;  // a sphere shares its equator
            profile.emplace_back(radius * c, end * reach + radius * s, c, s);
        }
    }
    Lathe(place, profile, paint, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Disc(const glm::mat4& at, float radius, MeshPaint paint, int segments) {
    Fan(Placement(at), 0.0f, radius, 1.0f, paint, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Ring(const glm::mat4& at, float outerRadius, float innerRadius, MeshPaint paint,
                               int segments) {
    // Both points have the same height and a normal straight up, so the surface of revolution is a
    // flat band. An inner radius of 0 closes it, as Triangle drops the empty halves at the centre.
    const std::array<glm::vec4, 2> band{glm::vec4{innerRadius, 0.0f, 0.0f, 1.0f},
                                        glm::vec4{outerRadius, 0.0f, 0.0f, 1.0f}};
    Lathe(Placement(at), band, paint, segments);
    return *this;
}

MeshBuilder& MeshBuilder::Polygon(const glm::mat4& at, std::span<const glm::vec2> outline, MeshPaint paint) {
    if (outline.size() < 3) return *this;
    std::vector<glm::vec2> points(outline.begin(), outline.end());
    // Triangulate needs counter-clockwise input. Its indices refer to `points` after this
    // reversal, so the vertices must be added from `points` in the same order.
    if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
    const Placement place(at);
    const auto first = static_cast<std::uint32_t>(mesh_.vertices.size());
    for (const glm::vec2& p : points) Vertex(place, {p.x, 0.0f, p.y}, {0.0f, 1.0f, 0.0f}, paint);
    for (const auto& t : Triangulate(points)) {
        // Counter-clockwise in (x, z) faces -y by the cross product, so Triangle swaps these to
        // match the +y normal.
        Triangle(first + static_cast<std::uint32_t>(t[0]), first + static_cast<std::uint32_t>(t[1]),
                 first + static_cast<std::uint32_t>(t[2]));
    }
    return *this;
}

}  // namespace Engine
