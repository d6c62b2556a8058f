// A list of callbacks run in the order they were added. A callback may add or remove callbacks while
// the list runs: added ones run from the next Invoke, and removing all stops the run after the current one.
#pragma once

#include <functional>
#include <vector>

namespace Engine {

class UiCallbackList {
public:
    void AddListener(std::function<void()> callback);
    void RemoveAllListeners();
    void Invoke();
    int ListenerCount() const { return static_cast<int>(listeners.size() + pending.size()); }

private:
    std::vector<std::function<void()>> listeners;
    std::vector<std::function<void()>> pending;  // added during a run
    int running = 0;
    bool cleared = false;  // RemoveAllListeners during a run
};

}  // namespace Engine
