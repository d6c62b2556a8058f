#include "passengers/queue/StickmanMotions.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "passengers/queue/StickmanFigure.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/scene/Node.h"

namespace StickmanMotions {
namespace {

using Engine::AnimationClip;
using Engine::AnimationTrack;
using Engine::Ease;
using Engine::TrackProperty;

constexpr float tau = 2.0f * std::numbers::pi_v<float>;

// Every clip poses every joint, so a clip never inherits a limb left swung by the one before.
// Swings are degrees, forward positive; `bob` is metres of the hips above standing.
struct Pose {
    float bob = 0;
    float lean = 0;      // the torso forward
    float sway = 0;      // the torso towards the figure's left
    float legLeft = 0;
    float legRight = 0;
    float armLeft = 0;
    float armRight = 0;
    float spread = 6;    // both arms out from the sides
    float nod = 0;       // the head down
};

struct PoseKey {
    float time = 0;
    Pose pose;
};

constexpr Pose rest{};

AnimationClip Clip(std::string_view name, bool loop, const std::vector<PoseKey>& keys, Ease ease) {
    AnimationClip clip;
    clip.name = std::string(name);
    clip.loop = loop;
    clip.length = keys.back().time;
    // Limbs hang down their joint's -y: turning about +x by a positive angle swings them back.
    const auto track = [&](std::string_view path, TrackProperty property, auto value) {
        AnimationTrack& t = clip.tracks.emplace_back(AnimationTrack{std::string(path), property, {}});
        for (const PoseKey& key : keys) t.keys.push_back({key.time, value(key.pose), ease});
    };
    track(StickmanFigure::HipsPath, TrackProperty::Position,
          [](const Pose& p) { return glm::vec4(0.0f, StickmanFigure::HipHeight + p.bob, 0.0f, 0.0f); });
    track(StickmanFigure::TorsoPath, TrackProperty::Rotation, [](const Pose& p) { return glm::vec4(p.lean, 0, p.sway, 0); });
    track(StickmanFigure::HeadPath, TrackProperty::Rotation, [](const Pose& p) { return glm::vec4(p.nod, 0, 0, 0); });
    track(StickmanFigure::LegLeftPath, TrackProperty::Rotation, [](const Pose& p) { return glm::vec4(-p.legLeft, 0, 0, 0); });
    track(StickmanFigure::LegRightPath, TrackProperty::Rotation, [](const Pose& p) { return glm::vec4(-p.legRight, 0, 0, 0); });
    track(StickmanFigure::ArmLeftPath, TrackProperty::Rotation,
          [](const Pose& p) { return glm::vec4(-p.armLeft, 0, p.spread, 0); });
    track(StickmanFigure::ArmRightPath, TrackProperty::Rotation,
          [](const Pose& p) { return glm::vec4(-p.armRight, 0, -p.spread, 0); });
    return clip;
}

// Breathing twice per slow sway, started `phase` of the way into the loop.
AnimationClip Idle(float phase) {
    constexpr float length = 3.2f;
    constexpr int samples = 16;
    std::vector<PoseKey> keys;
    for (int i = 0; i <= samples; ++i) {
        const float u = tau * (static_cast<float>(i) / samples + phase);
        Pose p;
        p.bob = 0.006f * std::sin(2.0f * u);
        p.sway = 2.5f * std::sin(u);
        p.spread = rest.spread + 1.5f * std::sin(2.0f * u);
        p.armLeft = 3.0f * std::sin(u + 1.0f);
        p.armRight = -p.armLeft;
        p.nod = 3.0f * std::sin(u + 2.0f);
        keys.push_back({length * static_cast<float>(i) / samples, p});
    }
    return Clip(IdleState, true, keys, Ease::Linear);
}

// One stride of each leg: a leg forward with the opposite arm, the body dipping as the legs part. It starts
// with the legs together at standing height, so setting off from standing does not snap.
struct Gait {
    float length;  // seconds per two steps
    float leg;     // swing of each leg, degrees
    float arm;     // swing of each arm, degrees
    float bob;     // metres the hips dip while the feet are apart
    float lean;
    float spread;
};

AnimationClip Stride(std::string_view name, Gait g) {
    const Pose left{-g.bob, g.lean, 0, g.leg, -g.leg, -g.arm, g.arm, g.spread, 0};
    const Pose passing{0, g.lean, 0, 0, 0, 0, 0, g.spread, 0};
    const Pose right{-g.bob, g.lean, 0, -g.leg, g.leg, g.arm, -g.arm, g.spread, 0};
    const float q = g.length / 4.0f;
    return Clip(name, true, {{0, passing}, {q, left}, {2 * q, passing}, {3 * q, right}, {g.length, passing}}, Ease::InOutSine);
}

// Seated: legs out in front, hands in the lap, a little lower.
AnimationClip Sit() {
    const Pose seated{-0.1f, -4.0f, 0, 85.0f, 85.0f, 35.0f, 35.0f, 4.0f, 0};
    return Clip(SitState, false, {{0, rest}, {0.2f, seated}}, Ease::OutQuad);
}

// Fists up and three stamps, then standing again.
AnimationClip Angry() {
    constexpr float beat = 0.08f;
    std::vector<PoseKey> keys{{0, rest}};
    for (int i = 0; i < 6; ++i) {
        const bool lifted = i % 2 == 0;
        const bool left = (i / 2) % 2 == 0;
        Pose p{lifted ? 0.03f : -0.015f, -6.0f, 0, 0, 0, lifted ? 150.0f : 165.0f, lifted ? 150.0f : 165.0f, 22.0f, -10.0f};
        (left ? p.legLeft : p.legRight) = lifted ? 30.0f : 0.0f;
        keys.push_back({beat * static_cast<float>(i + 1), p});
    }
    keys.push_back({beat * 8.0f, rest});
    return Clip(AngryState, false, keys, Ease::InOutQuad);
}

// The speed bands of the moving states: below walking pace stands, from running pace runs.
constexpr float walkFrom = 0.05f;
constexpr float runFrom = 0.9f;
constexpr std::string_view locomotion[] = {IdleState, WalkState, RunState};

void AddBand(Engine::AnimatorTransition& t, std::string_view state) {
    using Engine::ConditionMode;
    const std::string speed(SpeedParameter);
    if (state != IdleState) t.conditions.push_back({speed, ConditionMode::Greater, state == RunState ? runFrom : walkFrom});
    if (state != RunState) t.conditions.push_back({speed, ConditionMode::Less, state == IdleState ? walkFrom : runFrom});
}

}  // namespace

Engine::Animator* Add(Engine::Node* figureRoot, float idlePhase) {
    auto* player = figureRoot->AddComponent<Engine::ClipPlayer>();
    player->AddClip(Idle(idlePhase));
    // The line shuffles at 10 m/s and a passenger dashes to its bus at 20: quick steps sell the hurry.
    player->AddClip(Stride(WalkState, {0.4f, 25.0f, 20.0f, 0.03f, 4.0f, 6.0f}));
    player->AddClip(Stride(RunState, {0.28f, 42.0f, 50.0f, 0.06f, 12.0f, 10.0f}));
    player->AddClip(Sit());
    player->AddClip(Angry());

    auto* animator = figureRoot->AddComponent<Engine::Animator>();
    for (const AnimationClip& clip : player->clips) animator->AddState({clip.name, clip.name});
    // The driver sets "Locomotion" when it turns back to moving; the speed bands pick the state.
    animator->AddParameter(std::string(LocomotionTrigger), Engine::AnimatorParameterType::Trigger);
    animator->AddParameter(std::string(SitTrigger), Engine::AnimatorParameterType::Trigger);
    animator->AddParameter(std::string(AngryTrigger), Engine::AnimatorParameterType::Trigger);
    animator->AddParameter(std::string(SpeedParameter), Engine::AnimatorParameterType::Float);

    if (Engine::AnimatorTransition* t = animator->AddTransitionFromAny(SitState))
        t->conditions.push_back({std::string(SitTrigger), Engine::ConditionMode::If});
    for (const std::string_view from : locomotion) {
        if (Engine::AnimatorTransition* t = animator->AddTransition(from, AngryState))
            t->conditions.push_back({std::string(AngryTrigger), Engine::ConditionMode::If});
        for (const std::string_view to : locomotion)
            if (from != to)
                if (Engine::AnimatorTransition* t = animator->AddTransition(from, to)) AddBand(*t, to);
    }
    // Angry plays to its end, then moves on at whatever speed the driver gave meanwhile; one sent off
    // to a bus runs at once rather than stamp its way there.
    for (const std::string_view to : locomotion)
        if (Engine::AnimatorTransition* t = animator->AddTransition(AngryState, to)) {
            t->hasExitTime = to != RunState;
            t->exitTime = 1.0f;
            AddBand(*t, to);
        }
    return animator;
}

}  // namespace StickmanMotions
