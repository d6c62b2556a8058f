#include "desktop/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/SceneShaders.h"
#include "platform/core/World.h"
#include "platform/render/TextLabel.h"
#include "platform/render/WorldSprite.h"
#include "platform/scene/Camera.h"

namespace Desktop {
namespace {

// A warm sun from the upper left behind the viewer, a pale blue sky and light bounced off the ground.
const glm::vec3 kTowardsSun = glm::normalize(glm::vec3(-0.45f, 1.0f, -0.55f));
const glm::vec3 kSunColor{1.00f, 0.90f, 0.76f};
const glm::vec3 kSkyColor{0.40f, 0.46f, 0.56f};
const glm::vec3 kGroundColor{0.26f, 0.25f, 0.22f};
constexpr int kShadowTexture = 1;  // unit 0 is the texts' and the interface's

// A hit flash whitens, a highlight's glow tints; where both run, the stronger shows.
MeshInstance InstanceOf(const glm::mat4& model, const Engine::MeshRenderer& renderer, const Engine::HighlightItem* highlight) {
    const float flash = std::clamp(renderer.highlight, 0.0f, 1.0f);
    const float glow = highlight ? std::clamp(highlight->glow, 0.0f, 1.0f) * highlight->glowColor.a : 0.0f;
    const glm::vec4 overlay = flash >= glow ? glm::vec4(1.0f, 1.0f, 1.0f, flash) : glm::vec4(glm::vec3(highlight->glowColor), glow);
    return {model, renderer.color, overlay};
}

void SetVector(GLint location, const glm::vec3& v) { glUniform3fv(location, 1, glm::value_ptr(v)); }

}  // namespace

GlRenderer::GlRenderer(UiResources& resources)
    : lit(SceneShaders::kLitVertex, SceneShaders::kLitFragment),
      depth(SceneShaders::kDepthVertex, SceneShaders::kDepthFragment),
      texts(resources.fonts),
      ui(resources),
      worldSprites(resources.sprites) {
    uLit.viewProjection = lit.Uniform("uViewProjection");
    uLit.lightViewProjection = lit.Uniform("uLightViewProjection");
    uLit.shadow = lit.Uniform("uShadow");
    uLit.shadowTexel = lit.Uniform("uShadowTexel");
    uLit.shadows = lit.Uniform("uShadows");
    uLit.towardsSun = lit.Uniform("uTowardsSun");
    uLit.sunColor = lit.Uniform("uSunColor");
    uLit.skyColor = lit.Uniform("uSkyColor");
    uLit.groundColor = lit.Uniform("uGroundColor");
    uLit.eye = lit.Uniform("uEye");
    uLit.flat = lit.Uniform("uFlat");
    uDepthLightViewProjection = depth.Uniform("uLightViewProjection");
    opaque.reserve(1024);
    transparent.reserve(256);
    batches.reserve(128);
    outlines.reserve(64);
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
    // One pass over the components hands each drawable kind to its drawer. The drawable kinds are final:
    // their exact type says what they are, cheaper than a cast that walks every other component's
    // hierarchy.
    for (const auto& c : node.Components()) {
        const std::type_info& kind = typeid(*c);
        if (kind == typeid(Engine::TextLabel)) {
            texts.Add(static_cast<const Engine::TextLabel&>(*c));
            continue;
        }
        if (kind == typeid(Engine::WorldSprite)) {
            worldSprites.Add(static_cast<const Engine::WorldSprite&>(*c));
            continue;
        }
        if (kind != typeid(Engine::MeshRenderer)) continue;
        const auto* renderer = static_cast<const Engine::MeshRenderer*>(c.get());
        if (!renderer->IsActiveAndEnabled()) continue;
        const GpuMesh& gpu = meshes.For(*renderer);
        if (gpu.indexCount == 0) continue;
        const glm::mat4 model = glm::scale(glm::translate(node.LocalToWorldMatrix(), renderer->offset), renderer->size);
        const glm::vec3 centre(model[3]);
        const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
        const bool seen = view.Touches(centre, gpu.radius * scale);
        const float depth = glm::distance(centre, cameraPosition);
        if (renderer->color.a < 0.999f) {
            if (seen) transparent.push_back({renderer, &gpu, &gpu, model, depth, highlight, Reach::View});
            continue;
        }
        const GpuMesh* caster = renderer->castShadow ? &meshes.ShadowFor(*renderer) : &gpu;
        const bool casts = renderer->castShadow && sun.Touches(centre, caster->radius * scale);
        if (!seen && !casts) continue;
        opaque.push_back({renderer, &gpu, casts ? caster : &gpu, model, depth, highlight,
                          !seen ? Reach::Shadow : casts ? Reach::Both : Reach::View});
    }
    for (const auto& child : node.Children()) Collect(*child, cameraPosition, highlight);
}

// Opaque items go in runs of one mesh, casters first, so each run is one draw and its casters one more
// in the sun's pass. Transparent ones follow, far to near; then the outlines' grown copies.
void GlRenderer::BuildInstances(const Engine::Camera& camera) {
    instances.Clear();
    batches.clear();
    outlines.clear();
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.gpu != b.gpu) return a.gpu < b.gpu;
        if (a.caster != b.caster) return a.caster < b.caster;
        return a.reach < b.reach;
    });
    for (Item& item : opaque) {
        item.instance = instances.Add(InstanceOf(item.model, *item.renderer, item.highlight));
        if (batches.empty() || batches.back().gpu != item.gpu || batches.back().caster != item.caster)
            batches.push_back({item.gpu, item.caster, item.instance, 0});
        Batch& batch = batches.back();
        ++batch.count;
        if (item.reach == Reach::Shadow) ++batch.shadowOnly;
        if (item.reach != Reach::View) ++batch.casters;
    }
    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.depth > b.depth;
    });
    for (Item& item : transparent) item.instance = instances.Add(InstanceOf(item.model, *item.renderer, item.highlight));
    // An outline is the mesh grown by its width in pixels at its distance.
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    for (const Item& item : opaque) {
        if (!Outlined(item)) continue;
        const float worldPerPixel = (camera.orthographic ? 2 * camera.orthographicSize : 2 * item.depth * tanHalf) /
                                    static_cast<float>(std::max(viewportHeight, 1));
        const float grow = 2 * item.highlight->outlineWidth * worldPerPixel;
        glm::vec3 factor(1.0f);
        for (int axis = 0; axis < 3; ++axis)
            if (const float length = glm::length(glm::vec3(item.model[axis])); length > 1e-5f) factor[axis] = 1 + grow / length;
        outlines.push_back(instances.Add({glm::scale(item.model, factor), item.highlight->outlineColor}));
    }
    instances.Upload();
}

