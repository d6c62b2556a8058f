// Pastel paint throughout; only parts meant to vary from copy to copy take the tint.
#include "board/scene/SceneryModels.h"

#include <array>
#include <vector>

#include "platform/render/MeshBuilder.h"

namespace SceneryModels {

namespace {

using Engine::MeshBuilder;
using Engine::MeshPaint;
using Engine::Place;

// The second value says whether a paint takes the renderer's tint: 1 here, 0 for the fixed paints
// below.
constexpr MeshPaint Tinted{{1.0f, 1.0f, 1.0f}, 1.0f};
constexpr MeshPaint Iron{{0.6f, 0.5f, 0.44f}, 0.0f};
constexpr MeshPaint Slate{{0.47f, 0.53f, 0.66f}, 0.0f};
constexpr MeshPaint Window{{0.3f, 0.38f, 0.5f}, 0.0f};
constexpr MeshPaint Frame{{0.98f, 0.97f, 0.94f}, 0.0f};
constexpr MeshPaint Bark{{0.55f, 0.4f, 0.3f}, 0.0f};
constexpr MeshPaint Leaves{{0.45f, 0.74f, 0.46f}, 0.0f};
constexpr MeshPaint LightLeaves{{0.56f, 0.82f, 0.5f}, 0.0f};
constexpr MeshPaint Pole{{0.3f, 0.33f, 0.38f}, 0.0f};
constexpr MeshPaint Glow{{1.0f, 0.93f, 0.7f}, 0.0f};
constexpr MeshPaint Sea{{0.5f, 0.75f, 0.9f}, 0.0f};
constexpr MeshPaint Ripple{{0.7f, 0.87f, 0.96f}, 0.0f};
constexpr MeshPaint Stone{{0.85f, 0.81f, 0.74f}, 0.0f};
constexpr MeshPaint Deck{{0.8f, 0.66f, 0.5f}, 0.0f};
constexpr MeshPaint Sail{{0.99f, 0.98f, 0.95f}, 0.0f};
constexpr MeshPaint Wood{{0.72f, 0.55f, 0.38f}, 0.0f};
constexpr MeshPaint Red{{0.93f, 0.42f, 0.4f}, 0.0f};
constexpr std::array<MeshPaint, 3> Fruit{MeshPaint{{0.9f, 0.3f, 0.3f}, 0.0f}, MeshPaint{{1.0f, 0.65f, 0.25f}, 0.0f},
                                         MeshPaint{{0.55f, 0.8f, 0.3f}, 0.0f}};

// A box from `a` to `b` (its length), `thickness` across.
void Beam(MeshBuilder& mesh, glm::vec3 a, glm::vec3 b, float thickness, MeshPaint paint) {
    // The two ends must differ: a zero length would be divided by below.
    const glm::vec3 along = b - a;
    const float length = glm::length(along);
    const glm::vec3 y = along / length;
    // The cross product with a nearly parallel helper shrinks towards zero and cannot be
    // normalized, so a beam within about 26 degrees of vertical (cosine 0.9) uses the x axis
    // instead of the y axis.
    const glm::vec3 helper = std::abs(y.y) < 0.9f ? glm::vec3{0, 1, 0} : glm::vec3{1, 0, 0};
    const glm::vec3 x = glm::normalize(glm::cross(helper, y));
    const glm::vec3 z = glm::cross(x, y);
    // The columns are the beam's own axes and its midpoint. The box is centred on its origin with
    // its length along y, so it reaches exactly from a to b.
    const glm::mat4 at{glm::vec4(x, 0), glm::vec4(y, 0), glm::vec4(z, 0), glm::vec4((a + b) / 2.0f, 1)};
    mesh.Box(at, {thickness, length, thickness}, paint);
}

// One tapering stage of the tower: four legs and crossed braces on each face.
void TowerStage(MeshBuilder& mesh, float bottom, float top, float lowHalf, float highHalf, float thickness) {
    // The corners run round the square in order, so each one and its successor bound one face. The
    // index wraps: corner 3 pairs with corner 0 and closes the ring.
    const std::array<glm::vec2, 4> corners{glm::vec2{-1, -1}, glm::vec2{1, -1}, glm::vec2{1, 1}, glm::vec2{-1, 1}};
    for (size_t i = 0; i < corners.size(); ++i) {
        const glm::vec2 c = corners[i], n = corners[(i + 1) % corners.size()];
        const glm::vec3 low{c.x * lowHalf, bottom, c.y * lowHalf}, high{c.x * highHalf, top, c.y * highHalf};
        const glm::vec3 nextLow{n.x * lowHalf, bottom, n.y * lowHalf}, nextHigh{n.x * highHalf, top, n.y * highHalf};
        Beam(mesh, low, high, thickness, Iron);
        // The two half-thick braces join opposite corners of the face and so cross. Only this
        // corner's leg is drawn in each pass, since the next pass draws the neighbour's.
        Beam(mesh, low, nextHigh, thickness * 0.5f, Iron);
        Beam(mesh, nextLow, high, thickness * 0.5f, Iron);
    }
    // A platform caps the stage and covers the joint with the next one, reaching 0.15 beyond the
    // legs' centre lines on each side.
    mesh.Box(Place({0, top, 0}), {2 * highHalf + 0.3f, 0.14f, 2 * highHalf + 0.3f}, Iron);
}

Mesh BuildTower() {
    MeshBuilder mesh("LatticeTower");
    TowerStage(mesh, 0.0f, 2.2f, 1.6f, 0.85f, 0.22f);
    TowerStage(mesh, 2.2f, 4.8f, 0.85f, 0.4f, 0.16f);
    TowerStage(mesh, 4.8f, 7.2f, 0.4f, 0.12f, 0.12f);
    mesh.Cone(Place({0, 7.7f, 0}), 0.12f, 0.02f, 1.0f, Iron, 8);
    return mesh.Share();
}

Mesh BuildHouse() {
    MeshBuilder mesh("House");
    constexpr float W = 2.0f, H = 1.4f, D = 1.4f;
    mesh.Box(Place({0, H / 2, 0}), {W, H, D}, Tinted, Engine::BoxFaces::NoBottom);
    // A gable roof: two slopes meeting over the middle, ridge along x.
    for (float side : {-1.0f, 1.0f})
        mesh.Box(Place({0, H + 0.3f, side * 0.38f}, {side * 38.0f, 0, 0}), {W + 0.2f, 0.08f, 1.0f}, Slate);
    // The chimney starts at 1.65, beneath the slope, so no gap shows where it passes through, and
    // ends at 2.25, above the ridge.
    mesh.Box(Place({0.55f, H + 0.55f, 0.2f}), {0.22f, 0.6f, 0.22f}, Stone);
    // The panes are 0.02 deep and centred 0.01 in front of the wall, so their backs touch it and
    // their faces stand clear of it. The sill's top just overlaps the pane's lower edge at 0.7.
    for (float x : {-0.6f, 0.6f})
        mesh.Box(Place({x, 0.9f, -D / 2 - 0.01f}), {0.42f, 0.4f, 0.02f}, Window).Box(Place({x, 0.68f, -D / 2 - 0.03f}),
                                                                                    {0.5f, 0.05f, 0.05f}, Frame);
    // The door is a pane that reaches the ground: centred at 0.36 and 0.72 high.
    mesh.Box(Place({0, 0.36f, -D / 2 - 0.01f}), {0.4f, 0.72f, 0.02f}, Window);
    return mesh.Share();
}

Mesh BuildTree() {
    MeshBuilder mesh("Tree");
    mesh.Cylinder(Place({0, 0.45f, 0}), 0.1f, 0.9f, Bark, 6);
    // The crown's lowest point is 0.6 while the trunk goes up to 0.9, so the trunk ends inside the
    // leaves.
    mesh.Sphere(Place({0, 1.15f, 0}), 0.55f, Leaves, 8);
    // This smaller ball sits off the trunk's axis, so copies turned by different yaws look
    // different.
    mesh.Sphere(Place({0.22f, 1.45f, -0.12f}), 0.36f, LightLeaves, 6);
    return mesh.Share();
}

Mesh BuildLamp() {
    MeshBuilder mesh("StreetLamp");
    mesh.Cylinder(Place({0, 0.05f, 0}), 0.14f, 0.1f, Pole, 8);
    mesh.Cylinder(Place({0, 0.9f, 0}), 0.04f, 1.8f, Pole, 6);
    // The arm runs from the pole towards the camera, to z = -0.32, and the light hangs near its
    // end.
    mesh.Box(Place({0, 1.8f, -0.15f}), {0.06f, 0.05f, 0.34f}, Pole);
    mesh.Sphere(Place({0, 1.72f, -0.3f}), 0.12f, Glow, 6);
    return mesh.Share();
}

// The sheet's top lies at y = 0 and the ripples' tops at 0.004, just above it. The row and column
// counts are fixed numbers that suit a WaterSize of 40; another size needs other counts.
Mesh BuildWater() {
    MeshBuilder mesh("Water");
    mesh.Box(Place({0, -0.01f, 0}), {WaterSize, 0.02f, WaterSize}, Sea, Engine::BoxFaces::PlusY);
    // Short ripples in a loose staggered pattern.
    for (int row = 0; row < 14; ++row) {
        for (int col = 0; col < 12; ++col) {
            // Odd rows shift by 1.6, half the column step of 3.2. Ripple centres then run from
            // -18.4 to 18.4, which leaves the same margin at both sides of the sheet.
            const float x = -WaterSize / 2 + 1.6f + 3.2f * static_cast<float>(col) + (row % 2) * 1.6f;
            const float z = -WaterSize / 2 + 1.3f + 2.8f * static_cast<float>(row);
            mesh.Box(Place({x, 0.002f, z}), {0.9f, 0.004f, 0.07f}, Ripple, Engine::BoxFaces::PlusY);
        }
    }
    return mesh.Share();
}

Mesh BuildQuay() {
    MeshBuilder mesh("Quay");
    // The stone spans y from -0.1 to 0.2, so it dips below the water's surface at 0 and leaves no
    // gap along the edge.
    mesh.Box(Place({0, 0.05f, 0}), {WaterSize, 0.3f, 0.5f}, Stone, Engine::BoxFaces::NoBottom);
    // Ten bollards, from x = -18 to 18. They stand towards -z, so the quay has a water side and
    // must be turned when the water lies the other way.
    for (float x = -WaterSize / 2 + 2; x < WaterSize / 2; x += 4)
        mesh.Cylinder(Place({x, 0.3f, -0.12f}), 0.08f, 0.2f, Pole, 8);
    return mesh.Share();
}

Mesh BuildPier() {
    MeshBuilder mesh("Pier");
    mesh.Box(Place({0, 0.04f, 0}), {1.5f, 0.08f, WaterSize}, Deck, Engine::BoxFaces::NoBottom);
    // The joints between planks are thin strips with their tops 0.002 above the deck. They run
    // from -19.5 to 19.5, so none falls on an end of the pier.
    for (float z = -WaterSize / 2 + 0.5f; z < WaterSize / 2; z += 0.5f)
        mesh.Box(Place({0, 0.081f, z}), {1.5f, 0.002f, 0.03f}, Wood, Engine::BoxFaces::PlusY);
    return mesh.Share();
}

Mesh BuildBoat() {
    MeshBuilder mesh("Boat");
    // The hull ends at x = 1, where the bow prism is centred. A triangle of radius 0.64 has sides
    // of about 1.11, which matches the hull's width of 1.1, and its tip reaches x = 1.64.
    mesh.RoundedBox(Place({-0.2f, 0.25f, 0}), {2.4f, 0.5f, 1.1f}, 0.2f, Tinted);
    // The bow: a three-sided prism pointing +x.
    mesh.Cylinder(Place({1.0f, 0.25f, 0}), 0.64f, 0.5f, Tinted, 3);
    mesh.Box(Place({0, 0.51f, 0}), {2.2f, 0.02f, 0.9f}, Deck);
    mesh.RoundedBox(Place({-0.55f, 0.75f, 0}), {0.9f, 0.5f, 0.7f}, 0.06f, Frame);
    mesh.Box(Place({-0.55f, 0.8f, -0.36f}), {0.7f, 0.16f, 0.02f}, Window);
    mesh.Cylinder(Place({0.35f, 1.4f, 0}), 0.04f, 1.8f, Wood, 8);
    // The sail starts 0.05 from the mast's axis, just outside the mast's radius of 0.04.
    const std::vector<glm::vec2> sail{{0.05f, 0.0f}, {0.9f, 0.0f}, {0.05f, 1.5f}};
    mesh.Polygon(Place({0.35f, 0.62f, 0}, {-90, 0, 0}), sail, Sail);
    mesh.Polygon(Place({0.35f, 0.62f, 0}, {90, 0, 0}, {1, -1, 1}), sail, Sail);
    return mesh.Share();
}

Mesh BuildLighthouse() {
    MeshBuilder mesh("Lighthouse");
    mesh.Cylinder(Place({0, 0.2f, 0}), 1.0f, 0.4f, Stone, 16);
    // Each band's top radius is the next one's bottom radius (0.62 to 0.56, then 0.56 to 0.5), so
    // the taper has no steps. Four bands of 0.9 on the 0.4 base end at 4.0, where the lamp room
    // begins.
    for (int band = 0; band < 4; ++band) {
        const float y = 0.4f + 0.9f * static_cast<float>(band);
        mesh.Cone(Place({0, y + 0.45f, 0}), 0.62f - 0.06f * band, 0.56f - 0.06f * band, 0.9f, band % 2 == 0 ? Frame : Red, 16);
    }
    mesh.Cylinder(Place({0, 4.25f, 0}), 0.42f, 0.5f, Glow, 12);
    mesh.Cone(Place({0, 4.75f, 0}), 0.5f, 0.0f, 0.5f, Red, 12);
    return mesh.Share();
}

Mesh BuildStall() {
    MeshBuilder mesh("Stall");
    constexpr float W = 2.2f, D = 1.0f;
    mesh.Box(Place({0, 0.35f, 0}), {W, 0.7f, D}, Wood);
    mesh.Box(Place({0, 0.71f, 0}), {W + 0.1f, 0.04f, D + 0.1f}, Frame);
    for (float x : {-W / 2, W / 2})
        for (float z : {-D / 2 - 0.1f, D / 2})
            mesh.Cylinder(Place({x, 0.85f, z}), 0.04f, 1.7f, Wood, 6);
    // The awning: stripes alternating white and tinted, sloping down towards the front.
    constexpr int Stripes = 7;
    // The stripes share a width of W + 0.2, about 0.34 each, and are placed by their centres,
    // hence the added half. With an odd count both outer stripes are tinted.
    for (int i = 0; i < Stripes; ++i) {
        const float x = -W / 2 - 0.1f + (W + 0.2f) * (static_cast<float>(i) + 0.5f) / Stripes;
        mesh.Box(Place({x, 1.62f, -0.1f}, {-14, 0, 0}), {(W + 0.2f) / Stripes, 0.05f, D + 0.5f}, i % 2 == 0 ? Tinted : Frame);
    }
    // Six fruits in a zigzag, each kind twice. Their lowest points, at 0.72, sink slightly into
    // the counter top at 0.73, so none seems to float.
    for (int i = 0; i < 6; ++i) {
        const float x = -0.8f + 0.32f * static_cast<float>(i);
        mesh.Sphere(Place({x, 0.82f, -0.15f + 0.1f * static_cast<float>(i % 2)}), 0.1f, Fruit[static_cast<size_t>(i % 3)], 8);
    }
    return mesh.Share();
}

Mesh BuildCrate(int fruit) {
    MeshBuilder mesh("Crate");
    mesh.Box(Place({0, 0.18f, 0}), {0.6f, 0.36f, 0.45f}, Wood);
    mesh.Box(Place({0, 0.2f, -0.23f}), {0.62f, 0.06f, 0.02f}, Deck);
    // The remainder keeps any number in range: 3 gives kind 0 again. A negative number wraps as
    // unsigned first, so -1 gives kind 0, not 2.
    const MeshPaint paint = Fruit[static_cast<size_t>(fruit) % Fruit.size()];
    // Two rows of three, centred just above the crate's top at 0.36, so the lower part of each
    // fruit is hidden in the box.
    for (int i = 0; i < 6; ++i) {
        const float x = -0.18f + 0.18f * static_cast<float>(i % 3);
        const float z = i < 3 ? -0.1f : 0.1f;
        mesh.Sphere(Place({x, 0.38f, z}), 0.1f, paint, 8);
    }
    return mesh.Share();
}

}  // namespace

// The builder is the template argument, so each model has its own instance of BuiltOnce and its
// copies share one mesh.
Mesh LatticeTower() { return Engine::BuiltOnce<BuildTower>(); }
Mesh House() { return Engine::BuiltOnce<BuildHouse>(); }
Mesh Tree() { return Engine::BuiltOnce<BuildTree>(); }
Mesh StreetLamp() { return Engine::BuiltOnce<BuildLamp>(); }
Mesh Water() { return Engine::BuiltOnce<BuildWater>(); }
Mesh Quay() { return Engine::BuiltOnce<BuildQuay>(); }
Mesh Pier() { return Engine::BuiltOnce<BuildPier>(); }
Mesh Boat() { return Engine::BuiltOnce<BuildBoat>(); }
Mesh Lighthouse() { return Engine::BuiltOnce<BuildLighthouse>(); }
Mesh Stall() { return Engine::BuiltOnce<BuildStall>(); }
Mesh Crate(int fruit) {
    // BuildCrate takes an argument and so doesn't fit the pattern above; a local static does the
    // job instead. The first call builds all three kinds, whichever is asked for.
    static const std::array<Mesh, 3> meshes{BuildCrate(0), BuildCrate(1), BuildCrate(2)};
    return meshes[static_cast<size_t>(fruit) % meshes.size()];
}

}  // namespace SceneryModels
