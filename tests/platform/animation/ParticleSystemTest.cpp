// Emitters as the board's effects use them: bursts and rates, flight and looks over life, the same
// particles for the same seed without touching the game's numbers, and pooled effects that free
// themselves.
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/animation/EffectDrawList.h"
#include "platform/animation/ParticlePresets.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/scene/Node.h"

namespace {

using namespace Engine;

// Plays emitters in a stepped world and checks their particles, their pools and the quads built
// from them. System makes an emitter directly, while the pool tests spawn a prefab that starts by
// itself and goes back to its pool when its last particle is gone. A directly played burst is
// there as soon as Play returns; the rate, flight and ageing need Step. The seed tests build
// worlds of their own, because they compare whole runs.
class ParticleSystemTest : public AnimationFixture {
protected:
    ParticleSystem* System(const ParticleSettings& settings, glm::vec3 at = glm::vec3(0.0f)) {
        Node* n = Node::Create("Fx");
        // Position and settings have to be in place before Play, which emits the burst at once
        // from where the node then stands.
        n->localPosition = at;
        auto* s = n->AddComponent<ParticleSystem>();
        s->settings = settings;
        s->Play();
        return s;
    }
};

TEST_F(ParticleSystemTest, BurstAndRateEmitTheirCountsAndTheSystemEndsWhenTheLastDies) {
    ParticleSettings s;
    s.maxParticles = 100;
    s.burst = 5;
    s.rate = 30;
    s.duration = 1;
    // Particles outlive the one second of emitting, so at 1 s none has died and the count is the
    // plain sum of 5 from the burst and 30 from the rate.
    s.lifetimeMin = s.lifetimeMax = 2;
    ParticleSystem* fx = System(s);
    EXPECT_EQ(fx->Particles().size(), 5u);
    Step(Frames(1) + 1);
    EXPECT_EQ(fx->Particles().size(), 35u) << "the burst and a second of the rate";
    EXPECT_FALSE(fx->IsEmitting());
    Step(Frames(0.5f));
    EXPECT_EQ(fx->Particles().size(), 35u);
    // About 3.1 s have passed. The last particle came out near 1 s and lived 2 s, so now the
    // system is empty and no longer alive.
    Step(Frames(1.6f));
    EXPECT_TRUE(fx->Particles().empty());
    EXPECT_FALSE(fx->IsAlive());

    s.maxParticles = 8;
    s.burst = 50;
    EXPECT_EQ(System(s)->Particles().size(), 8u) << "never more than the storage holds";
}

TEST_F(ParticleSystemTest, ParticlesFlyUnderGravityAndChangeSizeAndColourOverLife) {
    ParticleSettings s;
    s.burst = 20;
    s.speedMin = s.speedMax = 2;
    s.spreadDegrees = 0;  // straight along the direction
    s.direction = {1, 0, 0};
    s.gravity = {0, -10, 0};
    s.lifetimeMin = s.lifetimeMax = 1;
    s.startSize = 0.2f, s.endSize = 1;
    s.colors[0] = {1, 0.5f, 0, 1};
    s.endTint = {1, 1, 1, 0};
    ParticleSystem* fx = System(s, {0, 3, 0});
    Step(Frames(0.5f));
    // After half a second at speed 2, x is 1, and gravity of -10 has brought the fall to -5. The
    // exact drop is 10 * 0.25 / 2 = 1.25; asking for more than 1 leaves room for the error of
    // fixed steps. Size is halfway from 0.2 to 1, so 0.6. The end tint multiplies the start
    // colour: green stays 0.5 and alpha halves.
    for (const Particle& p : fx->Particles()) {
        EXPECT_NEAR(p.position.x, 1, 1e-3f);
        EXPECT_NEAR(p.velocity.y, -5, 1e-3f);
        EXPECT_LT(p.position.y, 3 - 1);  // fell about g t² / 2
        EXPECT_NEAR(fx->SizeOf(p), 0.6f, 1e-3f);
        EXPECT_NEAR(fx->ColorOf(p).a, 0.5f, 1e-3f);
        EXPECT_NEAR(fx->ColorOf(p).g, 0.5f, 1e-6f);
    }
}

// The particles of a preset spawned at a point, after a second.
std::vector<glm::vec3> Positions(unsigned long long seed) {
    World world(WorldDef{seed});
    Node* n = Node::Create("Confetti");
    auto* fx = n->AddComponent<ParticleSystem>();
    fx->settings = ParticlePresets::Confetti();
    fx->Play();
    // The count is read before stepping, so a whole second of emitting and flight must leave the
    // game's random stream where it was.
    const std::uint64_t draws = world.random.Draws();
    for (int i = 0; i < 60; ++i) world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.random.Draws(), draws) << "effects never take the game's numbers";
    std::vector<glm::vec3> out;
    // The positions are copied out because the world and its particles end with this function.
    for (const Particle& p : fx->Particles()) out.push_back(p.position);
    return out;
}

