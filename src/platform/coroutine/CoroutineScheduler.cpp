/*
 * Keeps started coroutines in reusable records and resumes each when the wait it parked on is met.
 * Start runs a task at once; a primitive wait comes back through Suspend, which stores the
 * suspended frame and its condition in the record being resumed, and later passes over the start
 * order test that condition. Ended records leave a tombstone in that order until it is compacted,
 * so positions stay valid while coroutines start and stop each other.
 */
#include "platform/coroutine/CoroutineScheduler.h"

#include <algorithm>
#include <limits>

#include "platform/core/Log.h"
#include "platform/scene/Behaviour.h"

namespace Engine {
namespace {
constexpr std::uint32_t kTombstone = std::numeric_limits<std::uint32_t>::max();
// Accumulated frame times carry rounding error; a wait of 0.5 s must end on the 30th frame at 60 Hz.
constexpr double kTimeSlack = 1e-6;
}  // namespace

CoroutineScheduler::~CoroutineScheduler() { Clear(); }

CoroutineHandle CoroutineScheduler::Start(Task task, Behaviour* owner, const TimeState& time) {
    Task::Handle root = task.Release();
    if (!root) return {};
    std::uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(records.size());
        records.emplace_back();
    }
    Record& r = records[index];
    r.root = root;
    r.leaf = root;
    r.owner = owner;
    r.live = true;
    r.stopRequested = false;
    order.push_back(index);
    // Taken before Resume: a task that ends in its first run bumps the generation, so this handle
    // then reads as not running.
    const CoroutineHandle handle{index, r.generation};
    clock = &time;
    Resume(index);
    return handle;
}

void CoroutineScheduler::Suspend(std::coroutine_handle<> leaf, const WaitCondition& wait) {
    if (!current) {
        Log::Error("A coroutine waited outside the frame loop; start it with StartCoroutine");
        return;
    }
    // The leaf may belong to an awaited child task; its parents go on through their continuations.
    current->leaf = leaf;
    current->wait = wait;
    current->suspendFrame = clock->frameCount;
    // The deadline is fixed here: 0.5 s waited for at game time 2.0 wakes at 2.5.
    if (wait.kind == WaitCondition::Kind::GameSeconds) current->wakeTime = clock->time + wait.seconds;
    if (wait.kind == WaitCondition::Kind::RealSeconds) current->wakeTime = clock->unscaledTime + wait.seconds;
}

bool CoroutineScheduler::Ready(const Record& r, const TimeState& time, bool endOfFrame) const {
    if (!r.live || r.resuming || !r.leaf) return false;
    if (endOfFrame) return r.wait.kind == WaitCondition::Kind::EndOfFrame;
    // A wait begun in frame 7 is first tested in frame 8, so even 0 s lasts one frame.
    // End-of-frame waits return above and can be met in the frame that began them.
    if (time.frameCount <= r.suspendFrame) return false;
    switch (r.wait.kind) {
        case WaitCondition::Kind::NextFrame: return true;
        case WaitCondition::Kind::EndOfFrame: return false;
        case WaitCondition::Kind::GameSeconds: return time.time + kTimeSlack >= r.wakeTime;
        case WaitCondition::Kind::RealSeconds: return time.unscaledTime + kTimeSlack >= r.wakeTime;
        case WaitCondition::Kind::Until: return r.wait.test(r.wait.context);
    }
    return false;
}

void CoroutineScheduler::Resume(std::uint32_t index) {
    Record& r = records[index];
    // Saved because a coroutine may start another from its body, which nests a Resume inside this
    // one.
    Record* outer = current;
    current = &r;
    r.resuming = true;
    // Emptied before resuming, so a leaf found afterwards was set by a new Suspend; with none, the
    // record is finished.
    auto leaf = std::exchange(r.leaf, {});
    leaf.resume();
    r.resuming = false;
    current = outer;
    if (r.root.done() || r.stopRequested || !r.leaf) Finish(index);
}

void CoroutineScheduler::Finish(std::uint32_t index) {
    Record& r = records[index];
    if (r.root.done() && r.root.promise().error) {
        try {
            std::rethrow_exception(r.root.promise().error);
        } catch (const std::exception& e) {
            Log::Error("A coroutine ended with an error: {}", e.what());
        } catch (...) {
            Log::Error("A coroutine ended with an unknown error");
        }
    }
    // The record is released before the frame is destroyed, since destructors in that frame may
    // call back in and even reuse this slot.
    Task::Handle root = std::exchange(r.root, {});
    r.leaf = {};
    r.live = false;
    r.owner = nullptr;
    // Old handles stop matching here; 0 is skipped on wraparound because IsRunning reads it as no
    // coroutine.
    if (++r.generation == 0) r.generation = 1;
    auto it = std::find(order.begin(), order.end(), index);
    if (it != order.end()) {
        *it = kTombstone;
        ++tombstones;
    }
    freeSlots.push_back(index);
    // Destroying the root frame destroys the awaited child sequences it holds.
    root.destroy();
}

void CoroutineScheduler::Stop(CoroutineHandle handle) {
    if (!IsRunning(handle)) return;
    Record& r = records[handle.index];
    if (r.resuming) {
        r.stopRequested = true;  // it is on the stack: end it once it returns to the scheduler
        return;
    }
    Finish(handle.index);
}

void CoroutineScheduler::StopAll(const Behaviour* owner) {
    // By position: stopping may start or stop other coroutines from their destructors.
    for (size_t i = 0; i < order.size(); ++i) {
        const std::uint32_t index = order[i];
        if (index == kTombstone) continue;
        Record& r = records[index];
        if (r.live && r.owner == owner) Stop({index, r.generation});
    }
}

bool CoroutineScheduler::IsRunning(CoroutineHandle handle) const {
    if (handle.generation == 0 || handle.index >= records.size()) return false;
    const Record& r = records[handle.index];
    return r.live && r.generation == handle.generation && !r.stopRequested;
}

void CoroutineScheduler::ResumeFrame(const TimeState& time) { ResumeReady(time, false); }

void CoroutineScheduler::ResumeEndOfFrame(const TimeState& time) { ResumeReady(time, true); }

void CoroutineScheduler::ResumeReady(const TimeState& time, bool endOfFrame) {
    clock = &time;
    // Those started during the pass already ran to their first wait: they are looked at from the next pass.
    const size_t count = order.size();
    for (size_t i = 0; i < count; ++i) {
        const std::uint32_t index = order[i];
        if (index != kTombstone && Ready(records[index], time, endOfFrame)) Resume(index);
    }
    Compact();
}

void CoroutineScheduler::Compact() {
    if (tombstones == 0) return;
    std::erase(order, kTombstone);
    tombstones = 0;
}

// Finishes records directly, without the deferral Stop has, so no coroutine may be on the stack
// when this runs.
void CoroutineScheduler::Clear() {
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] != kTombstone && records[order[i]].live) Finish(order[i]);
    Compact();
}

}  // namespace Engine
