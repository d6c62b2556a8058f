// The symbols differ in outline, not only in detail, so they stay apart when small and seen at a slant.
// Points are (x, z); +z is up the screen.
#include "board/scene/ColourMarks.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "board/scene/BoardContext.h"
#include "board/scene/Looks.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"
#include "playerdata/data/DataManager.h"

namespace ColourMarks {

namespace {

using Outline = std::vector<glm::vec2>;

constexpr float Pi = 3.14159265f;
constexpr Engine::MeshPaint Dark{{0.1f, 0.11f, 0.14f}, 0.0f};
constexpr Engine::MeshPaint Light{{1.0f, 1.0f, 1.0f}, 0.0f};
constexpr float InnerScale = 0.7f;  // the white symbol inside its dark outline
constexpr float Lift = 0.01f;        // the white symbol above the outline

enum class Kind { Circle, Triangle, Square, Diamond, Star, Cross, Heart, Ring, Moon, Bolt, Hexagon, Arrow };
// The position in this list is the colour index, so reordering it changes the symbols of buses,
// garages and passengers alike. An entry left out would leave the last slot at zero, which is
// Circle.
constexpr std::array<Kind, Count> Kinds{Kind::Circle, Kind::Triangle, Kind::Square, Kind::Diamond,
                                        Kind::Star,   Kind::Cross,    Kind::Heart,  Kind::Ring,
                                        Kind::Moon,   Kind::Bolt,     Kind::Hexagon, Kind::Arrow};

// Corner 0 is at 90 degrees, so the shape points up the screen; three corners land at 90, 210 and
// 330 degrees.
Outline Regular(int corners, float radius) {
    Outline outline;
    for (int i = 0; i < corners; ++i) {
        const float angle = Pi / 2 + 2 * Pi * static_cast<float>(i) / static_cast<float>(corners);
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return outline;
}

// Both ends are included, so 24 steps give 25 points. A `toDegrees` below `fromDegrees` runs the
// arc clockwise, as Moon needs for its way back.
Outline Arc(glm::vec2 centre, float radius, float fromDegrees, float toDegrees, int steps) {
    Outline outline;
    for (int i = 0; i <= steps; ++i) {
        const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps));
        outline.push_back(centre + radius * glm::vec2{std::cos(angle), std::sin(angle)});
    }
    return outline;
}

Outline Heart() {
    Outline outline;
    constexpr int Steps = 40;
    for (int i = 0; i < Steps; ++i) {
        const float t = 2 * Pi * static_cast<float>(i) / Steps;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float z = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        // Raw z runs from -17 at the tip to about 12 at the lobes; adding 2.5 centres it at about
        // 14.5 either way, which scales to 0.48. x reaches 16 * 0.5 / 17 = 0.47.
        outline.emplace_back(x * 0.5f / 17, (z + 2.5f) * 0.5f / 15);
    }
    return outline;
}

Outline Moon() {
    // The outer circle's left side from 60 to 300 degrees, back along a smaller circle further right.
    Outline outline = Arc({0, 0}, 0.5f, 60, 300, 24);
    // Both arcs end at (0.25, 0.433) and (0.25, -0.433), as 0.3 + 0.436 * cos(96.6 degrees) =
    // 0.25. Changing one circle alone would put a step at the horns. The insert below skips these
    // shared ends, so no corner comes twice.
    const Outline inner = Arc({0.3f, 0}, 0.436f, 263.4f, 96.6f, 18);
    outline.insert(outline.end(), inner.begin() + 1, inner.end() - 1);
    return outline;
}

Outline OutlineOf(Kind kind) {
    switch (kind) {
        case Kind::Triangle: {
            Outline triangle = Regular(3, 0.55f);
            for (glm::vec2& p : triangle) p.y -= 0.06f;
            return triangle;
        }
        case Kind::Square: return {{-0.4f, -0.4f}, {0.4f, -0.4f}, {0.4f, 0.4f}, {-0.4f, 0.4f}};
        case Kind::Diamond: return {{0, 0.52f}, {0.38f, 0}, {0, -0.52f}, {-0.38f, 0}};
        case Kind::Star: return Engine::StarOutline(5, 0.54f, 0.24f);
        case Kind::Cross: {
            constexpr float a = 0.17f, r = 0.5f;
            return {{a, a}, {a, r}, {-a, r}, {-a, a}, {-r, a}, {-r, -a}, {-a, -a}, {-a, -r}, {a, -r}, {a, -a}, {r, -a}, {r, a}};
        }
        case Kind::Heart: return Heart();
        case Kind::Moon: return Moon();
        case Kind::Bolt: return {{0.14f, 0.52f}, {-0.3f, -0.04f}, {-0.02f, -0.04f}, {-0.14f, -0.52f}, {0.3f, 0.08f}, {0.03f, 0.08f}};
        case Kind::Hexagon: return Regular(6, 0.48f);
        case Kind::Arrow:
            return {{0, 0.52f}, {0.44f, 0.06f}, {0.17f, 0.06f}, {0.17f, -0.5f}, {-0.17f, -0.5f}, {-0.17f, 0.06f}, {-0.44f, 0.06f}};
        case Kind::Circle:
        case Kind::Ring: break;
    }
    return {};
}

std::shared_ptr<const Engine::MeshData> Build(int index) {
    const Kind kind = Kinds[static_cast<size_t>(index)];
    Engine::MeshBuilder mesh("ColourMark" + std::to_string(index));
    const glm::mat4 below{1.0f};
    const glm::mat4 above = Engine::Place({0, Lift, 0});
    if (kind == Kind::Circle) {
        mesh.Disc(below, 0.46f, Dark).Disc(above, 0.46f * InnerScale, Light);
    } else if (kind == Kind::Ring) {
        // Scaling by InnerScale would shrink the hole as well, to 0.16 * 0.7 = 0.112, and lay
        // white over the dark ring's opening. These radii leave a dark rim of 0.08 outside and
        // 0.09 inside.
        mesh.Ring(below, 0.5f, 0.16f, Dark).Ring(above, 0.42f, 0.25f, Light);
    } else {
        Outline outline = OutlineOf(kind);
        mesh.Polygon(below, outline, Dark);
        glm::vec2 centre{0.0f};
        // The shrink is about the corners' mean, not the origin, so an off-centre shape keeps its
        // white part in the middle. The lowered triangle has its mean at z -0.06, and its tip goes
        // from 0.49 to -0.06 + 0.55 * 0.7 = 0.325.
        for (const glm::vec2& p : outline) centre += p / static_cast<float>(outline.size());
        for (glm::vec2& p : outline) p = centre + (p - centre) * InnerScale;
        mesh.Polygon(above, outline, Light);
    }
    return mesh.Share();
}

}  // namespace

