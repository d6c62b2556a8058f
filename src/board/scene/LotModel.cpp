// Flat layers sit a centimetre apart: the camera's depth range keeps that much apart at every screen.
#include "board/scene/LotModel.h"

#include <cmath>

#include "board/scene/BoardGeometry.h"
#include "platform/render/MeshBuilder.h"

namespace LotModel {

namespace {

using namespace BoardGeometry;
using Engine::MeshBuilder;
using Engine::MeshPaint;
using Engine::Place;

constexpr MeshPaint Road{{0.36f, 0.38f, 0.43f}, 0.0f};
constexpr MeshPaint Asphalt{{0.46f, 0.49f, 0.55f}, 0.0f};
constexpr MeshPaint Apron{{0.5f, 0.53f, 0.58f}, 0.0f};
constexpr MeshPaint Line{{0.96f, 0.96f, 0.94f}, 0.0f};
constexpr MeshPaint Dash{{1.0f, 0.88f, 0.45f}, 0.0f};
constexpr MeshPaint Kerb{{0.9f, 0.89f, 0.86f}, 0.0f};
constexpr MeshPaint KerbStripe{{0.95f, 0.55f, 0.5f}, 0.0f};

constexpr float RoadLevel = -0.012f, LotLevel = 0.0f, PaintLevel = 0.008f;
constexpr float OuterX = RoadMaxX + RoadOffset;         // the road's outer edge, left and right
constexpr float OuterMinZ = RoadMinZ - RoadOffset;      // and below
constexpr float OuterMaxZ = RoadMaxZ + RoadOffset;      // the top band meets the bays' apron here
constexpr float ExitReach = 40.0f;                      // the exit lane runs off screen to the right
constexpr float ApronTopZ = 10.25f;
constexpr float KerbWidth = 0.22f, KerbHeight = 0.1f;

// A flat rectangle between two corners, (x, z), at `y`: its top only, its edges are a hair high.
void Patch(MeshBuilder& mesh, float minX, float minZ, float maxX, float maxZ, float y, MeshPaint paint) {
    mesh.Box(Place({(minX + maxX) / 2, y - 0.005f, (minZ + maxZ) / 2}), {maxX - minX, 0.01f, maxZ - minZ}, paint,
             Engine::BoxFaces::PlusY);
}

// Dashes along a straight piece of the road's centre line.
void Dashes(MeshBuilder& mesh, float fromX, float fromZ, float toX, float toZ) {
    constexpr float Pitch = 1.0f, Long = 0.45f, Wide = 0.07f;
    const float length = std::hypot(toX - fromX, toZ - fromZ);
    const int count = static_cast<int>(length / Pitch);
    const bool alongX = std::abs(toX - fromX) > std::abs(toZ - fromZ);
    for (int i = 0; i < count; ++i) {
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
        const float x = fromX + (toX - fromX) * t, z = fromZ + (toZ - fromZ) * t;
        Patch(mesh, x - (alongX ? Long : Wide) / 2, z - (alongX ? Wide : Long) / 2, x + (alongX ? Long : Wide) / 2,
              z + (alongX ? Wide : Long) / 2, RoadLevel + PaintLevel, Dash);
    }
}

// A raised kerb between two corners.
void KerbRun(MeshBuilder& mesh, float minX, float minZ, float maxX, float maxZ) {
    mesh.RoundedBox(Place({(minX + maxX) / 2, KerbHeight / 2 - 0.02f, (minZ + maxZ) / 2}),
                    {maxX - minX, KerbHeight + 0.04f, maxZ - minZ}, 0.03f, Kerb, Engine::BoxFaces::NoBottom);
}

std::shared_ptr<const Engine::MeshData> Build() {
    MeshBuilder mesh("LotGround");
    // The road: the ring round the lot, in four bands so that none lies under the lot, and the exit lane
    // on to the right.
    Patch(mesh, -OuterX, OuterMinZ, OuterX, LotMinZ, RoadLevel, Road);
    Patch(mesh, -OuterX, LotMaxZ, OuterX, OuterMaxZ, RoadLevel, Road);
    Patch(mesh, -OuterX, LotMinZ, LotMinX, LotMaxZ, RoadLevel, Road);
    Patch(mesh, LotMaxX, LotMinZ, OuterX, LotMaxZ, RoadLevel, Road);
    Patch(mesh, OuterX, LotMaxZ, ExitReach, OuterMaxZ + 0.5f, RoadLevel, Road);
    Dashes(mesh, RoadMinX, RoadMinZ, RoadMaxX, RoadMinZ);
    Dashes(mesh, RoadMinX, RoadMaxZ, RoadMaxX, RoadMaxZ);
    Dashes(mesh, RoadMinX, RoadMinZ, RoadMinX, RoadMaxZ);
    Dashes(mesh, RoadMaxX, RoadMinZ, RoadMaxX, RoadMaxZ);
    Dashes(mesh, RoadMaxX + 1.0f, RoadMaxZ, ExitReach, RoadMaxZ);

    // The lot with a painted border just inside its edge.
    Patch(mesh, LotMinX, LotMinZ, LotMaxX, LotMaxZ, LotLevel, Asphalt);
    constexpr float Border = 0.1f, Inset = 0.08f;
    const float x0 = LotMinX + Inset, x1 = LotMaxX - Inset, z0 = LotMinZ + Inset, z1 = LotMaxZ - Inset;
    const float paint = LotLevel + PaintLevel;
    Patch(mesh, x0, z0, x1, z0 + Border, paint, Line);
    Patch(mesh, x0, z1 - Border, x1, z1, paint, Line);
    Patch(mesh, x0, z0, x0 + Border, z1, paint, Line);
    Patch(mesh, x1 - Border, z0, x1, z1, paint, Line);

    // The bays' apron above the road's top band.
    Patch(mesh, -OuterX, OuterMaxZ, OuterX - 1.0f, ApronTopZ, LotLevel, Apron);

    // Kerbs along the road's outer edge, open at the top where the bays and the exit lane are.
    KerbRun(mesh, -OuterX - KerbWidth, OuterMinZ - KerbWidth, OuterX + KerbWidth, OuterMinZ);
    KerbRun(mesh, -OuterX - KerbWidth, OuterMinZ, -OuterX, ApronTopZ);
    KerbRun(mesh, OuterX, OuterMinZ, OuterX + KerbWidth, LotMaxZ);
    for (float x : {-OuterX - KerbWidth / 2, OuterX + KerbWidth / 2})
        for (float z = OuterMinZ + 0.6f; z < LotMaxZ - 0.5f; z += 2.0f)
            mesh.Box(Place({x, KerbHeight + 0.001f, z}), {KerbWidth + 0.002f, 0.002f, 0.5f}, KerbStripe,
                     Engine::BoxFaces::PlusY);
    return mesh.Share();
}

}  // namespace

std::shared_ptr<const Engine::MeshData> Ground() { return Engine::BuiltOnce<Build>(); }

}  // namespace LotModel
