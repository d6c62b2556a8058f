/*
 * Steps a state machine held in three lists: states, parameters, and transitions that refer to
 * states by index and to parameters by name. The setters only write a parameter's value; the state
 * changes later, when Advance adds the step to the state's time and tests the transitions, or at
 * once through Play. Both routes end in Enter, which resets the time and starts the state's clip
 * on the node's ClipPlayer. The state time is counted here, apart from the player's own; only the
 * clip's length and loop flag are read back. States must be added before the transitions that name
 * them.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/ClipPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace Engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return "trigger";
        case AnimatorParameterType::Bool: return "bool";
        case AnimatorParameterType::Float: return "float";
    }
    return "parameter";
}

}  // namespace

// States are only ever appended, so the returned index, which is also what transitions store,
// stays valid.
int Animator::AddState(AnimatorState state) {
    states.push_back(std::move(state));
    if (current < 0) {
        current = 0;
        clipPending = true;  // its clip starts with the first step, once the player has its clips
    }
    return static_cast<int>(states.size()) - 1;
}

// The type has to be looked up by name, because a condition does not tell a trigger from a bool:
// both are tested with ConditionMode::If.
bool Animator::UsesTrigger(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions)
        for (const AnimatorParameter& p : parameters)
            if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) return true;
    return false;
}

void Animator::AddParameter(std::string name, AnimatorParameterType type, float value) {
    parameters.push_back({std::move(name), type, value});
}

// The result points into the transitions vector, so its conditions must be filled in before the
// next transition is added, which may move them all. Callers must expect null for an unknown name.
AnimatorTransition* Animator::AddTransition(std::string_view from, std::string_view to) {
    const int a = StateIndex(from);
    const int b = StateIndex(to);
    if (a < 0 || b < 0) {
        Log::Error("Animator on {}: no state \"{}\" for a transition", node()->name, a < 0 ? from : to);
        return nullptr;
    }
    // It starts with no conditions and no exit time, and CanTake refuses such a transition until
    // the caller gives it one or the other.
    return &transitions.emplace_back(AnimatorTransition{a, b, {}, false, 1});
}

AnimatorTransition* Animator::AddTransitionFromAny(std::string_view to) {
    const int b = StateIndex(to);
    if (b < 0) {
        Log::Error("Animator on {}: no state \"{}\" for a transition", node()->name, to);
        return nullptr;
    }
    return &transitions.emplace_back(AnimatorTransition{-1, b, {}, false, 1});
}

AnimatorParameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    return const_cast<AnimatorParameter*>(std::as_const(*this).Find(name, type));
}

// The first parameter with the name settles the search, even when its type is wrong, so two
// parameters of different types cannot share a name and both be reached.
const AnimatorParameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    for (const AnimatorParameter& p : parameters)
        if (p.name == name) {
            if (p.type == type) return &p;
            Log::Error("Animator on {}: \"{}\" is a {}, not a {}", node()->name, name, TypeName(p.type), TypeName(type));
            return nullptr;
        }
    Log::Error("Animator on {}: no {} \"{}\"", node()->name, TypeName(type), name);
    return nullptr;
}

void Animator::SetTrigger(std::string_view name) {
    if (AnimatorParameter* p = Find(name, AnimatorParameterType::Trigger)) p->value = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (AnimatorParameter* p = Find(name, AnimatorParameterType::Trigger)) p->value = 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (AnimatorParameter* p = Find(name, AnimatorParameterType::Bool)) p->value = value ? 1.0f : 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (AnimatorParameter* p = Find(name, AnimatorParameterType::Float)) p->value = value;
}

bool Animator::GetBool(std::string_view name) const {
    const AnimatorParameter* p = Find(name, AnimatorParameterType::Bool);
    return p && p->value != 0;
}

float Animator::GetFloat(std::string_view name) const {
    const AnimatorParameter* p = Find(name, AnimatorParameterType::Float);
    return p ? p->value : 0.0f;
}

int Animator::StateIndex(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::Play(std::string_view state) {
    const int index = StateIndex(state);
    if (index < 0) {
        Log::Error("Animator on {}: no state \"{}\"", node()->name, state);
        return;
    }
    Enter(index);
}

std::string_view Animator::CurrentStateName() const {
    // The view points into the state's own name, so it must not be kept across AddState, which may
    // move the states.
    return current < 0 ? std::string_view{} : std::string_view(states[static_cast<std::size_t>(current)].name);
}

ClipPlayer* Animator::Player() const { return node()->GetComponent<ClipPlayer>(); }

// A clip's length wins over the state's own only when it is above zero; a state with no clip, no
// player or an empty clip falls back to its own length.
float Animator::StateLength(int state) const {
    const AnimatorState& s = states[static_cast<std::size_t>(state)];
    if (const ClipPlayer* player = s.clip.empty() ? nullptr : Player())
        if (const AnimationClip* clip = player->FindClip(s.clip); clip && clip->Length() > 0) return clip->Length();
    return s.length;
}

bool Animator::StateLoops(int state) const {
    const AnimatorState& s = states[static_cast<std::size_t>(state)];
    if (const ClipPlayer* player = s.clip.empty() ? nullptr : Player())
        if (const AnimationClip* clip = player->FindClip(s.clip)) return clip->loop;
    return s.loop;
}

// Counts passes: with a length of 2, a state time of 3 gives 1.5 when looping and 1 when not. A
// length of zero counts as one finished pass, so an exit time of 1 is met at once instead of
// dividing by zero.
float Animator::NormalizedTime() const {
    if (current < 0) return 0;
    const float length = StateLength(current);
    const float passes = length > 0 ? stateTime / length : 1.0f;
    return StateLoops(current) || passes < 1 ? passes : 1.0f;
}

bool Animator::CanTake(const AnimatorTransition& t) const {
    if (t.from >= 0 && t.from != current) return false;
    // From any state into the one playing: only a trigger restarts it, else a held bool would every frame.
    if (t.from < 0 && t.to == current && !UsesTrigger(t)) return false;
    // Exit time is a minimum, not a moment: once it is reached, the transition stays open while
    // its conditions are still unmet.
    if (t.hasExitTime && NormalizedTime() < t.exitTime) return false;
    if (!t.hasExitTime && t.conditions.empty()) return false;  // would fire every frame
    for (const AnimatorCondition& c : t.conditions) {
        const AnimatorParameter* p = nullptr;
        for (const AnimatorParameter& q : parameters)
            if (q.name == c.parameter) p = &q;
        // A condition on an undeclared parameter blocks the transition without logging, as this
        // runs every step.
        if (!p) return false;
        switch (c.mode) {
            case ConditionMode::If: if (p->value == 0) return false; break;
            case ConditionMode::IfNot: if (p->value != 0) return false; break;
            // Both float tests are strict, so a value equal to the threshold passes neither
            // Greater nor Less.
            case ConditionMode::Greater: if (!(p->value > c.threshold)) return false; break;
            case ConditionMode::Less: if (!(p->value < c.threshold)) return false; break;
        }
    }
    return true;
}

// Triggers are used up here and not in CanTake, so one that was tested but led nowhere stays set
// for a later step. They are cleared before Enter, because the clip it starts may raise notices
// that set them anew.
void Animator::Take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions)
        for (AnimatorParameter& p : parameters)
            if (p.name == c.parameter && p.type == AnimatorParameterType::Trigger) p.value = 0;
    Enter(t.to);
}

// Also restarts the state when it is already the current one. A state without a clip leaves the
// player as it is.
void Animator::Enter(int state) {
    current = state;
    stateTime = 0;
    clipPending = false;
    const AnimatorState& s = states[static_cast<std::size_t>(state)];
    if (ClipPlayer* player = s.clip.empty() ? nullptr : Player()) {
        player->useRealTime = useRealTime;
        // The player gets the product once, on entry; a later change of speed reaches it with the
        // next state entered.
        player->speed = speed * s.speed;
        player->Play(s.clip);
    }
}

void Animator::Update() { Advance(useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::Advance(float seconds) {
    if (current < 0) return;
    // The default state enters here rather than in AddState, and before the time is added, since
    // Enter sets it to zero.
    if (clipPending) Enter(current);
    stateTime += seconds * speed * states[static_cast<std::size_t>(current)].speed;
    // The first pass looks at from-any transitions only, the second at those leaving a given
    // state; within a pass the order of adding decides. Returning after the first one taken keeps
    // a chain of open transitions from running through several states in one step.
    for (int pass = 0; pass < 2; ++pass)
        for (const AnimatorTransition& t : transitions)
            if ((pass == 0) == (t.from < 0) && CanTake(t)) {
                Take(t);
                return;
            }
}

}  // namespace Engine
