// Animation in steady play allocates nothing per frame: passengers' state machines driven by triggers and
// floats, looping clips with events, looping smoke, pooled bursts spawned again and again, glowing
// highlights, and the effects' draw list, once everything ran once.
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "platform/AllocationCount.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/EffectDrawList.h"
#include "platform/animation/Highlight.h"
#include "platform/animation/ParticlePresets.h"
#include "platform/animation/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Node.h"

namespace {

using namespace Engine;

// Runs a crowded scene through a warm-up and then counts the allocations of 240 further frames,
// which must be none. The scene has eight animated figures with clips and glows, a looping smoke
// emitter and a pool of bursts. The same frame function serves both phases, so the measured frames
// repeat work already done once.
class SteadyAnimation : public AnimationFixture {};

TEST_F(SteadyAnimation, AFrameOfAnimatorsClipsParticlesAndHighlightsAllocatesNothingOnceWarm) {
    std::vector<Animator*> animators;
    // The players' callbacks hold a reference to this counter, so it sums the "step" events of all
    // eight figures.
    int events = 0;
    for (int i = 0; i < 8; ++i) {
        Node* n = Node::Create("Stickman");
        Node::Create("Arm", Node::Create("Body", n))->AddComponent<MeshRenderer>();
        auto* player = n->AddComponent<ClipPlayer>();
        // The last keys repeat the first, so the loop closes without a jump.
        player->AddClip({"walk", true, 0.5f, {Track("Body/Arm", TrackProperty::Rotation, {{0, {-30, 0, 0, 0}}, {0.25f, {30, 0, 0, 0}, Ease::InOutSine}, {0.5f, {-30, 0, 0, 0}}}),
                                               Track("Body/Arm", TrackProperty::Color, {{0, glm::vec4(1)}, {0.5f, {1, 0, 0, 1}}})},
                         {{0.25f, "step"}}});
        player->AddClip({"sit", false, 0.3f, {Track("Body", TrackProperty::Scale, {{0, glm::vec4(1)}, {0.3f, {1, 0.8f, 1, 0}}})}, {}});
        player->onEvent = [&events](std::string_view, std::string_view) { ++events; };
        auto* a = n->AddComponent<Animator>();
        a->AddState({"Walk", "walk", 1, true, 1});
        a->AddState({"Sit", "sit", 1, false, 1});
        a->AddParameter("Sit", AnimatorParameterType::Trigger);
        a->AddParameter("Locomotion", AnimatorParameterType::Trigger);
        a->AddParameter("Speed", AnimatorParameterType::Float);
        a->AddTransitionFromAny("Sit")->conditions = {{"Sit", ConditionMode::If}};
        a->AddTransitionFromAny("Walk")->conditions = {{"Locomotion", ConditionMode::If}, {"Speed", ConditionMode::Greater, 0.5f}};
        n->AddComponent<Highlight>()->SetGlow(true);
        animators.push_back(a);
    }
    ParticleSettings smoke = ParticlePresets::Smoke();
    smoke.loop = true;
    Node::Create("Exhaust")->AddComponent<ParticleSystem>()->settings = smoke;
    world.spawnPools.CreatePool("unlock", ParticlePresets::EffectPrefab("unlock", ParticlePresets::UnlockBurst()), 2);

    EffectDrawList drawList;
    // One frame sets triggers on one of the eight machines in turn, steps the world and rebuilds
    // the draw list. The state queries at its end are there so that their allocations would be
    // counted too.
    auto frame = [&](int i) {
        Animator* a = animators[static_cast<std::size_t>(i % 8)];
        if (i % 10 == 0) a->SetTrigger("Sit");
        if (i % 10 == 5) {
            a->SetFloat("Speed", 0.8f);
            a->SetTrigger("Locomotion");
        }
        if (i % 40 == 0) world.spawnPools.Spawn("unlock");
        Step();
        // The list lives outside the frame, so storage it gained in the warm-up can be used again.
        drawList.Build(world);
        (void)a->CurrentStateName();
        (void)a->NormalizedTime();
    };
    // The warm-up reaches each branch of the frame several times, with bursts spawned at frames 0,
    // 40 and 80.
    for (int i = 0; i < 120; ++i) frame(i);

    // The window starts counting here; made any earlier, it would include the set-up and the
    // warm-up.
    const PlatformTests::AllocationWindow window;
    const int warmEvents = events;
    for (int i = 0; i < 240; ++i) frame(i);
    EXPECT_EQ(window.Calls(), 0u);
    // Guards against an empty pass: a scene that had stopped moving would allocate nothing as
    // well.
    EXPECT_GT(events, warmEvents) << "the clips ran";
    EXPECT_FALSE(drawList.Quads().empty());
    // One highlight for each figure; the smoke and the bursts add none.
    EXPECT_EQ(drawList.Highlights().size(), 8u);
}

}  // namespace
