#include "passengers/queue/StickmanFigure.h"

#include <cmath>

#include <glm/glm.hpp>

#include "passengers/queue/Stickman.h"
#include "passengers/queue/StickmanAnimation.h"
#include "passengers/queue/StickmanMotions.h"
#include "platform/render/MeshBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace StickmanFigure {
namespace {

using Engine::MeshShape;

constexpr glm::vec4 skin{0.96f, 0.78f, 0.62f, 1.0f};
constexpr glm::vec4 trousers{0.2f, 0.22f, 0.3f, 1.0f};
constexpr glm::vec4 eyes{0.08f, 0.08f, 0.1f, 1.0f};

// Joints from the hips (legs) and from the torso's base at the hips (arms, neck).
constexpr float legSideways = 0.09f;
constexpr float legLength = 0.38f;
constexpr float shoulderSideways = 0.2f;
constexpr float shoulderHeight = 0.38f;
constexpr float armLength = 0.36f;
constexpr float neckHeight = 0.5f;
constexpr float headDiameter = 0.28f;

Engine::Node* Joint(Engine::Node* parent, std::string_view name, glm::vec3 localPosition) {
    Engine::Node* joint = Engine::Node::Create(std::string(name), parent);
    joint->localPosition = localPosition;
    return joint;
}

// A shape on `node`, its centre `offset` from the node so that turning the node swings it. A figure is
// too small for the sun's pass to pay off: it casts none and stands on a soft blob instead.
Engine::MeshRenderer* Limb(Engine::Node* node, MeshShape shape, glm::vec3 offset, glm::vec3 size, glm::vec4 color) {
    auto* renderer = node->AddComponent<Engine::MeshRenderer>();
    renderer->shape = shape;
    renderer->offset = offset;
    renderer->size = size;
    renderer->color = color;
    renderer->castShadow = false;
    return renderer;
}

std::shared_ptr<const Engine::MeshData> BuildBlob() {
    Engine::MeshBuilder mesh("FigureBlob");
    mesh.Disc(Engine::Place({0.0f, 0.012f, 0.0f}), 0.2f, {{0.05f, 0.05f, 0.08f}, 0.0f}, 10);
    return mesh.Share();
}

// Both eyes in one mesh, their front and top faces only: a pixel or two each, they cost a crowd little.
std::shared_ptr<const Engine::MeshData> BuildEyes() {
    Engine::MeshBuilder mesh("Eyes");
    for (const float side : {1.0f, -1.0f})
        mesh.Box(Engine::Place({side * 0.055f, 0.02f, headDiameter * 0.44f}), glm::vec3(0.05f), {glm::vec3(eyes), 0.0f},
                 Engine::BoxFaces::PlusZ | Engine::BoxFaces::PlusY);
    return mesh.Share();
}

// Under every other transparent draw, so that all the blobs of a frame go in one instanced draw.
constexpr int blobSortingOrder = -1;

void Blob(Engine::Node* root) {
    auto* renderer = Joint(root, "Blob", glm::vec3(0.0f))->AddComponent<Engine::MeshRenderer>();
    renderer->mesh = Engine::BuiltOnce<BuildBlob>();
    renderer->color = {1.0f, 1.0f, 1.0f, 0.32f};
    renderer->sortingOrder = blobSortingOrder;
    renderer->castShadow = false;
}

std::string_view Leaf(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// Successive passengers start their idle a golden-ratio turn apart: never in step, evenly spread.
float IdlePhase(int poolIndex) { return std::fmod(static_cast<float>(poolIndex) * 0.618034f, 1.0f); }

}  // namespace

void Build(Stickman& stickman, Engine::Node* root, int poolIndex) {
    Blob(root);
    Engine::Node* hips = Joint(root, HipsPath, {0.0f, HipHeight, 0.0f});
    for (const float side : {1.0f, -1.0f}) {
        Engine::Node* leg = Joint(hips, Leaf(side > 0 ? LegLeftPath : LegRightPath), {side * legSideways, 0.0f, 0.0f});
        Limb(leg, MeshShape::Capsule, {0.0f, -legLength / 2.0f + 0.015f, 0.0f}, {0.14f, legLength, 0.14f}, trousers);
    }

    Engine::Node* torso = Joint(hips, Leaf(TorsoPath), glm::vec3(0.0f));
    stickman.render = Limb(torso, MeshShape::Capsule, {0.0f, 0.18f, 0.0f}, {0.34f, 0.42f, 0.28f}, glm::vec4(1.0f));
    for (const float side : {1.0f, -1.0f}) {
        Engine::Node* arm =
            Joint(torso, Leaf(side > 0 ? ArmLeftPath : ArmRightPath), {side * shoulderSideways, shoulderHeight, 0.0f});
        stickman.sleeves[side > 0 ? 0 : 1] =
            Limb(arm, MeshShape::Capsule, {0.0f, -armLength / 2.0f + 0.03f, 0.0f}, {0.1f, armLength, 0.1f}, glm::vec4(1.0f));
    }

    Engine::Node* head = Joint(torso, Leaf(HeadPath), {0.0f, neckHeight, 0.0f});
    Limb(head, MeshShape::Sphere, glm::vec3(0.0f), glm::vec3(headDiameter), skin);
    // The eyes show which way the passenger looks.
    Engine::MeshRenderer* eyePair = Limb(head, MeshShape::Box, glm::vec3(0.0f), glm::vec3(1.0f), glm::vec4(1.0f));
    eyePair->mesh = Engine::BuiltOnce<BuildEyes>();
    stickman.headTop = Joint(head, "HeadTop", {0.0f, HeadTopHeight - HipHeight - neckHeight, 0.0f});
    stickman.highlightEffect = stickman.render;

    stickman.stickAnimation = root->AddComponent<StickmanAnimation>();
    stickman.stickAnimation->animator = StickmanMotions::Add(root, IdlePhase(poolIndex));
}

}  // namespace StickmanFigure
