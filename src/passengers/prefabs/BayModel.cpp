// A bay's paint lies flat a few millimetres over the apron; its nose (the walkway side) is +z.
#include "passengers/prefabs/BayModel.h"

#include <array>
#include <string>
#include <vector>

#include "platform/render/MeshBuilder.h"

namespace BayModel {

namespace {

using Engine::MeshBuilder;
using Engine::MeshPaint;
using Engine::Place;

constexpr float Width = 1.4f, Length = 3.8f, LineWidth = 0.09f;
// Heights of the upper surfaces, 4 mm apart, so overlapping layers of paint never share a plane
// and flicker.
constexpr float FillLevel = 0.004f, LineLevel = 0.008f, SignLevel = 0.012f;

struct BayPaint {
    MeshPaint fill;
    MeshPaint line;
};

BayPaint PaintOf(PlaceType type) {
    switch (type) {
        case PlaceType::Ads: return {{{0.6f, 0.74f, 0.9f}, 0}, {{0.93f, 0.97f, 1.0f}, 0}};
        case PlaceType::VipIAP: return {{{0.98f, 0.84f, 0.42f}, 0}, {{1.0f, 0.7f, 0.15f}, 0}};
        case PlaceType::VipAds: return {{{0.84f, 0.62f, 0.92f}, 0}, {{1.0f, 0.92f, 1.0f}, 0}};
        // Falls through to the grey paint below, which also serves a value outside the enum.
        case PlaceType::Normal: break;
    }
    return {{{0.55f, 0.58f, 0.63f}, 0}, {{0.97f, 0.97f, 0.95f}, 0}};
}

// `y` is the top of the slab, not its centre. At LineLevel, 0.008, the box is centred at 0.006 and
// spans 0.004 to 0.008, so it rests exactly on the fill.
void Flat(MeshBuilder& mesh, float x, float z, float sizeX, float sizeZ, float y, MeshPaint paint) {
    mesh.Box(Place({x, y - 0.002f, z}), {sizeX, 0.004f, sizeZ}, paint);
}

// A crown, its points towards the nose.
void Crown(MeshBuilder& mesh, float z, MeshPaint paint) {
    // The outline runs counter-clockwise from the base, then alternates tips and notches; the
    // middle tip, at 0.3, is the highest.
    const std::vector<glm::vec2> crown{{-0.38f, -0.18f}, {0.38f, -0.18f}, {0.44f, 0.24f}, {0.2f, 0.04f},
                                       {0.0f, 0.3f},     {-0.2f, 0.04f}, {-0.44f, 0.24f}};
    mesh.Polygon(Place({0, SignLevel, z}), crown, paint);
}

std::shared_ptr<const Engine::MeshData> BuildMarking(PlaceType type) {
    const BayPaint paint = PaintOf(type);
    MeshBuilder mesh("Bay" + std::to_string(static_cast<int>(type)));
    Flat(mesh, 0, 0, Width, Length, FillLevel, paint.fill);
    // Side lines are centred at ±(1.4 - 0.09) / 2 = ±0.655, which puts their outer edges at ±0.7,
    // flush with the fill.
    for (float side : {-1.0f, 1.0f})
        Flat(mesh, side * (Width - LineWidth) / 2, 0, LineWidth, Length, LineLevel, paint.line);
    // Closes the nose end alone; the opposite end has no line.
    Flat(mesh, 0, (Length - LineWidth) / 2, Width, LineWidth, LineLevel, paint.line);
    // 1.9 - 0.55 = 1.35. The crown then reaches 1.65 and the star at most 1.75, both short of the
    // nose line's inner edge at 1.81.
    const float signZ = Length / 2 - 0.55f;
    if (type == PlaceType::VipIAP) Crown(mesh, signZ, paint.line);
    if (type == PlaceType::VipAds) mesh.Polygon(Place({0, SignLevel, signZ}), Engine::StarOutline(5, 0.4f, 0.17f), paint.line);
    return mesh.Share();
}

std::shared_ptr<const Engine::MeshData> BuildPadlock() {
    constexpr MeshPaint Steel{{0.62f, 0.67f, 0.76f}, 0};
    constexpr MeshPaint Shackle{{0.8f, 0.83f, 0.88f}, 0};
    constexpr MeshPaint Keyhole{{0.16f, 0.18f, 0.24f}, 0};
    constexpr float BodyTop = 0.5f;
    MeshBuilder mesh("Padlock");
    // Centred at 0.27 with a height of 0.46, the body spans 0.04 to 0.5, so its top meets BodyTop.
    mesh.RoundedBox(Place({0, BodyTop / 2 + 0.02f, 0}), {0.62f, BodyTop - 0.04f, 0.24f}, 0.07f, Steel);
    // The ring is centred on the body's top, so its lower half is buried and the upper half forms
    // the arch. It is flat, so a second one turned the other way makes it visible from behind.
    mesh.Ring(Place({0, BodyTop, 0}, {-90, 0, 0}), 0.23f, 0.14f, Shackle, 20);
    mesh.Ring(Place({0, BodyTop, 0}, {90, 0, 0}), 0.23f, 0.14f, Shackle, 20);
    // The body's front face is at z = -0.12; the disc and the slot below it sit slightly in front,
    // or the body would cover them.
    mesh.Disc(Place({0, 0.3f, -0.125f}, {-90, 0, 0}), 0.06f, Keyhole, 12);
    mesh.Box(Place({0, 0.22f, -0.122f}), {0.05f, 0.12f, 0.01f}, Keyhole);
    return mesh.Share();
}

}  // namespace

// The first call builds all four meshes, and later calls share them. The array order must match
// the PlaceType values because the type is used as the index. Values out of range, negative ones
// included since the cast makes them huge, get the Normal marking.
std::shared_ptr<const Engine::MeshData> Marking(PlaceType type) {
    static const std::array<std::shared_ptr<const Engine::MeshData>, 4> meshes{
        BuildMarking(PlaceType::Normal), BuildMarking(PlaceType::Ads), BuildMarking(PlaceType::VipIAP),
        BuildMarking(PlaceType::VipAds)};
    const auto index = static_cast<size_t>(type);
    return index < meshes.size() ? meshes[index] : meshes[0];
}

std::shared_ptr<const Engine::MeshData> Padlock() { return Engine::BuiltOnce<BuildPadlock>(); }

}  // namespace BayModel
