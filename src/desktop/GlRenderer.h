// Draws every running MeshRenderer of the loaded scenes through the main camera: the sun's shadow map
// from the casters, then the opaque meshes batched by mesh (one instanced draw each), the outlines of
// highlighted nodes, the transparent meshes by sorting order and distance, the particles, the text
// labels and the world sprites on top; then the interface over it. A node's highlight glows on every
// mesh at and under it.
#pragma once

#include <array>

#include <memory>
#include <vector>

#include "desktop/Frustum.h"
#include "desktop/MeshInstances.h"
#include "desktop/MeshLibrary.h"
#include "desktop/ParticleDrawer.h"
#include "desktop/ShaderProgram.h"
#include "desktop/ShadowMap.h"
#include "desktop/TextDrawer.h"
#include "desktop/UiDrawer.h"
#include "desktop/WorldSpriteDrawer.h"
#include "platform/render/Renderer.h"

namespace Engine {
class Camera;
}

namespace Desktop {

class GlRenderer final : public Engine::Renderer {
public:
    explicit GlRenderer(UiResources& ui);
    void Render(Engine::World& world) override;
    // Pixel size of the drawable; the world's screen follows it.
    void SetViewport(int width, int height);
    const UiDrawer& Interface() const { return ui; }
    // Draw calls of the last frame: the sun's depth pass, the scene and the interface.
    int DrawCalls() const { return drawCalls; }
    // Mesh triangles of the last frame, both passes, and of those the sun's pass.
    int Triangles() const { return triangles; }
    int ShadowTriangles() const { return shadowTriangles; }
    // Procedural meshes on the GPU now.
    std::size_t CachedMeshes() const { return meshes.CachedMeshes(); }
    // Rasters of ground labels held now.
    std::size_t CachedLabels() const { return texts.CachedTexts(); }

    glm::vec4 clearColor{0.36f, 0.62f, 0.42f, 1.0f};  // grass around the lot
    // The shadow map covers this box of the world (metres): the lot and what stands on it.
    glm::vec3 shadowBoxMin{-10.5f, 0.0f, -14.5f};
    glm::vec3 shadowBoxMax{10.5f, 6.0f, 13.5f};

private:
    // Which passes an item shows in: the sun's only (outside the view, its shadow perhaps in it), both,
    // or the camera's only (casting nothing, or nothing into the sun's box).
    enum class Reach { Shadow, Both, View };
    struct Item {
        const Engine::MeshRenderer* renderer;
        const GpuMesh* gpu;
        const GpuMesh* caster;  // what the sun's pass draws for it
        glm::mat4 model;
        float depth;
        const Engine::HighlightItem* highlight;  // of the nearest highlighted node above, or null
        Reach reach;
        std::size_t instance = 0;  // in this frame's instances
    };
    // A run of opaque items of one mesh and one shadow mesh, in the order of `Reach`: the sun's pass draws
    // those that cast, the lit pass those the camera sees.
    struct Batch {
        const GpuMesh* gpu;
        const GpuMesh* caster;
        std::size_t first, count;
        std::size_t shadowOnly = 0, casters = 0;
    };
    void DrawScene(Engine::World& world, const Engine::Camera& camera);
    void Collect(const Engine::Node& node, const glm::vec3& cameraPosition, const Engine::HighlightItem* highlight);
    const Engine::HighlightItem* HighlightOf(const Engine::Node& node) const;
    void BuildInstances(const Engine::Camera& camera);
    void DrawShadows(const ShadowMap& map);
    static bool Outlined(const Item& item);
    void DrawInstances(const GpuMesh& gpu, std::size_t first, std::size_t count);
    void DrawOutlines();

    ShaderProgram lit;
    ShaderProgram depth;
    MeshLibrary meshes;
    MeshInstances instances;
    // Two maps in turn: a frame draws one and samples the one the last frame drew, so it never waits for
    // its own shadow pass to be rasterised. The shadows lag a frame; nothing moves far enough to show it.
    std::array<ShadowMap, 2> shadowMaps{ShadowMap{1024}, ShadowMap{1024}};
    int shadowFrames = 0;
    TextDrawer texts;
    UiDrawer ui;
    ParticleDrawer particles;
    WorldSpriteDrawer worldSprites;
    Engine::EffectDrawList effects;
    Frustum view, sun;
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    std::vector<Batch> batches;
    std::vector<std::size_t> outlines;  // instances of the grown meshes, parallel to the outlined items
    int viewportWidth = 540;
    int viewportHeight = 960;
    int drawCalls = 0;
    int triangles = 0;
    int shadowTriangles = 0;
    struct {
        GLint viewProjection = -1, lightViewProjection = -1, shadow = -1, shadowTexel = -1, shadows = -1, towardsSun = -1,
              sunColor = -1, skyColor = -1, groundColor = -1, eye = -1, flat = -1;
    } uLit;
    GLint uDepthLightViewProjection = -1;
};

}  // namespace Desktop
