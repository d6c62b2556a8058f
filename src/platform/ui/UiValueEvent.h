// Callbacks told the new value of a widget (a slider's value, a toggle's state, a scroll position),
// run in the order they were added. A callback may add or remove callbacks: the run goes over the list
// as it stood when the value changed.
#pragma once

#include <functional>
#include <vector>

namespace Engine {

template <class T>
class UiValueEvent {
public:
    void AddListener(std::function<void(T)> callback) { listeners.push_back(std::move(callback)); }
    void RemoveAllListeners() { listeners.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners.size()); }

    void Invoke(T value) {
        if (listeners.empty()) return;
        const std::vector<std::function<void(T)>> run = listeners;
        for (const auto& callback : run) callback(value);
    }

private:
    std::vector<std::function<void(T)>> listeners;
};

}  // namespace Engine
