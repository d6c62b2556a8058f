/*
 * Lays the passengers' paving as four straight strips in a single mesh, placed from the same
 * PassengerLayout values that position the spots and bays. Build works out the end points, and
 * Strip turns each pair into a slab, its joints and, if asked, two kerbs. Heights are layered so
 * that paving, joints and kerbs do not share a top surface.
 */
#include "passengers/prefabs/WalkwayModel.h"

#include <cmath>

#include "passengers/PassengerLayout.h"
#include "platform/render/MeshBuilder.h"

namespace WalkwayModel {

namespace {

namespace L = PassengerLayout;
using Engine::MeshBuilder;
using Engine::MeshPaint;
using Engine::Place;

constexpr MeshPaint Paving{{0.9f, 0.86f, 0.78f}, 0.0f};
constexpr MeshPaint Joint{{0.8f, 0.76f, 0.69f}, 0.0f};
constexpr MeshPaint Edge{{0.97f, 0.96f, 0.93f}, 0.0f};
// Level is the top of the paving: a strip 0.02 thick centred 0.01 below it rests on y = 0.
constexpr float Level = 0.02f, EdgeWidth = 0.1f, EdgeHeight = 0.06f, SlabPitch = 0.6f;

// A straight strip from (x0, z0) to (x1, z1), one of the two along an axis, `width` across.
void Strip(MeshBuilder& mesh, glm::vec2 from, glm::vec2 to, float width, bool edged) {
    // The vec2 values hold board x and z, so `y` here means z. The longer extent decides the
    // direction, and the sizes below swap x and z accordingly.
    const bool alongX = std::abs(to.x - from.x) > std::abs(to.y - from.y);
    const glm::vec2 centre = (from + to) / 2.0f;
    const float length = std::abs(alongX ? to.x - from.x : to.y - from.y);
    const glm::vec3 size = alongX ? glm::vec3{length, 0.02f, width} : glm::vec3{width, 0.02f, length};
    mesh.Box(Place({centre.x, Level - 0.01f, centre.y}), size, Paving, Engine::BoxFaces::NoBottom);
    // Joints between the slabs, across the strip.
    for (float s = SlabPitch; s < length - 0.1f; s += SlabPitch) {
        // Measured from the lower end, so the strip may be given in either direction. The loop
        // stops 0.1 short of the far end to keep a joint off the edge: a length of 2.0 gets joints
        // at 0.6, 1.2 and 1.8, a length of 1.8 just the first two.
        const float along = (alongX ? std::min(from.x, to.x) : std::min(from.y, to.y)) + s;
        // A joint's top lies 0.002 above the paving, so the two do not flicker against each other;
        // no other face of it is built.
        const glm::vec3 at = alongX ? glm::vec3{along, Level + 0.001f, centre.y} : glm::vec3{centre.x, Level + 0.001f, along};
        mesh.Box(Place(at), alongX ? glm::vec3{0.03f, 0.002f, width} : glm::vec3{width, 0.002f, 0.03f}, Joint,
                 Engine::BoxFaces::PlusY);
    }
    if (!edged) return;
    for (float side : {-1.0f, 1.0f}) {
        // Kerbs lie outside the paving: for a width of 1.0 they are centred at 0.55 on either side
        // and cover 0.5 to 0.6.
        const float offset = side * (width / 2 + EdgeWidth / 2);
        const glm::vec3 at = alongX ? glm::vec3{centre.x, EdgeHeight / 2, centre.y + offset}
                                    : glm::vec3{centre.x + offset, EdgeHeight / 2, centre.y};
        // One EdgeWidth extra at each end lets the kerbs run past the paving.
        const glm::vec3 edge = alongX ? glm::vec3{length + 2 * EdgeWidth, EdgeHeight, EdgeWidth}
                                      : glm::vec3{EdgeWidth, EdgeHeight, length + 2 * EdgeWidth};
        mesh.Box(Place(at), edge, Edge, Engine::BoxFaces::NoBottom);
    }
}

std::shared_ptr<const Engine::MeshData> Build() {
    MeshBuilder mesh("Walkway");
    const glm::vec3 turn = L::LineSpot(L::LineTurnIndex);
    const glm::vec3 tail = L::LineSpot(L::LineSpots - 1);
    constexpr float LineWidth = 1.0f, WalkWidth = 0.8f;
    const float walkEndX = L::BayX(L::BayCount - 1) + 0.5f;
    // The line, its tail, the walkway, then the unedged step joining the line's head to the walkway.
    Strip(mesh, {L::LineExitX - 0.5f, L::LineZ}, {turn.x + 0.5f, L::LineZ}, LineWidth, true);
    // The tail's paving begins where the line's kerb ends, half of LineWidth plus EdgeWidth from
    // the line's centre. The 0.5 has to follow LineWidth if that changes.
    Strip(mesh, {turn.x, L::LineZ + 0.5f + EdgeWidth}, {turn.x, tail.z + 0.5f}, LineWidth, true);
    Strip(mesh, {L::LineExitX - 0.4f, L::BayStickmanEnterZ}, {walkEndX, L::BayStickmanEnterZ}, WalkWidth, true);
    // Runs from the walkway's paving edge to the line's, so it fills just the gap between them.
    Strip(mesh, {L::LineExitX, L::BayStickmanEnterZ + WalkWidth / 2}, {L::LineExitX, L::LineZ - LineWidth / 2},
          LineWidth - 0.2f, false);
    return mesh.Share();
}

}  // namespace

std::shared_ptr<const Engine::MeshData> Paths() { return Engine::BuiltOnce<Build>(); }

}  // namespace WalkwayModel
