// A once-per-second countdown that screens derive from to show a remaining time.
#pragma once

#include <functional>

#include "platform/coroutine/Task.h"
#include "platform/scene/Behaviour.h"

namespace Corvan::Framework {

class TimeCoolDownBase : public Engine::Behaviour {
public:
    // Shows `seconds` and counts down once per game second; `completion` runs once the count reaches 0
    // or below. A negative start stops at once and runs the completion without showing anything.
    // A running countdown is replaced.
    virtual void Run(int seconds, std::function<void()> completion);
    // Forgets the completion; the countdown goes on without it.
    virtual void Cancel() { onComplete = nullptr; }
    int GetCurrentTime() const { return curTime; }

protected:
    // A disabled countdown stops for good; a new Run is needed. Overrides call this first.
    void OnDisable() override;
    virtual void StartTime() {}
    virtual void StopTime() {}
    virtual void UpdateUI_Time(int seconds) { (void)seconds; }

    int curTime = 0;
    Engine::CoroutineHandle check;
    std::function<void()> onComplete;

private:
    Engine::Task Countdown();
    void StartCountdown();
    void Complete();
};

}  // namespace Corvan::Framework
