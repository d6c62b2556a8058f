/*
 * Queues callbacks under one mutex and runs the due ones in order. PostAfter stamps each with a
 * due time counted from the last delivery and a running number. Deliver moves the due entries out,
 * then sorts and runs them.
 */
#include "platform/services/ServiceInbox.h"

#include <algorithm>

namespace Engine {

void ServiceInbox::PostAfter(double seconds, Answer answer) {
    std::lock_guard lock(mutex);
    waiting.push_back({lastDelivery + std::max(0.0, seconds), nextOrder++, std::move(answer)});
}

void ServiceInbox::Deliver(double now) {
    std::vector<Entry> due;
    {
        std::lock_guard lock(mutex);
        lastDelivery = now;
        auto notDue = std::stable_partition(waiting.begin(), waiting.end(), [now](const Entry& e) { return e.due <= now; });
        due.assign(std::make_move_iterator(waiting.begin()), std::make_move_iterator(notDue));
        waiting.erase(waiting.begin(), notDue);
    }
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // The lock is released by now, so an answer may call PostAfter without deadlocking on the
    // mutex.
    for (Entry& entry : due) entry.answer();
}

int ServiceInbox::Waiting() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(waiting.size());
}

void ServiceInbox::Clear() {
    // Declared outside the locked block, so the callbacks and what they captured are destroyed
    // after the mutex is released.
    std::vector<Entry> dropped;
    {
        std::lock_guard lock(mutex);
        dropped.swap(waiting);
    }
}

}  // namespace Engine
