// Each bus size is built once: length and seat count tell the sizes apart at a glance, the cab, lights
// and bumper tell the front, and the seats show through the open top. Only the body is rounded: from the
// camera's height smaller roundings cost vertices and show nothing.
#include "board/scene/BusModel.h"

#include <array>
#include <string>

#include "board/scene/BoardGeometry.h"
#include "platform/render/MeshBuilder.h"

namespace BusModel {

namespace {

namespace Faces = Engine::BoxFaces;
using Engine::MeshBuilder;
using Engine::MeshPaint;
using Engine::Place;

constexpr float SeatHeight = 0.65f;
constexpr float SeatSide = 0.22f;

constexpr MeshPaint Paint{{1.0f, 1.0f, 1.0f}, 1.0f};
constexpr MeshPaint DeepPaint{{0.72f, 0.72f, 0.76f}, 1.0f};  // the bus colour in shade: skirt and rims
constexpr MeshPaint Glass{{0.16f, 0.22f, 0.32f}, 0.0f};
constexpr MeshPaint Tyre{{0.16f, 0.16f, 0.18f}, 0.0f};
constexpr MeshPaint Hub{{0.86f, 0.87f, 0.9f}, 0.0f};
constexpr MeshPaint Bumper{{0.3f, 0.31f, 0.34f}, 0.0f};
constexpr MeshPaint Headlight{{1.0f, 0.97f, 0.78f}, 0.0f};
constexpr MeshPaint TailLight{{0.95f, 0.25f, 0.22f}, 0.0f};
constexpr MeshPaint Floor{{0.84f, 0.84f, 0.87f}, 1.0f};  // the bus colour, a shade down
constexpr MeshPaint Cushion{{0.99f, 0.97f, 0.92f}, 0.12f};
constexpr MeshPaint RoofGlass{{0.78f, 0.9f, 1.0f}, 0.0f};
constexpr MeshPaint RoofFrame{{1.0f, 1.0f, 1.0f}, 0.0f};

constexpr float BodyBottom = 0.14f, BodyTop = 0.62f;
constexpr float WheelRadius = 0.17f, WheelWidth = 0.16f, WheelX = 0.43f;
constexpr float CabLength = 0.38f;

float Length(int busType) { return BoardGeometry::BusLength[static_cast<size_t>(busType)]; }
int Seats(int busType) { return BoardGeometry::BusSeats[static_cast<size_t>(busType)]; }

// Six sides and no inner end: a wheel is a few pixels across and its inner side faces the chassis.
void Wheel(MeshBuilder& mesh, float x, float z) {
    // Turned 90° about z, the wheel's local +y points to world -x.
    mesh.Cylinder(Place({x, WheelRadius, z}, {0, 0, 90}), WheelRadius, WheelWidth, Tyre, 6,
                  x > 0 ? Engine::Ends::Bottom : Engine::Ends::Top);
    const float face = x + (x > 0 ? 1.0f : -1.0f) * (WheelWidth / 2 + 0.002f);
    mesh.Disc(Place({face, WheelRadius, z}, {0, 0, x > 0 ? -90.0f : 90.0f}), WheelRadius * 0.55f, Hub, 6);
}

void Shell(MeshBuilder& mesh, float length) {
    const float half = length / 2;
    const float w = BoardGeometry::BusWidth;
    mesh.RoundedBox(Place({0, (BodyBottom + BodyTop) / 2, 0}), {w, BodyTop - BodyBottom, length}, 0.12f, Paint,
                    Faces::NoBottom);
    // The skirt's top is inside the body.
    mesh.Box(Place({0, 0.13f, 0}), {w - 0.04f, 0.1f, length - 0.06f}, DeepPaint, Faces::NoBottom & ~Faces::PlusY);
    // Open top: the floor inside a rim, the cab's roof at the front.
    mesh.Box(Place({0, BodyTop + 0.003f, -CabLength / 2 + 0.02f}), {w - 0.14f, 0.01f, length - CabLength - 0.12f}, Floor,
             Faces::PlusY);
    // The rim's ends butt on to the cab and each other.
    constexpr unsigned Across = Faces::PlusY | Faces::MinusX | Faces::PlusX, Along = Faces::PlusY | Faces::MinusZ | Faces::PlusZ;
    for (float side : {-1.0f, 1.0f})
        mesh.Box(Place({side * (w / 2 - 0.045f), BodyTop + 0.04f, -0.0f}), {0.09f, 0.1f, length - 0.04f}, DeepPaint, Across);
    mesh.Box(Place({0, BodyTop + 0.04f, -half + 0.055f}), {w - 0.04f, 0.1f, 0.09f}, DeepPaint, Along);
    constexpr float CabHeight = CabTop - BodyTop + 0.04f;  // reaches down into the body, its top at CabTop
    mesh.Box(Place({0, CabTop - CabHeight / 2, half - CabLength / 2 - 0.01f}), {w - 0.02f, CabHeight, CabLength}, Paint,
             Faces::NoBottom);
}

void Windows(MeshBuilder& mesh, float length, int rows) {
    const float half = length / 2;
    const float w = BoardGeometry::BusWidth;
    constexpr float Low = 0.38f, High = 0.56f;
    // A band of glass down each side, cut into one pane per seat row by pillars in the paint. Glass and
    // pillars lie on the body: only their outer faces show.
    const float bandLength = length - 0.34f;
    const float bandCentre = 0.04f;
    for (float side : {-1.0f, 1.0f}) {
        const unsigned outward = side > 0 ? Faces::PlusX : Faces::MinusX;
        mesh.Box(Place({side * (w / 2 + 0.004f), (Low + High) / 2, bandCentre}), {0.02f, High - Low, bandLength}, Glass,
                 outward);
        for (int p = 1; p <= rows; ++p) {
            const float z = bandCentre - bandLength / 2 + bandLength * static_cast<float>(p) / static_cast<float>(rows + 1);
            mesh.Box(Place({side * (w / 2 + 0.012f), (Low + High) / 2, z}), {0.02f, High - Low + 0.01f, 0.05f}, Paint,
                     outward);
        }
    }
    mesh.Box(Place({0, 0.47f, half + 0.004f}), {w - 0.16f, 0.24f, 0.03f}, Glass, Faces::PlusZ);
    mesh.Box(Place({0, 0.49f, -half - 0.004f}), {w - 0.36f, 0.14f, 0.02f}, Glass, Faces::MinusZ);
}

void Lights(MeshBuilder& mesh, float length) {
    const float half = length / 2;
    for (float z : {half - 0.02f, -half + 0.02f})
        mesh.Box(Place({0, 0.18f, z}), {BoardGeometry::BusWidth + 0.02f, 0.09f, 0.1f}, Bumper, Faces::NoBottom);
    for (float side : {-1.0f, 1.0f}) {
        mesh.Box(Place({side * 0.33f, 0.29f, half - 0.01f}), {0.13f, 0.09f, 0.04f}, Headlight, Faces::PlusZ);
        mesh.Box(Place({side * 0.36f, 0.3f, -half - 0.006f}), {0.14f, 0.07f, 0.02f}, TailLight, Faces::MinusZ);
    }
}

void SeatGrid(MeshBuilder& mesh, int busType) {
    for (int seat = 0; seat < Seats(busType); ++seat) {
        const glm::vec3 at = SeatPosition(busType, seat);
        // Plain boxes: seen from above a seat's rounding would cost more triangles than it shows, and the
        // cushion's low sides and the back's thin ends hardly show at all.
        mesh.Box(Place({at.x, BodyTop + 0.035f, at.z}), {0.3f, 0.05f, 0.27f}, Cushion, Faces::PlusY);
        mesh.Box(Place({at.x, BodyTop + 0.1f, at.z - 0.15f}), {0.3f, 0.17f, 0.05f}, Cushion,
                 Faces::PlusY | Faces::MinusZ | Faces::PlusZ);
    }
}

std::shared_ptr<const Engine::MeshData> BuildBody(int busType) {
    MeshBuilder mesh("Bus" + std::to_string(Seats(busType)));
    Shell(mesh, Length(busType));
    return mesh.Share();
}

std::shared_ptr<const Engine::MeshData> BuildDetails(int busType) {
    const float length = Length(busType);
    const float half = length / 2;
    MeshBuilder mesh("BusDetails" + std::to_string(Seats(busType)));
    Windows(mesh, length, Seats(busType) / 2);
    Lights(mesh, length);
    SeatGrid(mesh, busType);
    // The long bus rides on a tandem at the back.
    std::vector<float> axles{half - 0.42f, -half + 0.42f};
    if (busType == 2) axles.push_back(-half + 0.86f);
    for (float z : axles)
        for (float side : {-1.0f, 1.0f}) Wheel(mesh, side * WheelX, z);
    return mesh.Share();
}

std::shared_ptr<const Engine::MeshData> BuildShadow(int busType) {
    const float length = Length(busType);
    const float w = BoardGeometry::BusWidth;
    MeshBuilder mesh("BusShadow" + std::to_string(Seats(busType)));
    mesh.Box(Place({0, (0.08f + BodyTop) / 2, 0}), {w, BodyTop - 0.08f, length}, Paint, Faces::NoBottom);
    mesh.Box(Place({0, (BodyTop + CabTop) / 2, length / 2 - CabLength / 2 - 0.01f}), {w - 0.02f, CabTop - BodyTop, CabLength},
             Paint, Faces::NoBottom);
    return mesh.Share();
}

std::shared_ptr<const Engine::MeshData> BuildRoof(int busType) {
    const float length = Length(busType);
    const float span = length - CabLength - 0.12f;
    const float centre = -CabLength / 2 + 0.04f;
    MeshBuilder mesh("BusRoof" + std::to_string(Seats(busType)));
    mesh.Box(Place({0, 0.86f, centre}), {0.86f, 0.06f, span}, RoofGlass);
    mesh.Box(Place({0, 0.895f, centre}), {0.06f, 0.012f, span - 0.04f}, RoofFrame);
    return mesh.Share();
}

// The mesh `Build` makes for each of the three sizes, built on first use and shared from then on.
template <std::shared_ptr<const Engine::MeshData> (*Build)(int)>
std::shared_ptr<const Engine::MeshData> OfSize(int busType) {
    static const std::array<std::shared_ptr<const Engine::MeshData>, 3> meshes{Build(0), Build(1), Build(2)};
    return meshes[static_cast<size_t>(busType)];
}

}  // namespace

glm::vec3 SeatPosition(int busType, int seat) {
    const float length = Length(busType);
    const int rows = Seats(busType) / 2;
    const float rowSpacing = (length - 1.0f) / static_cast<float>(rows - 1);
    const float side = seat % 2 == 0 ? -SeatSide : SeatSide;
    return {side, SeatHeight, length / 2 - 0.6f - static_cast<float>(seat / 2) * rowSpacing};
}

float CabCentreZ(int busType) { return Length(busType) / 2 - CabLength / 2 - 0.01f; }

std::shared_ptr<const Engine::MeshData> Body(int busType) { return OfSize<BuildBody>(busType); }
std::shared_ptr<const Engine::MeshData> Details(int busType) { return OfSize<BuildDetails>(busType); }
std::shared_ptr<const Engine::MeshData> Shadow(int busType) { return OfSize<BuildShadow>(busType); }
std::shared_ptr<const Engine::MeshData> Roof(int busType) { return OfSize<BuildRoof>(busType); }

}  // namespace BusModel
