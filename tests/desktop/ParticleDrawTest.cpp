// Particles as pixels: a soft disc facing the camera where the particle is, alpha blending for one
// preset kind and adding light for the other, on an offscreen GL context.
#include <gtest/gtest.h>

#include "GlTestContext.h"
#include "desktop/ParticleDrawer.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/core/World.h"
#include "platform/scene/Node.h"

namespace {

using namespace Engine;

// One still particle, 1 unit across, at `at`.
void StillParticle(glm::vec3 at, glm::vec4 color, ParticleBlend blend) {
    Node* n = Node::Create("Fx");
    n->localPosition = at;
    auto* fx = n->AddComponent<ParticleSystem>();
    fx->settings = {.burst = 1, .lifetimeMin = 10, .lifetimeMax = 10, .speedMin = 0, .speedMax = 0,
                    .startSize = 1, .endSize = 1, .colors = {color}, .endTint = glm::vec4(1), .blend = blend};
    fx->Play();
}

TEST(ParticleDraw, ADiscAtTheParticleBlendsByAlphaAndAddsLightWhenAdditive) {
    GlTestContext gl{100, 100};
    ASSERT_TRUE(gl.Ready()) << "no offscreen GL context: " << SDL_GetError();
    Desktop::ParticleDrawer drawer;
    ASSERT_TRUE(drawer.Valid());
    World world;
    StillParticle({-0.5f, 0, 0}, {1, 0, 0, 1}, ParticleBlend::Alpha);
    StillParticle({0.5f, 0, 0}, {1, 0, 0, 0.5f}, ParticleBlend::Alpha);
    StillParticle({0.5f, 0, 0}, {0, 1, 0, 1}, ParticleBlend::Additive);
    EffectDrawList list;
    list.Build(world);
    ASSERT_EQ(list.Quads().size(), 3u);

    gl.Clear();
    const glm::mat4 identity(1.0f);  // clip space is the world: the left disc covers pixels 0..50
    drawer.Draw(list, identity, identity);
    EXPECT_EQ(gl.Pixel(25, 50), (std::array<int, 4>{255, 0, 0, 255})) << "an opaque particle's centre";
    EXPECT_EQ(gl.Pixel(2, 98)[3], 0) << "the disc's corner is cut";
    const std::array<int, 4> right = gl.Pixel(75, 50);
    EXPECT_NEAR(right[0], 128, 3) << "half-transparent red over black";
    EXPECT_EQ(right[1], 255) << "the additive green adds to it";
    EXPECT_EQ(gl.Pixel(50, 98)[3], 0) << "nothing above the discs";
}

}  // namespace