void GlRenderer::DrawInstances(const GpuMesh& gpu, std::size_t first, std::size_t count) {
    glBindVertexArray(gpu.vao);
    instances.PointAt(first);
    glDrawElementsInstanced(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(count));
    ++drawCalls;
    triangles += gpu.indexCount / 3 * static_cast<int>(count);
}

bool GlRenderer::Outlined(const Item& item) {
    return item.reach != Reach::Shadow && item.highlight && item.highlight->outlineWidth > 0;
}

void GlRenderer::DrawShadows(const ShadowMap& map) {
    map.BeginDraw();
    glUseProgram(depth.Id());
    glUniformMatrix4fv(uDepthLightViewProjection, 1, GL_FALSE, glm::value_ptr(map.LightViewProjection()));
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    const int before = triangles;
    for (const Batch& batch : batches)
        if (batch.casters > 0) DrawInstances(*batch.caster, batch.first, batch.casters);
    shadowTriangles = triangles - before;
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// The outline is drawn flat behind nothing it should hide, and the mesh again over it: only the rim
// round the silhouette stays. Works whatever the winding of the meshes.
void GlRenderer::DrawOutlines() {
    if (outlines.empty()) return;
    glUniform1i(uLit.flat, 1);
    glDepthMask(GL_FALSE);
    size_t next = 0;
    for (const Item& item : opaque)
        if (Outlined(item)) DrawInstances(*item.gpu, outlines[next++], 1);
    glUniform1i(uLit.flat, 0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    for (const Item& item : opaque)
        if (Outlined(item)) DrawInstances(*item.gpu, item.instance, 1);
    glDepthFunc(GL_LESS);
}

void GlRenderer::Render(Engine::World& world) {
    drawCalls = 0;
    triangles = 0;
    shadowTriangles = 0;
    meshes.DropUnheld();
    glViewport(0, 0, viewportWidth, viewportHeight);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (const Engine::Camera* camera = Engine::Camera::main(); camera && lit.Valid()) DrawScene(world, *camera);
    ui.Draw(world, viewportWidth, viewportHeight);
    drawCalls += ui.DrawCalls();
}

void GlRenderer::DrawScene(Engine::World& world, const Engine::Camera& camera) {
    const glm::vec3 eye = camera.node()->Position();
    const glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    ShadowMap& drawnShadows = shadowMaps[static_cast<std::size_t>(shadowFrames % 2)];
    drawnShadows.Fit(kTowardsSun, shadowBoxMin, shadowBoxMax);
    // What lies outside the view is not drawn, and what lies outside the sun's box casts nothing.
    view = Frustum(viewProjection);
    sun = Frustum(drawnShadows.LightViewProjection());
    opaque.clear();
    transparent.clear();
    effects.Build(world);
    for (Engine::Scene* scene : {&world.scenes.PersistentScene(), &world.scenes.ActiveScene()})
        for (const auto& root : scene->RootNodes()) Collect(*root, eye, nullptr);
    BuildInstances(camera);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // Meshes are closed and wind counter-clockwise seen from outside, so faces turned away are dropped
    // before they are rasterised: half the triangles, which a software rasteriser sets up on this thread.
    glEnable(GL_CULL_FACE);
    const ShadowMap& sampled = shadowMaps[static_cast<std::size_t>(std::max(shadowFrames - 1, 0) % 2)];
    const bool shadowed = sampled.Valid() && depth.Valid();
    if (shadowed) {
        glFrontFace(GL_CCW);
        DrawShadows(drawnShadows);
        ++shadowFrames;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, viewportWidth, viewportHeight);
        sampled.BindTexture(kShadowTexture);
    }
    // The camera's view mirrors z (the world is left-handed): outside faces reach the screen clockwise.
    glFrontFace(GL_CW);

    glUseProgram(lit.Id());
    glUniformMatrix4fv(uLit.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniformMatrix4fv(uLit.lightViewProjection, 1, GL_FALSE, glm::value_ptr(sampled.LightViewProjection()));
    glUniform1i(uLit.shadow, kShadowTexture);
    glUniform1f(uLit.shadowTexel, 1.0f / static_cast<float>(sampled.Size()));
    glUniform1i(uLit.shadows, shadowed ? 1 : 0);
    glUniform1i(uLit.flat, 0);
    SetVector(uLit.towardsSun, kTowardsSun);
    SetVector(uLit.sunColor, kSunColor);
    SetVector(uLit.skyColor, kSkyColor);
    SetVector(uLit.groundColor, kGroundColor);
    SetVector(uLit.eye, eye);
    for (const Batch& batch : batches)
        if (batch.count > batch.shadowOnly) DrawInstances(*batch.gpu, batch.first + batch.shadowOnly, batch.count - batch.shadowOnly);
    DrawOutlines();

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    // Neighbours in the order that draw one mesh (a crowd's blobs) go in one draw: their instances are in a row.
    for (std::size_t i = 0; i < transparent.size();) {
        std::size_t end = i + 1;
        while (end < transparent.size() && transparent[end].gpu == transparent[i].gpu) ++end;
        DrawInstances(*transparent[i].gpu, transparent[i].instance, end - i);
        i = end;
    }
    glDisable(GL_CULL_FACE);  // particles, labels and sprites are quads turned to the eye
    drawCalls += particles.Draw(effects, viewProjection, camera.ViewMatrix());
    glDisable(GL_DEPTH_TEST);
    drawCalls += texts.Draw(viewProjection);
    drawCalls += worldSprites.Draw(viewProjection, eye);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace Desktop
