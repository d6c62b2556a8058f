// Builds a procedural mesh out of parts (boxes, rounded boxes, cylinders, spheres, capsules, flat discs,
// rings and polygons), each placed by a transform and painted with a colour and a tint share. Meant to
// run once per kind of object; the result is shared by every renderer that draws it.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/MeshData.h"

namespace Engine {

// A part's paint: its own colour and how much the renderer's tint colours it (0: fixed, 1: full tint).
struct MeshPaint {
    glm::vec3 color{1.0f};
    float tint = 0;
};

struct MeshBounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

// The box round every vertex of `mesh`; zero when it has none.
MeshBounds BoundsOf(const MeshData& mesh);

// A transform from a position, rotation in degrees about x, y, z (applied in that order) and scale.
glm::mat4 Place(glm::vec3 position, glm::vec3 degrees = glm::vec3{0.0f}, glm::vec3 scale = glm::vec3{1.0f});

// The outline of a star of `points` tips round the origin, points as (x, z), one tip towards +z.
std::vector<glm::vec2> StarOutline(int points, float outerRadius, float innerRadius);

// The mesh `Build` makes, built on first use and shared from then on: one mesh per kind of object.
template <std::shared_ptr<const MeshData> (*Build)()>
std::shared_ptr<const MeshData> BuiltOnce() {
    static const std::shared_ptr<const MeshData> mesh = Build();
    return mesh;
}

// The faces of a box by the local side they face. A part seen from some sides only (glass set into a
// body, a seat on a floor) leaves the others out: a hidden face costs as much to draw as a seen one.
namespace BoxFaces {
constexpr unsigned MinusX = 1u << 0, PlusX = 1u << 1, MinusY = 1u << 2, PlusY = 1u << 3, MinusZ = 1u << 4,
                   PlusZ = 1u << 5;
constexpr unsigned All = 63u;
constexpr unsigned NoBottom = All & ~MinusY;  // the camera and the sun are always above
}  // namespace BoxFaces

// The flat ends of a cylinder or cone, by local y.
namespace Ends {
constexpr unsigned Bottom = 1u, Top = 2u, Both = 3u;
}  // namespace Ends

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name);

    // Every part is centred on the origin of `at`; its triangles face outward, whatever `at` mirrors.
    MeshBuilder& Box(const glm::mat4& at, glm::vec3 size, MeshPaint paint, unsigned faces = BoxFaces::All);
    // A box whose edges and corners are rounded by `bevel` (clamped to half the smallest side).
    MeshBuilder& RoundedBox(const glm::mat4& at, glm::vec3 size, float bevel, MeshPaint paint,
                            unsigned faces = BoxFaces::All);
    // Axis along local y; a wheel is a cylinder turned 90° about z.
    MeshBuilder& Cylinder(const glm::mat4& at, float radius, float height, MeshPaint paint, int segments = 16,
                          unsigned ends = Ends::Both);
    // A cone or frustum along local y: `bottomRadius` at -height/2, `topRadius` at +height/2.
    MeshBuilder& Cone(const glm::mat4& at, float bottomRadius, float topRadius, float height, MeshPaint paint,
                      int segments = 16, unsigned ends = Ends::Both);
    MeshBuilder& Sphere(const glm::mat4& at, float radius, MeshPaint paint, int segments = 14);
    // Axis along local y, `height` end to end (at least the diameter).
    MeshBuilder& Capsule(const glm::mat4& at, float radius, float height, MeshPaint paint, int segments = 12);
    // Flat parts lie in the local x-z plane and face +y (seen from above).
    MeshBuilder& Disc(const glm::mat4& at, float radius, MeshPaint paint, int segments = 24);
    MeshBuilder& Ring(const glm::mat4& at, float outerRadius, float innerRadius, MeshPaint paint, int segments = 24);
    // Any simple polygon, points as (x, z) in either winding.
    MeshBuilder& Polygon(const glm::mat4& at, std::span<const glm::vec2> outline, MeshPaint paint);

    // The mesh so far, ready to share, each vertex once: where parts or faces meet in a corner of equal
    // normal and paint, the corner is shaded once. The builder keeps its copy to build on.
    std::shared_ptr<const MeshData> Share() const;

private:
    struct Placement;
    std::uint32_t Vertex(const Placement& place, glm::vec3 position, glm::vec3 normal, MeshPaint paint);
    // Adds a triangle wound so that it faces the way its vertices' normals point.
    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // A surface of revolution about y through `profile` points (radius, height) with their normals.
    void Lathe(const Placement& place, std::span<const glm::vec4> profile, MeshPaint paint, int segments);
    void Fan(const Placement& place, float y, float radius, float normalY, MeshPaint paint, int segments);

    MeshData mesh_;
};

}  // namespace Engine
