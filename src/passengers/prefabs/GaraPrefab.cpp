// The pooled garage: body, colour band, door, counter, the waiting and release spots, and exit probes
// for each bus size.
#include <array>

#include <fmt/format.h>

#include "board/level/Layers.h"
#include "board/level/TagKeys.h"
#include "passengers/PassengerLayout.h"
#include "passengers/PassengerPrefabs.h"
#include "passengers/garage/Gara.h"
#include "passengers/garage/GarageBoxChecker.h"
#include "passengers/garage/GarageChecker.h"
#include "passengers/prefabs/PrefabParts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Node.h"

namespace {

using Engine::MeshShape;
using PrefabParts::Label;
using PrefabParts::Point;
using PrefabParts::Shape;
namespace L = PassengerLayout;

constexpr float bodyHeight = 1.2f;
constexpr float half = L::GarageSize / 2.0f;
// Probe rays start just outside the front wall, at bus height, across the width of a bus.
constexpr float probeStartZ = half + 0.05f;
constexpr float probeHeight = 0.4f;
constexpr std::array<float, 3> probeXs{-0.45f, 0.0f, 0.45f};
// Bus lengths by BusType; a probe reaches the far end of a released bus of its size, plus a margin.
constexpr std::array<float, 3> busLengths{2.0f, 2.6f, 3.4f};
constexpr float probeMargin = 0.1f;

GarageBoxChecker* MakeProbe(Engine::Node* checker, int busType) {
    Engine::Node* probeNode = Point(checker, fmt::format("GaraBox_{}", busType), glm::vec3(0.0f));
    auto* probe = probeNode->AddComponent<GarageBoxChecker>();
    const float farEnd = L::GarageExitDistance + busLengths[static_cast<size_t>(busType)] / 2.0f;
    probe->distanceRaycast = farEnd - probeStartZ + probeMargin;
    for (float x : probeXs) probe->lstPoint.push_back(Point(probeNode, "Ray", {x, probeHeight, probeStartZ}));
    return probe;
}

}  // namespace

Engine::Node* PassengerPrefabs::GaraPrefab(Engine::Node* parent) {
    Engine::Node* root = Engine::Node::Create("Gara", parent);
    root->SetActive(false);
    root->tag = TagKeys::Gara;
    root->layer = Layers::Default;
    root->AddComponent<Engine::BoxCollider>(
        Engine::BoxColliderDef{{0.0f, bodyHeight / 2.0f, 0.0f}, {L::GarageSize, bodyHeight, L::GarageSize}});

    auto* gara = root->AddComponent<Gara>();
    const glm::vec3 bodyCentre{0.0f, bodyHeight / 2.0f, 0.0f};
    const glm::vec3 bodySize{L::GarageSize, bodyHeight, L::GarageSize};
    gara->opaqueBody = Shape(root, "OpaqueBody", MeshShape::Box, bodyCentre, bodySize, {0.55f, 0.57f, 0.6f, 1.0f});
    gara->transparentBody = Shape(root, "TransparentBody", MeshShape::Box, bodyCentre, bodySize, {0.55f, 0.57f, 0.6f, 1.0f});
    gara->render = Shape(root, "ColorBand", MeshShape::Box, {0.0f, bodyHeight + 0.05f, 0.0f},
                         {L::GarageSize - 0.2f, 0.1f, L::GarageSize - 0.2f}, glm::vec4(1.0f));
    gara->animator = Shape(root, "Door", MeshShape::Box, {0.0f, bodyHeight / 2.0f - 0.05f, half + 0.01f},
                           {L::GarageSize - 0.3f, bodyHeight - 0.2f, 0.04f}, {0.3f, 0.3f, 0.34f, 1.0f})
                         ->node();

    gara->startCarPosition = Point(root, "StartCarPosition", glm::vec3(0.0f));
    gara->endCarPosition = Point(root, "EndCarPosition", {0.0f, 0.0f, L::GarageExitDistance});
    gara->txtPosition = Point(root, "TxtPosition", {0.0f, bodyHeight + 0.3f, 0.0f});
    gara->txtTutorialPosition = Point(root, "TxtTutorialPosition", {0.0f, bodyHeight + 0.3f, -half - 0.5f});
    gara->txtCarNumberNode = Point(root, "TxtCarNumber", gara->txtPosition->localPosition);
    gara->txtCarNumberLabel = Label(gara->txtCarNumberNode, "Text", glm::vec3(0.0f), 0.7f);

    Engine::Node* checkerNode = Point(root, "GarageChecker", glm::vec3(0.0f));
    auto* checker = checkerNode->AddComponent<GarageChecker>();
    checker->garaBox4 = MakeProbe(checkerNode, 0);
    checker->garaBox6 = MakeProbe(checkerNode, 1);
    checker->garaBox10 = MakeProbe(checkerNode, 2);
    gara->garageChecker = checker;
    root->SetActive(true);
    return root;
}
