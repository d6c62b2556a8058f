// The countdown steps of TimeCoolDownBase.
#include "framework/utils/TimeCoolDownBase.h"

#include <utility>

#include "framework/utils/Helper.h"
#include "platform/scene/Node.h"

namespace Corvan::Framework {

void TimeCoolDownBase::Run(int seconds, std::function<void()> completion) {
    curTime = seconds;
    onComplete = std::move(completion);
    StopCoroutine(check);
    check = {};
    if (seconds >= 0) {
        UpdateUI_Time(seconds);
        StartCountdown();
        StartTime();
    } else {
        StopTime();
        Complete();
    }
}

void TimeCoolDownBase::OnDisable() {
    StopCoroutine(check);
    check = {};
}

void TimeCoolDownBase::StartCountdown() {
    if (node() && node()->ActiveInHierarchy()) check = StartCoroutine(Countdown());
}

Engine::Task TimeCoolDownBase::Countdown() {
    while (true) {
        co_await Helper::Wait(1.0f);
        --curTime;
        UpdateUI_Time(curTime);
        if (curTime <= 0) {
            StopTime();
            Complete();
            co_return;
        }
    }
}

void TimeCoolDownBase::Complete() {
    // Taken out first: the completion may start a new Run with a completion of its own.
    if (auto completion = std::exchange(onComplete, nullptr)) completion();
}

}  // namespace Corvan::Framework
