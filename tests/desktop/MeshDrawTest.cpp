// Procedural meshes as pixels and draw calls: the tint colours only the share of a mesh its vertices
// give it, renderers of one mesh are one instanced draw (and one more for their shadow), the triangles
// of both passes are counted, a steady frame allocates nothing, and the GPU copy of a mesh goes once
// nothing holds it; a shadow mesh stands in for its mesh in the sun's pass, and what lies outside a
// pass's view is left out of it; a ground label's rasters stay few however often its text changes.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "desktop/GlRenderer.h"
#include "desktop/UiResources.h"
#include "platform/core/World.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextLabel.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Node.h"
#define ALLOCATION_COUNTER_READ_ONLY  // UiSampleTest counts
#include "support/AllocationCounter.h"

namespace {

constexpr int kSize = 200;

// A quad facing the test camera (-z), from x0 to x1 and y0 to y1, at depth z, wound as the meshes are:
// the camera sees it clockwise, and culls it if it is turned away.
void Face(Engine::MeshData& m, float x0, float x1, float y0, float y1, float z, glm::vec4 color) {
    const auto first = static_cast<std::uint32_t>(m.vertices.size());
    for (glm::vec2 p : {glm::vec2(x0, y0), glm::vec2(x1, y0), glm::vec2(x1, y1), glm::vec2(x0, y1)})
        m.vertices.push_back({{p.x, p.y, z}, {0, 0, -1}, color});
    for (std::uint32_t i : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(first + i);
}

// A white box front of full tint share with a blue stripe down its right half that takes no tint.
std::shared_ptr<const Engine::MeshData> StripedBox() {
    auto m = std::make_shared<Engine::MeshData>();
    m->name = "striped box";
    Face(*m, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f, {1, 1, 1, 1});
    Face(*m, 0.1f, 0.5f, -0.5f, 0.5f, -0.51f, {0.1f, 0.2f, 0.9f, 0});
    return m;
}

class MeshDraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.Ready()) << SDL_GetError();
        world.screen = {kSize, kSize};
        std::string error;
        ASSERT_TRUE(resources.Load(world.settings, 0.5f, error)) << error;
        Engine::Node* eye = Engine::Node::Create("Camera");
        eye->tag = "MainCamera";
        eye->localPosition = {0, 0, -10};
        camera = eye->AddComponent<Engine::Camera>();
        renderer = std::make_unique<Desktop::GlRenderer>(resources);
        renderer->clearColor = glm::vec4(0.0f);
        renderer->SetViewport(kSize, kSize);
        world.renderer = renderer.get();
    }
    void TearDown() override { world.renderer = nullptr; }

    Engine::MeshRenderer* Add(glm::vec3 at, std::shared_ptr<const Engine::MeshData> mesh, glm::vec4 color = {1, 0, 0, 1}) {
        Engine::Node* node = Engine::Node::Create("Mesh");
        node->localPosition = at;
        auto* r = node->AddComponent<Engine::MeshRenderer>();
        r->mesh = std::move(mesh);
        r->color = color;
        return r;
    }

    GlTestContext gl{kSize, kSize};
    Engine::World world;
    Desktop::UiResources resources;
    Engine::Camera* camera = nullptr;
    std::unique_ptr<Desktop::GlRenderer> renderer;
};

TEST_F(MeshDraw, TheTintColoursOnlyItsShareOfTheMesh) {
    Engine::MeshRenderer* box = Add({0, 0, 0}, StripedBox());
    box->size = glm::vec3(3.0f);
    world.Step(1.0f / 60.0f);
    const glm::vec3 tinted = camera->WorldToScreenPoint({-0.6f, 0, -1.5f});
    const glm::vec3 stripe = camera->WorldToScreenPoint({1.0f, 0, -1.5f});
    const auto red = gl.Pixel(static_cast<int>(tinted.x), static_cast<int>(tinted.y));
    const auto blue = gl.Pixel(static_cast<int>(stripe.x), static_cast<int>(stripe.y));
    EXPECT_GT(red[0], 2 * std::max(red[1], red[2])) << "white paint takes the red tint";
    EXPECT_GT(blue[2], 2 * std::max(blue[0], blue[1])) << "the stripe keeps its own blue";
}

