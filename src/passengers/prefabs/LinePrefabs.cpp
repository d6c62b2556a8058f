// The passenger line with its spots, the remaining-passenger counter, and the pooled passenger.
#include <fmt/format.h>

#include "board/scene/ColourMarks.h"
#include "board/scene/Looks.h"
#include "passengers/PassengerLayout.h"
#include "passengers/PassengerPrefabs.h"
#include "passengers/prefabs/PrefabParts.h"
#include "passengers/prefabs/WalkwayModel.h"
#include "passengers/queue/NumberDisplayBoard.h"
#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanFigure.h"
#include "passengers/queue/StickmanQueue.h"
#include "platform/scene/Node.h"

namespace {

using Engine::MeshShape;
using PrefabParts::Label;
using PrefabParts::Point;
using PrefabParts::Shape;
namespace L = PassengerLayout;

constexpr glm::vec3 counterPosition{-5.0f, 0.0f, 13.4f};
constexpr float markSize = 0.4f;

}  // namespace

// Builds the line while its root is inactive. Spots are added in index order, so pathPoints[i] is
// LineSpot(i), and turnPointIndex is an index into that same list.
Engine::Node* PassengerPrefabs::StickmanQueuePrefab(Engine::Node* parent) {
    Engine::Node* root = Engine::Node::Create("StickmanQueue", parent);
    root->SetActive(false);
    auto* queue = root->AddComponent<StickmanQueue>();
    for (int i = 0; i < L::LineSpots; ++i) queue->pathPoints.push_back(Point(root, fmt::format("Spot_{}", i), L::LineSpot(i)));
    queue->stickmanExitPoints = {Point(root, "ExitPoint_0", L::LineExit0), Point(root, "ExitPoint_1", L::LineExit1)};
    queue->turnPointIndex = L::LineTurnIndex;

    // The mesh is modelled in board coordinates, as the spots are. Both hang under the root
    // without an offset, so the paving lies beneath the spots wherever the root goes.
    Looks::Mesh(root, "Walkway", WalkwayModel::Paths(), glm::vec3(0.0f), Looks::White, false);
    root->SetActive(true);
    return root;
}

// The percent group has to be assigned before the root is activated: NumberDisplayBoard::Awake
// reads its position, and does nothing if the pointer is null.
Engine::Node* PassengerPrefabs::NumberDisplayBoardPrefab(Engine::Node* parent) {
    Engine::Node* root = Engine::Node::Create("NumberDisplayBoard", parent);
    root->SetActive(false);
    root->localPosition = counterPosition;
    Shape(root, "Panel", MeshShape::Quad, {0.0f, 0.02f, 0.0f}, {2.4f, 0.02f, 1.6f}, {0.15f, 0.18f, 0.24f, 1.0f});
    auto* board = root->AddComponent<NumberDisplayBoard>();
    // This is the place for a two-digit share. Awake keeps its y and z for the other digit counts
    // and swaps x alone.
    board->percentGroup = Point(root, "PercentGroup", {0.4f, 0.05f, -0.45f});
    board->numberLabel = Label(root, "NumberText", {0.0f, 0.05f, 0.2f}, 0.8f);
    // Being a child of the group, the text moves along when the board shifts the group to suit the
    // number of digits.
    board->percentLabel = Label(board->percentGroup, "PercentText", glm::vec3(0.0f), 0.35f);
    root->SetActive(true);
    return root;
}

Engine::Node* PassengerPrefabs::StickmanPrefab(Engine::Node* parent) {
    // Counted before the new node joins the parent, so the first passenger gets 0, the next 1, and
    // so on. Without a parent the index is 0.
    const int poolIndex = parent ? parent->ChildCount() : 0;
    Engine::Node* root = Engine::Node::Create("Stickman", parent);
    root->SetActive(false);
    auto* stickman = root->AddComponent<Stickman>();
    // The figure must be built before the colour mark is attached, since the mark hangs on
    // headTop, which is null until the figure has been built.
    StickmanFigure::Build(*stickman, Point(root, "Model", glm::vec3(0.0f)), poolIndex);
    stickman->colourMark = ColourMarks::Attach(stickman->headTop, {0.0f, 0.02f, 0.0f}, markSize);
    // Both emoji anchors are children of the root rather than of Model, so movement of the model
    // node does not carry them along.
    stickman->emojiPoint = Point(root, "EmojiPoint", {0.0f, 1.4f, 0.0f});
    stickman->emojiPointOnCar = Point(root, "EmojiPointOnCar", {0.0f, 1.0f, 0.0f});
    root->SetActive(true);
    return root;
}
