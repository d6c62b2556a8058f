// Rectangle overlap by separating axes, and exact gaps between separate rectangles.
#include "board/level/LotGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "board/level/BusType.h"

namespace LotGeometry {
namespace {

constexpr float GarageHalfSize = 0.8f;
// A strip longer than the lot is wide or tall reaches the border from anywhere on it.
constexpr float StripLength = 40.0f;

// A quarter turn in the plane: forward (0, 1) gives (1, 0). The length is kept, so a unit forward
// gives a unit side.
glm::vec2 RightOf(glm::vec2 forward) { return {forward.y, -forward.x}; }

// The corners go round the rectangle, so neighbours in the array share an edge, which
// CornersToEdges depends on. A default footprint gives (0.5, 1), (-0.5, 1), (-0.5, -1), (0.5, -1).
std::array<glm::vec2, 4> Corners(const Footprint& f) {
    const glm::vec2 along = f.forward * f.halfLength;
    const glm::vec2 across = RightOf(f.forward) * f.halfWidth;
    return {f.centre + along + across, f.centre + along - across, f.centre - along - across, f.centre - along + across};
}

// How far the two rectangles' shadows on `axis` overlap (negative: a gap between them).
float ShadowOverlap(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b, glm::vec2 axis) {
    float minA = INFINITY, maxA = -INFINITY, minB = INFINITY, maxB = -INFINITY;
    for (const glm::vec2& p : a) minA = std::min(minA, glm::dot(p, axis)), maxA = std::max(maxA, glm::dot(p, axis));
    for (const glm::vec2& p : b) minB = std::min(minB, glm::dot(p, axis)), maxB = std::max(maxB, glm::dot(p, axis));
    // Shadows 0..2 and 1.5..4 give 2 - 1.5 = 0.5; shadows 0..1 and 3..5 give 1 - 3 = -2.
    return std::min(maxA, maxB) - std::max(minA, minB);
}

// Overlap depth by separating axes: positive when the rectangles share area.
float Penetration(const Footprint& a, const Footprint& b) {
    const auto ca = Corners(a), cb = Corners(b);
    float depth = INFINITY;
    // Two rectangles are apart exactly when one of their edge directions shows a gap, so these
    // four axes are enough and the smallest overlap decides. The axes must be unit vectors for the
    // depth to be in metres.
    for (const glm::vec2 axis : {a.forward, RightOf(a.forward), b.forward, RightOf(b.forward)})
        depth = std::min(depth, ShadowOverlap(ca, cb, axis));
    return depth;
}

float PointToSegment(glm::vec2 p, glm::vec2 s0, glm::vec2 s1) {
    const glm::vec2 d = s1 - s0;
    // The clamp keeps the nearest point between the two ends of the segment. The division needs s0
    // and s1 to differ, so a footprint must have a width and a length above zero.
    const float t = std::clamp(glm::dot(p - s0, d) / glm::dot(d, d), 0.0f, 1.0f);
    return glm::length(p - (s0 + d * t));
}

// Measures from the corners of one rectangle only, so Gap calls it both ways: the nearest corner
// may belong to either one. The modulo joins the last corner back to the first.
float CornersToEdges(const std::array<glm::vec2, 4>& corners, const std::array<glm::vec2, 4>& edges) {
    float best = INFINITY;
    for (const glm::vec2& p : corners)
        for (size_t i = 0; i < 4; ++i) best = std::min(best, PointToSegment(p, edges[i], edges[(i + 1) % 4]));
    return best;
}

}  // namespace

Footprint BusFootprint(int busType, glm::vec2 centre, glm::vec2 forward) {
    // Lengths of the 4-, 6- and 10-seat buses; all are 1 m wide.
    constexpr std::array<float, 3> lengths = {2.0f, 2.6f, 3.4f};
    Footprint f;
    f.centre = centre;
    // `forward` must not be zero, as it has no direction to normalise.
    f.forward = glm::normalize(forward);
    // The clamp keeps the index inside the array: type -1 gets the shortest length and type 7 the
    // longest. halfWidth stays at its default of 0.5.
    f.halfLength = lengths[static_cast<size_t>(std::clamp(busType, 0, 2))] / 2.0f;
    return f;
}

std::optional<Footprint> FootprintOf(const CarSaveData& entry) {
    const std::optional<glm::vec3> position = entry.GetPosition();
    const std::optional<glm::quat> rotation = entry.GetQuaternion();
    // A quaternion near zero has no usable direction and is refused before it is normalised below.
    if (!position || !rotation || glm::length(*rotation) < 0.5f) return std::nullopt;
    const glm::vec3 forward = glm::normalize(*rotation) * glm::vec3(0.0f, 0.0f, 1.0f);
    const glm::vec2 flat(forward.x, forward.z);
    // Forward shortens on the plane as it tips up or down: 5 degrees leaves 0.996 and passes, 10
    // degrees leaves 0.985 and is refused.
    if (glm::length(flat) < 0.99f) return std::nullopt;
    const glm::vec2 centre(position->x, position->z);
    if (!entry.g) {
        // A bus entry stands for exactly one bus. The size test must come first, since t[0]
        // doesn't exist in an empty list.
        if (entry.t.size() != 1 || !IsBusType(entry.t[0])) return std::nullopt;
        return BusFootprint(entry.t[0], centre, flat);
    }
    Footprint f;
    f.centre = centre;
    f.forward = glm::normalize(flat);
    f.halfWidth = f.halfLength = GarageHalfSize;
    return f;
}

float Gap(const Footprint& a, const Footprint& b) {
    // Overlap must be ruled out first: two rectangles crossing like a plus sign have every corner
    // away from the other's edges, and the distances below would report a gap.
    if (Penetration(a, b) > 0.0f) return 0.0f;
    const auto ca = Corners(a), cb = Corners(b);
    return std::min(CornersToEdges(ca, cb), CornersToEdges(cb, ca));
}

// Both the lot and the footprint are convex, so four corners inside mean the whole rectangle is
// inside. The y of a plane point is the lot's z.
bool InsideLot(const Footprint& f) {
    const auto corners = Corners(f);
    return std::all_of(corners.begin(), corners.end(), [](glm::vec2 p) {
        return p.x >= MinX - Tolerance && p.x <= MaxX + Tolerance && p.y >= MinZ - Tolerance && p.y <= MaxZ + Tolerance;
    });
}

bool WayOutIsClear(const Footprint& bus, std::span<const Footprint> others) {
    Footprint strip = bus;
    strip.halfLength = StripLength / 2.0f;
    // Uses the strip's new half length, so that must be set first. A bus of half length 1 at z 0
    // facing +z gets a strip centred at z 21, running from 1 to 41.
    strip.centre = bus.centre + bus.forward * (bus.halfLength + strip.halfLength);
    // Grazing the strip by up to the tolerance doesn't block it. The bus itself only touches the
    // strip at its front edge, and an empty `others` leaves the way clear.
    return std::none_of(others.begin(), others.end(), [&](const Footprint& f) { return Penetration(strip, f) > Tolerance; });
}

}  // namespace LotGeometry
