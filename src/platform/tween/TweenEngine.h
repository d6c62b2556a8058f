// The tween engine of a world: the storage, the per-frame step and the control of every tween
// (node, value, interval and sequence tweens, delayed calls). Game code uses the handles and free
// functions of platform/tween/Tween.h; this is the layer beneath them.
//
// Storage is recycled: records and their optional extras (callbacks, getter, curve) live in chunked
// pools with stable addresses, so starting and stepping tweens does not allocate once warm. A slot that
// is killed is reclaimed when no engine call is on the stack, and its generation moves on, so an old
// TweenId is inert.
//
// The frame step walks the order, a dense array in start order. A running tween is stepped from its
// entry's hot copy (see OrderEntry), also across its loop ends when it has no OnStepComplete; the rest
// (starting, callbacks, completion, sequences, playing backwards) takes the full step from the record.
// Every call that reads or changes a tween's record cools it first, so the record is then current.
#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "platform/tween/OrderEntry.h"
#include "platform/tween/SlotPool.h"
#include "platform/tween/TweenLoop.h"
#include "platform/tween/TweenRecord.h"

namespace Engine {

class Node;

class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // Creating. A new tween plays at once: its first step is the next tween phase (this frame's when it
    // is created before that phase). A null node or an empty setter gives the null id, with a warning.
    TweenId CreateNodeTween(TweenKind kind, Node* node, glm::vec4 to, float duration, std::uint8_t axis = kAllAxes,
                            RotateMode mode = RotateMode::Fast);
    TweenId CreateJump(TweenKind kind, Node* node, glm::vec3 end, float height, int jumps, float duration);
    // Starts from `from`, or from the getter's value at the start when a getter is given.
    TweenId CreateValueTween(ValueGetter getter, ValueSetter setter, glm::vec4 from, glm::vec4 to, float duration);
    TweenId CreateInterval(float duration);
    TweenId CreateSequence();

    // Settings. Timing settings of a tween inside a sequence are refused (its place is fixed).
    void SetEase(TweenId id, Ease ease, float overshoot, float period);
    void SetEase(TweenId id, const AnimationCurve& curve);
    void SetDelay(TweenId id, float seconds);
    void SetLoops(TweenId id, int loops, LoopType type);
    void SetRealTime(TweenId id, bool realTime);
    void SetAutoKill(TweenId id, bool autoKill);
    void SetTarget(TweenId id, const void* key);
    void SetCallback(TweenId id, TweenEvent event, TweenCallback callback);

    // Building a sequence that has not started. The child must be a fresh top-level tween; from then
    // on its sequence drives it. Times are seconds on the sequence's timeline.
    void Insert(TweenId sequence, float atTime, TweenId child);
    void Append(TweenId sequence, TweenId child);
    void Join(TweenId sequence, TweenId child);  // starts with the tween added last
    void InsertCallback(TweenId sequence, float atTime, TweenCallback callback);
    void AppendCallback(TweenId sequence, TweenCallback callback);
    void AppendInterval(TweenId sequence, float seconds);
    void PrependInterval(TweenId sequence, float seconds);

    // State. Active: not killed (a completed tween is killed unless auto-kill is off).
    bool IsActive(TweenId id) const;
    bool IsPlaying(TweenId id) const;
    bool IsComplete(TweenId id) const;
    // One loop, or all loops (infinite with endless loops); the delay is not counted.
    float Duration(TweenId id, bool includeLoops) const;

    // Control of top-level tweens (a tween inside a sequence follows its sequence).
    // Kill ends the tween (after completing it when `complete`; endless loops cannot complete).
    void Kill(TweenId id, bool complete);
    // Jumps to the end and sends OnComplete; with `withCallbacks` a sequence's passed callbacks run too.
    void Complete(TweenId id, bool withCallbacks);
    void Pause(TweenId id);
    void Play(TweenId id);
    // Back to the start values and the start of the delay, playing forwards.
    void Restart(TweenId id);
    void PlayBackwards(TweenId id);
    void PlayForward(TweenId id);

    // By target key (node tweens use their node). Returns how many were killed. O(top-level tweens).
    int Kill(const void* target, bool complete);
    int KillAll(bool complete);
    bool IsTweening(const void* target) const;
    int ActiveCount() const { return topLevelCount; }

    // Advances game-time tweens by `deltaTime` and real-time tweens by `unscaledDeltaTime`.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween without callbacks (world teardown).
    void Clear();

    // Tells engines apart, so a handle of another world's engine is inert.
    std::uint32_t Serial() const { return serial; }

private:
    // Marks engine work on the stack; the outermost one reclaims killed slots as it ends.
    class BusyScope {
    public:
        explicit BusyScope(TweenEngine& e) : engine(e) { ++engine.busy; }
        ~BusyScope();
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        TweenEngine& engine;
    };

    TweenId Create(TweenKind kind, float duration);
    // The live record of `id`, cooled (Live) or as it is (Find: for reading what hot steps leave alone).
    TweenRecord* Live(TweenId id);
    const TweenRecord* Find(TweenId id) const;
    TweenRecord* TopLevel(TweenId id, const char* operation);
    int KillTopLevel(const void* target, bool complete);  // target null: all
    TweenExtras& ExtrasOf(std::uint32_t index);

    // The frame step (TweenStep.cpp). MakeHot copies a tween that may step from its entry into the
    // entry; Cool hands a hot tween back to its record. A hot step returns false when the full step
    // must take it.
    bool MakeHot(std::uint32_t slot);
    void Cool(TweenRecord& r);
    bool StepHot(std::uint32_t slot, float step);
    template <TweenKind K>
    bool StepHotAs(std::uint32_t slot, float step);
    template <TweenKind K>
    bool StepAcrossLoopEnd(std::uint32_t slot, const ValueSetter* setter, Node* node, double target);
    void StepFully(std::uint32_t slot, float deltaTime, float unscaledDeltaTime);
    void Seek(std::uint32_t index, double target, bool sequenceCallbacks);
    void FinishStep(std::uint32_t index, LoopPoint now, std::uint32_t generation, std::uint16_t serial);
    bool Begin(std::uint32_t index, Node* node);
    float EasedProgress(const TweenRecord& r, LoopPoint point) const;
    void Fire(std::uint32_t index, TweenEvent event);
    void KillNow(std::uint32_t index, bool callbacks);
    void Reclaim(std::uint32_t index);
    void ReclaimKilled();
    void CompactOrder();

    // Sequences (Sequence.cpp).
    TweenRecord* BuildableSequence(TweenId id, const char* operation);
    void Link(std::uint32_t sequence, std::uint32_t child, float atTime);
    void Unlink(std::uint32_t child);
    void AdvanceSequence(std::uint32_t index, LoopPoint before, LoopPoint now, bool includeStart, bool callbacks);
    void DriveTimeline(std::uint32_t index, double from, double to, bool includeFrom, bool callbacks);

    SlotPool<TweenRecord> records;
    SlotPool<TweenExtras> extras;
    std::vector<OrderEntry> order;       // top-level tweens in start order, with some stale entries (never hot)
    std::vector<std::uint32_t> killed;   // killed slots waiting for the engine to be idle
    size_t staleEntries = 0;            // entries of `order` whose tween ended or went into a sequence
    int busy = 0;
    int topLevelCount = 0;
    std::uint32_t serial;
};

}  // namespace Engine