TEST_F(MeshDraw, RenderersOfOneMeshAreOneDrawAndOneMoreForTheirShadow) {
    const auto shared = StripedBox();
    for (int i = 0; i < 40; ++i) Add({i % 8 - 4.0f, i / 8 - 2.0f, 0}, shared)->size = glm::vec3(0.5f);
    for (int i = 0; i < 10; ++i) {
        Engine::MeshRenderer* box = Add({i - 5.0f, 3, 0}, nullptr);
        box->size = glm::vec3(0.5f);
        box->castShadow = i % 2 == 0;
    }
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(renderer->DrawCalls(), 4) << "two meshes: a shadow draw and a lit draw each";
    EXPECT_EQ(renderer->ShadowTriangles(), 40 * 2 * 2 + 5 * 12) << "the striped boxes and the casting boxes";
    EXPECT_EQ(renderer->Triangles(), renderer->ShadowTriangles() + 40 * 2 * 2 + 10 * 12);
    // Far to near: a box, a striped box, two boxes. Only the last two are neighbours of one mesh.
    Add({0, -3, 4}, nullptr, {0, 1, 0, 0.5f});
    Add({0, -3, 3}, shared, {0, 1, 0, 0.5f});
    Add({0, -3, 2}, nullptr, {0, 1, 0, 0.5f});
    Add({1, -3, 1}, nullptr, {0, 1, 0, 0.5f});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(renderer->DrawCalls(), 7) << "transparent ones draw after sorting, a run of one mesh in one draw";

    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);
    const AllocationCounter::Window steady;
    for (int i = 0; i < 5; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(steady.Calls(), 0u) << "a steady frame reuses its lists";
}

TEST_F(MeshDraw, AShadowMeshStandsInForTheMeshInTheSunsPassOnly) {
    const auto striped = StripedBox();  // four triangles
    auto plain = std::make_shared<Engine::MeshData>();
    plain->name = "plain face";
    Face(*plain, -0.5f, 0.5f, -0.5f, 0.5f, -0.5f, {1, 1, 1, 1});  // two
    for (int i = 0; i < 6; ++i) Add({i - 3.0f, 0, 0}, striped)->shadowMesh = plain;
    Add({0, 2, 0}, striped);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(renderer->ShadowTriangles(), 6 * 2 + 4) << "the plain face for the six, the mesh itself for the last";
    EXPECT_EQ(renderer->Triangles(), renderer->ShadowTriangles() + 7 * 4) << "the lit pass draws the mesh for all";
    EXPECT_EQ(renderer->DrawCalls(), 4) << "a lit and a shadow draw for each shadow mesh";
}

TEST_F(MeshDraw, WhatTheCameraCannotSeeIsNotDrawnButStillCastsIntoTheSunsBox) {
    const auto striped = StripedBox();  // four triangles
    Add({0, 0, 0}, striped);            // seen, in the sun's box
    Add({8, 1, -9.5f}, striped);        // beside the camera, out of its view, in the sun's box
    Add({40, 0, 0}, striped);           // out of both
    Add({40, 0, 0}, nullptr, {0, 1, 0, 0.5f});  // a see-through box out of view
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(renderer->ShadowTriangles(), 2 * 4) << "the seen box and the one beside the camera cast";
    EXPECT_EQ(renderer->Triangles(), renderer->ShadowTriangles() + 4) << "only the seen box is lit";
    EXPECT_EQ(renderer->DrawCalls(), 2);
}

TEST_F(MeshDraw, AGroundLabelCountingUpKeepsAFewRastersNotOneForEveryNumber) {
    Engine::Node* node = Engine::Node::Create("Label");
    node->localPosition = {0, 0, 2};
    auto* label = node->AddComponent<Engine::TextLabel>();
    for (int count = 0; count < 400; ++count) {
        label->text = std::to_string(count) + " / 400";
        world.Step(1.0f / 60.0f);
    }
    EXPECT_GT(renderer->CachedLabels(), 0u);
    EXPECT_LE(renderer->CachedLabels(), 100u);
}

TEST_F(MeshDraw, AMeshNothingHoldsLeavesTheGpuAndABrokenOneIsNotDrawn) {
    for (int round = 0; round < 3; ++round) {  // levels loaded one after another
        std::vector<Engine::Node*> nodes;
        for (int i = 0; i < 6; ++i) nodes.push_back(Add({i - 3.0f, 0, 0}, StripedBox())->node());
        world.Step(1.0f / 60.0f);
        EXPECT_EQ(renderer->CachedMeshes(), 6u) << "round " << round;
        for (Engine::Node* node : nodes) Engine::Destroy(node);
        for (int i = 0; i < 61; ++i) world.Step(1.0f / 60.0f);
        EXPECT_EQ(renderer->CachedMeshes(), 0u) << "round " << round;
    }

    auto broken = std::make_shared<Engine::MeshData>(*StripedBox());
    broken->indices.back() = 99;
    Add({0, 0, 0}, broken)->size = glm::vec3(3.0f);
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(gl.Pixel(kSize / 2, kSize / 2), (std::array<int, 4>{0, 0, 0, 0})) << "nothing drawn for it";
    EXPECT_EQ(renderer->DrawCalls(), 0);
}

}  // namespace
