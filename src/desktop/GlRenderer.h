// Draws every running MeshRenderer of the loaded scenes through the main camera, opaque shapes
// first, then transparent ones by sorting order and distance, then the particles, then the text labels
// and the world sprites on top, then the interface over all of it. A node's highlight glows on every
// mesh at and under it.
#pragma once

#include <memory>
#include <vector>

#include "desktop/MeshLibrary.h"
#include "desktop/ParticleDrawer.h"
#include "desktop/ShaderProgram.h"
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

    glm::vec4 clearColor{0.36f, 0.62f, 0.42f, 1.0f};  // grass around the lot

private:
    struct Item {
        const Engine::MeshRenderer* mesh;
        glm::mat4 model;
        float depth;
        const Engine::HighlightItem* highlight;  // of the nearest highlighted node above, or null
    };
    void DrawScene(Engine::World& world, const Engine::Camera& camera);
    void Collect(const Engine::Node& node, const glm::vec3& cameraPosition, const Engine::HighlightItem* highlight);
    const Engine::HighlightItem* HighlightOf(const Engine::Node& node) const;
    void Draw(const Item& item);
    void DrawOutlines(const Engine::Camera& camera);

    ShaderProgram shader;
    MeshLibrary meshes;
    TextDrawer texts;
    UiDrawer ui;
    ParticleDrawer particles;
    WorldSpriteDrawer worldSprites;
    Engine::EffectDrawList effects;
    std::vector<Item> opaque;
    std::vector<Item> transparent;
    int viewportWidth = 540;
    int viewportHeight = 960;
    GLint uModel = -1, uViewProjection = -1, uColor = -1, uHighlight = -1, uGlowColor = -1, uGlow = -1, uFlat = -1;
};

}  // namespace Desktop
