// An event with an ordered listener list; a concrete event is an empty class derived from one shape.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "framework/events/Delegate.h"
#include "framework/events/IBaseEvent.h"

namespace Corvan::Framework {

template <class... Args>
class BaseEvent : public IBaseEvent {
public:
    using Handler = Delegate<void(Args...)>;

    // Appends; a handler added twice runs twice per dispatch.
    void AddListener(Handler handler) { _callback.push_back(handler); }

    // Removes the last occurrence of an equal handler; nothing when there is none.
    void RemoveListener(const Handler& handler) {
        auto last = std::find(_callback.rbegin(), _callback.rend(), handler);
        if (last != _callback.rend()) _callback.erase(std::next(last).base());
    }

    void RemoveAllListeners() override { _callback.clear(); }

    // Calls the listeners registered when the dispatch begins, in order. Changes made by a listener take
    // effect from the next dispatch. A listener's exception ends the dispatch and reaches the caller.
    void Dispatch(Detail::Param<Args>... args) {
        SnapshotScope scope(snapshots, _callback);
        for (std::size_t i = scope.begin; i < scope.end; ++i) {
            // A copy: a nested dispatch may grow `snapshots` and move its elements.
            const Handler handler = snapshots[i];
            handler(args...);
        }
    }

    std::vector<Handler> _callback;

private:
    // Snapshots of nested dispatches are stacked in one reused buffer, so steady-state dispatch never
    // allocates; each dispatch pops its own snapshot, also when a listener throws.
    struct SnapshotScope {
        SnapshotScope(std::vector<Handler>& stack, const std::vector<Handler>& listeners)
            : stack(stack), begin(stack.size()) {
            stack.insert(stack.end(), listeners.begin(), listeners.end());
            end = stack.size();
        }
        ~SnapshotScope() { stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(begin), stack.end()); }
        SnapshotScope(const SnapshotScope&) = delete;
        SnapshotScope& operator=(const SnapshotScope&) = delete;

        std::vector<Handler>& stack;
        std::size_t begin;
        std::size_t end;
    };

    std::vector<Handler> snapshots;
};

}  // namespace Corvan::Framework
