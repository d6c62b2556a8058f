// A state machine over named states: each state plays a clip of the ClipPlayer on the same node (when
// there is one) and leaves by transitions on triggers, bool and float parameters and exit times.
// Parameters and states are declared while building; setting them by name in play allocates nothing.
// Game time unless `useRealTime`; entering a state hands that clock and the speeds to the player.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace Engine {

class ClipPlayer;

enum class AnimatorParameterType : unsigned char { Trigger, Bool, Float };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    float value = 0;  // a set trigger or a true bool is 1
};

enum class ConditionMode : unsigned char {
    If,       // a trigger is set or a bool is true (a trigger is used up when its transition is taken)
    IfNot,    // a bool is false
    Greater,  // a float is above the threshold
    Less,     // a float is below the threshold
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    std::string clip;     // the ClipPlayer clip it plays; empty plays nothing
    float length = 1;     // seconds of one pass when no clip gives it
    bool loop = true;     // when no clip tells
    float speed = 1;
};

struct AnimatorTransition {
    int from = -1;        // state index; -1: from any state (checked first)
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;   // normalised time of `from` at which it may be taken
};

class Animator : public Behaviour {
public:
    bool useRealTime = false;
    float speed = 1;

    // Building. The first state added is the default one.
    int AddState(AnimatorState state);
    void AddParameter(std::string name, AnimatorParameterType type, float value = 0);
    // A transition between states by name; unknown names log an error and add nothing.
    AnimatorTransition* AddTransition(std::string_view from, std::string_view to);
    AnimatorTransition* AddTransitionFromAny(std::string_view to);

    // Play. An unknown parameter or a parameter of the wrong type logs an error and changes nothing.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    // Enters `state` at once from its start (the clip too); an unknown name logs an error.
    void Play(std::string_view state);

    // The state being played ("" before any state exists) and its time in passes (1 is one pass).
    std::string_view CurrentStateName() const;
    bool IsInState(std::string_view state) const { return CurrentStateName() == state; }
    float NormalizedTime() const;
    // Advances by `seconds` and takes at most one transition; Update calls it with the frame's delta.
    void Advance(float seconds);

protected:
    void Update() override;

private:
    AnimatorParameter* Find(std::string_view name, AnimatorParameterType type);
    const AnimatorParameter* Find(std::string_view name, AnimatorParameterType type) const;
    int StateIndex(std::string_view name) const;
    float StateLength(int state) const;
    bool StateLoops(int state) const;
    bool UsesTrigger(const AnimatorTransition& transition) const;
    bool CanTake(const AnimatorTransition& transition) const;
    void Take(const AnimatorTransition& transition);
    void Enter(int state);
    ClipPlayer* Player() const;

    std::vector<AnimatorState> states;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorTransition> transitions;
    int current = -1;
    float stateTime = 0;  // seconds in the current state
    bool clipPending = false;
};

}  // namespace Engine
