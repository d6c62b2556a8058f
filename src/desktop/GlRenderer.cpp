#include "desktop/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/World.h"
#include "platform/scene/Camera.h"

namespace Desktop {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vNormal;
void main() {
    vNormal = normalize(mat3(transpose(inverse(uModel))) * aNormal);
    gl_Position = uViewProjection * uModel * vec4(aPosition, 1.0);
}
)";

// A soft sun from above and behind the viewer, a sky fill, the mesh's highlight mixed towards white and
// its node's glow towards the glow colour.
constexpr const char* kFragment = R"(#version 330 core
in vec3 vNormal;
uniform vec4 uColor;
uniform float uHighlight;
uniform vec4 uGlowColor;
uniform float uGlow;
uniform bool uFlat;
out vec4 fragColor;
void main() {
    if (uFlat) {
        fragColor = uColor;
        return;
    }
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, normalize(vec3(-0.35, 1.0, -0.45))), 0.0);
    float fill = 0.5 + 0.5 * n.y;
    vec3 lit = uColor.rgb * (0.45 + 0.45 * sun + 0.15 * fill);
    vec3 flashed = mix(lit, vec3(1.0), clamp(uHighlight, 0.0, 1.0));
    fragColor = vec4(mix(flashed, uGlowColor.rgb, clamp(uGlow, 0.0, 1.0) * uGlowColor.a), uColor.a);
}
)";

}  // namespace

GlRenderer::GlRenderer(UiResources& resources)
    : shader(kVertex, kFragment), texts(resources.fontFiles.bodyBold), ui(resources), worldSprites(resources.sprites) {
    uModel = shader.Uniform("uModel");
    uViewProjection = shader.Uniform("uViewProjection");
    uColor = shader.Uniform("uColor");
    uHighlight = shader.Uniform("uHighlight");
    uGlowColor = shader.Uniform("uGlowColor");
    uGlow = shader.Uniform("uGlow");
    uFlat = shader.Uniform("uFlat");
}

void GlRenderer::SetViewport(int width, int height) {
    viewportWidth = width;
    viewportHeight = height;
}

const Engine::HighlightItem* GlRenderer::HighlightOf(const Engine::Node& node) const {
    for (const Engine::HighlightItem& item : effects.Highlights())
        if (item.node == &node) return &item;
    return nullptr;
}

void GlRenderer::Collect(const Engine::Node& node, const glm::vec3& cameraPosition, const Engine::HighlightItem* highlight) {
    if (!node.ActiveInHierarchy()) return;
    if (const Engine::HighlightItem* own = HighlightOf(node)) highlight = own;
    for (const auto& c : node.Components()) {
        const auto* mesh = dynamic_cast<const Engine::MeshRenderer*>(c.get());
        if (!mesh || !mesh->IsActiveAndEnabled()) continue;
        const glm::mat4 model = glm::scale(glm::translate(node.LocalToWorldMatrix(), mesh->offset), mesh->size);
        const float depth = glm::distance(glm::vec3(model[3]), cameraPosition);
        (mesh->color.a < 0.999f ? transparent : opaque).push_back({mesh, model, depth, highlight});
    }
    texts.Collect(node);
    worldSprites.Collect(node);
    for (const auto& child : node.Children()) Collect(*child, cameraPosition, highlight);
}

void GlRenderer::Draw(const Item& item) {
    glUniformMatrix4fv(uModel, 1, GL_FALSE, glm::value_ptr(item.model));
    glUniform4fv(uColor, 1, glm::value_ptr(item.mesh->color));
    glUniform1f(uHighlight, item.mesh->highlight);
    glUniform4fv(uGlowColor, 1, glm::value_ptr(item.highlight ? item.highlight->glowColor : glm::vec4(0.0f)));
    glUniform1f(uGlow, item.highlight ? item.highlight->glow : 0.0f);
    const GpuMesh& m = meshes.Get(item.mesh->shape);
    glBindVertexArray(m.vao);
    glDrawArrays(GL_TRIANGLES, 0, m.vertexCount);
}

// An outline is the mesh grown by its width in pixels at its distance, drawn flat behind nothing it
// should hide, with the mesh drawn again over it: only the rim round the silhouette stays. Works
// whatever the winding of the meshes.
void GlRenderer::DrawOutlines(const Engine::Camera& camera) {
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    glUniform1i(uFlat, 1);
    glDepthMask(GL_FALSE);
    bool any = false;
    for (const Item& item : opaque) {
        if (!item.highlight || item.highlight->outlineWidth <= 0) continue;
        const float worldPerPixel = (camera.orthographic ? 2 * camera.orthographicSize : 2 * item.depth * tanHalf) /
                                    static_cast<float>(std::max(viewportHeight, 1));
        const float grow = 2 * item.highlight->outlineWidth * worldPerPixel;
        glm::vec3 factor(1.0f);
        for (int axis = 0; axis < 3; ++axis)
            if (const float length = glm::length(glm::vec3(item.model[axis])); length > 1e-5f) factor[axis] = 1 + grow / length;
        glUniformMatrix4fv(uModel, 1, GL_FALSE, glm::value_ptr(glm::scale(item.model, factor)));
        glUniform4fv(uColor, 1, glm::value_ptr(item.highlight->outlineColor));
        const GpuMesh& m = meshes.Get(item.mesh->shape);
        glBindVertexArray(m.vao);
        glDrawArrays(GL_TRIANGLES, 0, m.vertexCount);
        any = true;
    }
    glUniform1i(uFlat, 0);
    glDepthMask(GL_TRUE);
    if (!any) return;
    glDepthFunc(GL_LEQUAL);
    for (const Item& item : opaque)
        if (item.highlight && item.highlight->outlineWidth > 0) Draw(item);
    glDepthFunc(GL_LESS);
}

void GlRenderer::Render(Engine::World& world) {
    glViewport(0, 0, viewportWidth, viewportHeight);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (const Engine::Camera* camera = Engine::Camera::main(); camera && shader.Valid()) DrawScene(world, *camera);
    ui.Draw(world, viewportWidth, viewportHeight);
}

void GlRenderer::DrawScene(Engine::World& world, const Engine::Camera& camera) {
    const glm::vec3 eye = camera.node()->Position();
    opaque.clear();
    transparent.clear();
    effects.Build(world);
    for (Engine::Scene* scene : {&world.scenes.PersistentScene(), &world.scenes.ActiveScene()})
        for (const auto& root : scene->RootNodes()) Collect(*root, eye, nullptr);

    glUseProgram(shader.Id());
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    glUniformMatrix4fv(uViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    for (const Item& item : opaque) Draw(item);
    DrawOutlines(camera);

    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.mesh->sortingOrder != b.mesh->sortingOrder) return a.mesh->sortingOrder < b.mesh->sortingOrder;
        return a.depth > b.depth;
    });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent) Draw(item);
    particles.Draw(effects, viewProjection, camera.ViewMatrix());
    glDisable(GL_DEPTH_TEST);
    texts.Draw(viewProjection);
    worldSprites.Draw(viewProjection, eye);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace Desktop
