// Drives a passenger's animation state machine: locomotion with a speed, sitting, and the angry clip.
#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"

namespace Engine {
class Animator;
}

class StickmanAnimation : public Engine::Behaviour {
public:
    static constexpr std::string_view locomotionAni = "Locomotion";
    static constexpr std::string_view angryAni = "Angry";

    Engine::Animator* animator = nullptr;  // the figure's state machine; none: the calls only remember
    std::string_view currentAnimation;     // the last trigger remembered by this driver

    // Sets the trigger "Locomotion" unless it is the current animation; always sets "Speed"
    // (0 idle, 0.8 walking in line, 1 running to a bus).
    void UpdateLocomotion(float speed);
    void Idle() { UpdateLocomotion(0.0f); }
    void Run() { UpdateLocomotion(1.0f); }
    void ChangeRunState() { UpdateLocomotion(1.0f); }
    void Sit();
    void Angry();

protected:
    // A pooled passenger comes back standing at its full size, whatever it did in its last life.
    void OnEnable() override;
};
