// The pooled garage: walls, the roof in the next bus's colour, the roller door, the sign with its count
// and colour mark, the waiting and release spots, and exit probes for each bus size.
#include <array>

#include <fmt/format.h>

#include "board/level/Layers.h"
#include "board/level/TagKeys.h"
#include "board/scene/ColourMarks.h"
#include "board/scene/Looks.h"
#include "passengers/PassengerLayout.h"
#include "passengers/PassengerPrefabs.h"
#include "passengers/garage/Gara.h"
#include "passengers/garage/GarageBoxChecker.h"
#include "passengers/garage/GarageChecker.h"
#include "passengers/prefabs/GarageModel.h"
#include "passengers/prefabs/PrefabParts.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Node.h"

namespace {

using PrefabParts::Label;
using PrefabParts::Point;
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
// The sign on the roof: the count on the left, the colour mark on the right.
constexpr glm::vec3 signPosition{0.0f, GarageModel::RoofTop, 0.0f};
constexpr glm::vec3 countPosition{-0.24f, GarageModel::RoofTop + 0.05f, 0.0f};
constexpr glm::vec3 markPosition{0.3f, GarageModel::RoofTop + 0.045f, 0.0f};
constexpr float markSize = 0.46f;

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
    gara->opaqueBody = Looks::Mesh(root, "OpaqueBody", GarageModel::Walls(), glm::vec3(0.0f));
    gara->transparentBody = Looks::Mesh(root, "TransparentBody", GarageModel::Walls(), glm::vec3(0.0f));
    gara->render = Looks::Mesh(root, "ColorBand", GarageModel::Roof(), glm::vec3(0.0f));
    gara->animator =
        Looks::Mesh(root, "Door", GarageModel::Door(), {0.0f, GarageModel::DoorTop, half + 0.035f})->node();
    Looks::Mesh(root, "Sign", GarageModel::Sign(), signPosition, Looks::White, false);
    gara->colourMark = ColourMarks::Attach(root, markPosition, markSize);

    gara->startCarPosition = Point(root, "StartCarPosition", glm::vec3(0.0f));
    gara->endCarPosition = Point(root, "EndCarPosition", {0.0f, 0.0f, L::GarageExitDistance});
    gara->txtPosition = Point(root, "TxtPosition", countPosition);
    gara->txtTutorialPosition = Point(root, "TxtTutorialPosition", {0.0f, countPosition.y, -half - 0.5f});
    gara->txtCarNumberNode = Point(root, "TxtCarNumber", gara->txtPosition->localPosition);
    gara->txtCarNumberLabel = Label(gara->txtCarNumberNode, "Text", glm::vec3(0.0f), 0.6f);

    Engine::Node* checkerNode = Point(root, "GarageChecker", glm::vec3(0.0f));
    auto* checker = checkerNode->AddComponent<GarageChecker>();
    checker->garaBox4 = MakeProbe(checkerNode, 0);
    checker->garaBox6 = MakeProbe(checkerNode, 1);
    checker->garaBox10 = MakeProbe(checkerNode, 2);
    gara->garageChecker = checker;
    root->SetActive(true);
    return root;
}