bool Shown() {
    if (BoardContext::Current().colourMarks) return true;
    // HasInstance comes first so that a run without player data never asks for the instance; marks
    // are then off.
    return DataManager::HasInstance() && DataManager::Instance()->GameSettingPrefs().colourMarks;
}

std::shared_ptr<const Engine::MeshData> Symbol(int colourIndex) {
    // All at once: a colour first seen mid-level then costs nothing.
    static const auto symbols = [] {
        std::array<std::shared_ptr<const Engine::MeshData>, Count> all;
        for (int i = 0; i < Count; ++i) all[static_cast<size_t>(i)] = Build(i);
        return all;
    }();
    // An index outside the table reads slot 0: -1 and 12 both give the circle.
    return symbols[static_cast<size_t>(colourIndex >= 0 && colourIndex < Count ? colourIndex : 0)];
}

Engine::MeshRenderer* Attach(Engine::Node* parent, glm::vec3 at, float size) {
    Engine::MeshRenderer* mark = Looks::Mesh(parent, "ColourMark", nullptr, at, Looks::White, false);
    mark->size = glm::vec3(size);
    mark->node()->SetActive(false);
    return mark;
}

// The setting is read on each call, so a change reaches a mark only when Apply next runs for it.
// While marks are off the mesh is left as it was, and no symbols get built for it.
void Apply(Engine::MeshRenderer* mark, int colourIndex) {
    if (!mark) return;
    const bool shown = Shown();
    if (shown) mark->mesh = Symbol(colourIndex);
    mark->node()->SetActive(shown);
}

}  // namespace ColourMarks
