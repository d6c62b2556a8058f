// Callbacks told the new value of a widget (a slider's value, a toggle's state, a scroll position):
// a UiCallbackList whose callbacks read the value being reported, so it keeps that list's rules for
// callbacks added or removed during a run, and invoking allocates nothing. It lives inside its widget
// (the callbacks refer to it) and is never copied.
#pragma once

#include <functional>

#include "platform/ui/UiCallbackList.h"

namespace Engine {

template <class T>
class UiValueEvent {
public:
    UiValueEvent() = default;
    UiValueEvent(const UiValueEvent&) = delete;
    UiValueEvent& operator=(const UiValueEvent&) = delete;

    void AddListener(std::function<void(T)> callback) {
        if (callback) calls.AddListener([this, callback = std::move(callback)] { callback(reported); });
    }
    void RemoveAllListeners() { calls.RemoveAllListeners(); }
    int ListenerCount() const { return calls.ListenerCount(); }

    void Invoke(T value) {
        // A callback may report another value; the rest of this run still hears this one.
        const T outer = reported;
        reported = value;
        calls.Invoke();
        reported = outer;
    }

private:
    UiCallbackList calls;
    T reported{};
};

}  // namespace Engine