TEST(ParticleSeed, TheSameSeedGivesTheSameParticlesAndAnotherSeedOthers) {
    const std::vector<glm::vec3> a = Positions(7);
    EXPECT_FALSE(a.empty());
    // Positions are compared exactly, without tolerance: the same seed has to repeat the same
    // arithmetic.
    EXPECT_EQ(a, Positions(7));
    EXPECT_NE(a, Positions(8));
}

TEST_F(ParticleSystemTest, TwoSystemsAndTwoPassesOfOneDiffer) {
    ParticleSettings s = ParticlePresets::UnlockBurst();
    ParticleSystem* first = System(s);
    ParticleSystem* second = System(s);
    // Taken by value, since playing the first system again refills its particles. Both systems
    // share their settings and the world, so only their random numbers can tell them apart.
    const glm::vec3 v = first->Particles()[0].velocity;
    EXPECT_NE(v, second->Particles()[0].velocity);
    first->Play();
    EXPECT_NE(v, first->Particles()[0].velocity);
}

TEST_F(ParticleSystemTest, EveryPresetPlaysFromItsPoolDrawsWithItsBlendAndFreesItself) {
    struct Case {
        const char* pool;
        ParticleSettings settings;
    };
    for (const Case& c : {Case{"smoke", ParticlePresets::Smoke()}, Case{"unlock", ParticlePresets::UnlockBurst()},
                          Case{"confetti", ParticlePresets::Confetti()}, Case{"sparkle", ParticlePresets::CollectSparkle()},
                          Case{"impact", ParticlePresets::ImpactSparks()}}) {
        SCOPED_TRACE(c.pool);
        // The pool holds a single instance, so the free count shows directly whether the effect is
        // out or back, and a second Spawn can only return the same node.
        world.spawnPools.CreatePool(c.pool, ParticlePresets::EffectPrefab(c.pool, c.settings), 1);
        EXPECT_EQ(world.spawnPools.CountFree(c.pool), 1);
        Node* fx = world.spawnPools.Spawn(c.pool);
        EXPECT_EQ(world.spawnPools.CountFree(c.pool), 0);
        Step(2);
        EffectDrawList list;
        list.Build(world);
        ASSERT_FALSE(list.Quads().empty());
        const bool additive = c.settings.blend == ParticleBlend::Additive;
        // FirstAdditive is the index where the additive quads begin: 0 when all are additive, the
        // size of the list when none is.
        EXPECT_EQ(list.FirstAdditive(), additive ? 0u : list.Quads().size());
        Step(Frames(4));
        EXPECT_FALSE(fx->ActiveSelf()) << "done within four seconds, back in the pool";
        EXPECT_EQ(world.spawnPools.CountFree(c.pool), 1);
        EXPECT_EQ(world.spawnPools.Spawn(c.pool), fx) << "the same instance serves again";
        Step();
        EXPECT_FALSE(fx->GetComponent<ParticleSystem>()->Particles().empty()) << "and plays again";
        // Taken back by hand while its particles still live, the effect must vanish from the next
        // list. That also clears the world for the next preset, whose check of the blend counts on
        // its own quads alone.
        world.spawnPools.Despawn(c.pool, fx);
        list.Build(world);
        EXPECT_TRUE(list.Quads().empty());
    }
}

TEST_F(ParticleSystemTest, AnEffectPlacedAfterItIsTakenFromItsPoolEmitsWhereItWasPlaced) {
    world.spawnPools.CreatePool("sparkle", ParticlePresets::EffectPrefab("sparkle", ParticlePresets::CollectSparkle()), 1);
    // The second round gets the node used in the first, so a particle emitted before the new
    // placement would show up at the old point.
    for (const glm::vec3 at : {glm::vec3(4, 0, 2), glm::vec3(-3, 1, 0)}) {
        Node* fx = world.spawnPools.Spawn("sparkle");
        fx->SetPosition(at);  // as the board does: take, then place
        Step();
        const auto particles = fx->GetComponent<ParticleSystem>()->Particles();
        ASSERT_FALSE(particles.empty());
        for (const Particle& p : particles) EXPECT_LT(glm::distance(p.position, at), 0.01f);
        Step(Frames(1));
        // The effect has to be back in its pool of one before the next round can take it again.
        ASSERT_FALSE(fx->ActiveSelf());
    }
}

TEST_F(ParticleSystemTest, SmokeLoopsUntilStoppedThenFades) {
    ParticleSettings s = ParticlePresets::Smoke();
    s.loop = true;
    ParticleSystem* fx = System(s);
    // Five seconds is longer than the four in which the preset without looping is done, so it is
    // the loop that keeps it emitting.
    Step(Frames(5));
    EXPECT_TRUE(fx->IsEmitting());
    EXPECT_GT(fx->Particles().size(), 10u);
    // Stop ends the emission only; the particles in flight live out their time, which the two
    // seconds cover.
    fx->Stop();
    Step(Frames(2));
    EXPECT_FALSE(fx->IsAlive());
}

}  // namespace
