// Runs the started coroutines of a world: resumes each when its wait is met, stops those of
// deactivated or destroyed owners. Records are recycled, so a frame does not allocate.
#pragma once

#include <deque>
#include <vector>

#include "platform/coroutine/Task.h"
#include "platform/core/Time.h"

namespace Engine {

class Behaviour;

class CoroutineScheduler {
public:
    CoroutineScheduler() = default;
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Runs `task` now up to its first wait. `owner` may be null for a sequence owned by the world.
    CoroutineHandle Start(Task task, Behaviour* owner, const TimeState& time);
    void Stop(CoroutineHandle handle);
    void StopAll(const Behaviour* owner);
    bool IsRunning(CoroutineHandle handle) const;
    int RunningCount() const { return static_cast<int>(order.size()) - tombstones; }

    // The frame-loop phase after Update: every coroutine whose wait is met, in start order.
    void ResumeFrame(const TimeState& time);
    // The end-of-frame phase: coroutines that wait for EndOfFrame.
    void ResumeEndOfFrame(const TimeState& time);
    void Clear();

    // The coroutine being resumed now parks its leaf on `wait`.
    void Suspend(std::coroutine_handle<> leaf, const WaitCondition& wait);

private:
    struct Record {
        Task::Handle root;
        std::coroutine_handle<> leaf;
        WaitCondition wait;
        double wakeTime = 0;
        int suspendFrame = 0;
        Behaviour* owner = nullptr;
        std::uint32_t generation = 1;
        bool live = false;
        bool resuming = false;
        bool stopRequested = false;
    };

    bool Ready(const Record& r, const TimeState& time, bool endOfFrame) const;
    // One pass over the coroutines in start order, resuming those whose wait is met in this phase.
    void ResumeReady(const TimeState& time, bool endOfFrame);
    void Resume(std::uint32_t index);
    void Finish(std::uint32_t index);
    void Compact();

    std::deque<Record> records;          // stable addresses; slots are reused
    std::vector<std::uint32_t> freeSlots;
    std::vector<std::uint32_t> order;    // live records in start order; UINT32_MAX marks a tombstone
    int tombstones = 0;
    Record* current = nullptr;
    const TimeState* clock = nullptr;
};

}  // namespace Engine
