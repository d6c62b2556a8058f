/*
 * Builds the garage's meshes from boxes, in metres around the garage's centre with the ground at y
 * = 0, except the sign and the door, which are modelled around their own mounting points. Each
 * accessor at the end hands its private builder to BuiltOnce and returns the resulting shared,
 * read-only mesh. The walls, frame and door take their sizes from the same DoorWidth and DoorTop,
 * so the opening and what fills it change together.
 */
#include "passengers/prefabs/GarageModel.h"

#include "passengers/PassengerLayout.h"
#include "platform/render/MeshBuilder.h"

namespace GarageModel {

namespace {

using Engine::MeshBuilder;
using Engine::MeshPaint;
using Engine::Place;

constexpr float Half = PassengerLayout::GarageSize / 2.0f;
constexpr float DoorWidth = 1.2f;
constexpr MeshPaint Plaster{{0.96f, 0.93f, 0.86f}, 0.0f};
constexpr MeshPaint Plinth{{0.7f, 0.68f, 0.66f}, 0.0f};
constexpr MeshPaint Frame{{0.98f, 0.98f, 0.97f}, 0.0f};
constexpr MeshPaint Inside{{0.12f, 0.12f, 0.15f}, 0.0f};
// Paint and Eave have 1 as their second value and the other paints 0. These two are used in the
// roof alone, the part that shows the bus's colour.
constexpr MeshPaint Paint{{1.0f, 1.0f, 1.0f}, 1.0f};
constexpr MeshPaint Eave{{0.8f, 0.8f, 0.82f}, 1.0f};
constexpr MeshPaint Plaque{{0.16f, 0.19f, 0.26f}, 0.0f};
constexpr MeshPaint Slat{{0.66f, 0.7f, 0.76f}, 0.0f};
constexpr MeshPaint SlatEdge{{0.5f, 0.54f, 0.6f}, 0.0f};

std::shared_ptr<const Engine::MeshData> BuildWalls() {
    const float size = PassengerLayout::GarageSize;
    MeshBuilder mesh("GarageWalls");
    mesh.RoundedBox(Place({0, WallHeight / 2, 0}), {size, WallHeight, size}, 0.08f, Plaster);
    // The plinth stands out 0.02 on each side, which keeps its faces from coinciding with the
    // walls.
    mesh.Box(Place({0, 0.06f, 0}), {size + 0.04f, 0.12f, size + 0.04f}, Plinth);
    // The opening: dark inside, framed, the door in front of it.
    mesh.Box(Place({0, DoorTop / 2, Half + 0.005f}), {DoorWidth, DoorTop, 0.02f}, Inside);
    // The posts are centred at 0.6 + 0.05 = 0.65 on either side and 0.1 wide, so they cover 0.6 to
    // 0.7 and start right at the edge of the opening.
    for (float side : {-1.0f, 1.0f})
        mesh.Box(Place({side * (DoorWidth / 2 + 0.05f), DoorTop / 2, Half + 0.02f}), {0.1f, DoorTop + 0.02f, 0.05f}, Frame);
    // The lintel is 1.4 wide to reach the posts' outer edges at 0.7, and runs from y 0.86 to 0.98,
    // just under the wall top at 1.0.
    mesh.Box(Place({0, DoorTop + 0.06f, Half + 0.02f}), {DoorWidth + 0.2f, 0.12f, 0.05f}, Frame);
    return mesh.Share();
}

std::shared_ptr<const Engine::MeshData> BuildRoof() {
    const float size = PassengerLayout::GarageSize;
    MeshBuilder mesh("GarageRoof");
    mesh.RoundedBox(Place({0, WallHeight + 0.03f, 0}), {size + 0.14f, 0.06f, size + 0.14f}, 0.025f, Eave);
    // The painted slab spans y 1.04 to 1.14 and sinks 0.02 into the eave below it (1.00 to 1.06),
    // so no gap shows between them.
    mesh.RoundedBox(Place({0, WallHeight + 0.09f, 0}), {size + 0.02f, 0.1f, size + 0.02f}, 0.05f, Paint);
    return mesh.Share();
}

std::shared_ptr<const Engine::MeshData> BuildSign() {
    MeshBuilder mesh("GarageSign");
    mesh.RoundedBox(Place({0, 0.02f, 0}), {1.2f, 0.04f, 0.74f}, 0.02f, Plaque);
    return mesh.Share();
}

std::shared_ptr<const Engine::MeshData> BuildDoor() {
    MeshBuilder mesh("GarageDoor");
    constexpr int Slats = 6;
    const float pitch = DoorTop / Slats;
    for (int i = 0; i < Slats; ++i) {
        // Slats are stacked downwards from y = 0 to -DoorTop, so scaling in y shrinks the door
        // towards its top edge. With a pitch of about 0.143 the first centre lies near -0.072 and
        // the last near -0.788.
        const float y = -pitch * (static_cast<float>(i) + 0.5f);
        mesh.Box(Place({0, y, 0}), {DoorWidth - 0.02f, pitch - 0.02f, 0.03f}, Slat);
        // The strip covers the lower half of the gap between slats and overlaps the slat by 0.01.
        // It is set 0.005 forward so that the two front faces do not coincide.
        mesh.Box(Place({0, y - pitch / 2 + 0.01f, 0.005f}), {DoorWidth - 0.02f, 0.02f, 0.03f}, SlatEdge);
    }
    return mesh.Share();
}

}  // namespace

std::shared_ptr<const Engine::MeshData> Walls() { return Engine::BuiltOnce<BuildWalls>(); }

std::shared_ptr<const Engine::MeshData> Roof() { return Engine::BuiltOnce<BuildRoof>(); }

std::shared_ptr<const Engine::MeshData> Sign() { return Engine::BuiltOnce<BuildSign>(); }

std::shared_ptr<const Engine::MeshData> Door() { return Engine::BuiltOnce<BuildDoor>(); }

}  // namespace GarageModel
