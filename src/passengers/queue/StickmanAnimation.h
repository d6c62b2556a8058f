// Drives a passenger's animation state machine: locomotion with a speed, sitting, and the angry clip.
#pragma once

#include <string_view>

#include "platform/scene/Behaviour.h"

class StickmanAnimation : public Engine::Behaviour {
public:
    static constexpr std::string_view locomotionAni = "Locomotion";
    static constexpr std::string_view angryAni = "Angry";

    std::string_view currentAnimation;     // the last trigger remembered by this driver
    std::string_view lastTrigger;          // the state machine's trigger set last
    float speed = 0.0f;                    // the state machine's "Speed": 0 idle, 0.8 in line, 1 running

    // Sets the trigger "Locomotion" unless it is the current animation; always sets "Speed".
    void UpdateLocomotion(float speed);
    void Idle() { UpdateLocomotion(0.0f); }
    void Run() { UpdateLocomotion(1.0f); }
    void ChangeRunState() { UpdateLocomotion(1.0f); }
    void Sit();
    void Angry();

protected:
    void OnEnable() override;
};
