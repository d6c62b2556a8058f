// The frame step of the tween engine: hot tweens step from their order entries, the rest (and hot ones
// whose step sends callbacks or completes them) take the full step from their records.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/scene/Node.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenValues.h"

namespace Engine {
namespace {

LoopPoint Locate(const TweenRecord& r, double local) {
    return LocateInLoops(local, r.duration, r.loops, r.completedLoops);
}

// Applies the state of a hot tween of kind K at `inLoop` seconds into `loop`.
template <TweenKind K>
[[gnu::always_inline]] inline void ApplyAt(const OrderEntry& e, const ValueSetter* setter, Node* node,
                                           std::int32_t loop, double inLoop) {
    const float t = LoopTime(inLoop, e.duration, e.inverseDuration, Reversed(e.yoyo, loop));
    const float p = e.ease == Ease::Curve ? e.easing.curve->EvaluateNormalized(t)
                                          : Evaluate(e.ease, t, e.easing.shape.overshoot, e.easing.shape.period);
    ApplyProgress(K, e.axis, e.track, setter, node, p);
}

}  // namespace

// Tweens are made hot only by the outermost step: then no engine call is on the stack, so nothing is
// half-way through changing the record being copied. A step from inside a callback (a nested frame)
// steps the hot ones and takes the full step for the rest, and leaves compacting to the outer one.
void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    BusyScope scope(*this);
    const bool outermost = busy == 1;
    const float steps[2] = {deltaTime, unscaledDeltaTime};  // by realTime, without a branch
    const size_t count = order.size();  // tweens started from here on first move in the next frame
    for (std::uint32_t i = 0; i < count; ++i) {
        const OrderEntry& e = order[i];
        if (e.hot || (outermost && MakeHot(i))) {
            const float step = steps[e.realTime];
            if (!(step > 0) || StepHot(i, step)) continue;
        }
        StepFully(i, deltaTime, unscaledDeltaTime);
    }
    if (outermost) CompactOrder();
}

// One dispatch on the kind; each case is the whole step for that kind.
[[gnu::always_inline]] inline bool TweenEngine::StepHot(std::uint32_t slot, float step) {
    switch (order[slot].kind) {
        case TweenKind::Value: return StepHotAs<TweenKind::Value>(slot, step);
        case TweenKind::Move: return StepHotAs<TweenKind::Move>(slot, step);
        case TweenKind::LocalMove: return StepHotAs<TweenKind::LocalMove>(slot, step);
        case TweenKind::Rotate: return StepHotAs<TweenKind::Rotate>(slot, step);
        case TweenKind::LocalRotate: return StepHotAs<TweenKind::LocalRotate>(slot, step);
        case TweenKind::RotateQuaternion: return StepHotAs<TweenKind::RotateQuaternion>(slot, step);
        case TweenKind::LocalRotateQuaternion: return StepHotAs<TweenKind::LocalRotateQuaternion>(slot, step);
        case TweenKind::Scale: return StepHotAs<TweenKind::Scale>(slot, step);
        case TweenKind::Jump: return StepHotAs<TweenKind::Jump>(slot, step);
        case TweenKind::LocalJump: return StepHotAs<TweenKind::LocalJump>(slot, step);
        case TweenKind::Interval: return StepHotAs<TweenKind::Interval>(slot, step);
        case TweenKind::Sequence:
        case TweenKind::Callback: break;  // never hot
    }
    return false;
}

// Steps a hot tween of kind K by `step` (> 0), as the full step would.
template <TweenKind K>
[[gnu::always_inline]] inline bool TweenEngine::StepHotAs(std::uint32_t slot, float step) {
    OrderEntry& e = order[slot];
    Node* node = nullptr;
    const ValueSetter* setter = nullptr;
    if constexpr (IsNodeKind(K)) {
        node = static_cast<Node*>(Object::Find(e.target.node));
        if (!node) return false;
    } else {
        setter = e.target.setter;
    }
    const double target = e.position + step;
    const double duration = e.duration;
    const double inLoop = target - e.delay - e.loop * duration;
    if (!(inLoop + kTimeSlack < duration)) return StepAcrossLoopEnd<K>(slot, setter, node, target);
    e.position = target;
    ApplyAt<K>(e, setter, node, e.loop, inLoop);  // the last use of `e`: a setter may start tweens
    return true;
}

// A step that leaves the current loop; taken here when nothing is to be sent (no OnStepComplete) and
// the tween goes on. The order of things is the full step's: a callback started from the setter sees
// the tween as it would there.
template <TweenKind K>
[[gnu::noinline]] bool TweenEngine::StepAcrossLoopEnd(std::uint32_t slot, const ValueSetter* setter, Node* node,
                                                     double target) {
    OrderEntry& e = order[slot];
    if (!e.quietLoopEnds) return false;
    if (e.positioned && target == e.position) return true;  // too small a step to move
    const LoopPoint now = LocateInLoops(std::max(0.0, target - e.delay), e.duration, e.loops, e.loop);
    if (now.complete) return false;
    const std::uint32_t index = e.index;
    TweenRecord& r = records[index];
    const std::uint32_t generation = r.generation;
    const std::uint16_t serial = ++r.seekSerial;
    e.position = target;
    e.positioned = true;
    ApplyAt<K>(e, setter, node, now.loop, now.inLoop);
    if (r.hot) order[r.orderSlot].loop = now.loop;  // nothing called on it: no callbacks to send
    else FinishStep(index, now, generation, serial);
    return true;
}

bool TweenEngine::MakeHot(std::uint32_t slot) {
    OrderEntry& e = order[slot];
    TweenRecord& r = records[e.index];
    if (r.generation != e.generation || r.parent != kNoSlot || r.paused || r.backwards || r.complete || !r.started ||
        r.notifiesUpdate || r.kind == TweenKind::Sequence)
        return false;
    e.position = r.position;
    e.track = r.track;
    if (IsNodeKind(r.kind)) e.target.node = r.node.Id();
    else e.target.setter = &r.setter;
    if (r.ease == Ease::Curve) e.easing.curve = &extras[r.extras].curve;
    else e.easing.shape = {r.overshoot, r.period};
    e.delay = r.delay;
    e.duration = r.duration;
    e.inverseDuration = r.inverseDuration;
    e.loop = r.completedLoops;
    e.loops = r.loops;
    e.kind = r.kind;
    e.axis = r.axis;
    e.ease = r.ease;
    e.realTime = r.realTime;
    e.yoyo = r.loopType == LoopType::Yoyo;
    e.positioned = r.positioned;
    e.quietLoopEnds = r.extras == kNoSlot || !extras[r.extras].onStepComplete;
    e.hot = true;
    r.hot = true;
    r.orderSlot = slot;
    return true;
}

void TweenEngine::Cool(TweenRecord& r) {
    if (!r.hot) return;
    OrderEntry& e = order[r.orderSlot];
    r.position = e.position;
    r.completedLoops = e.loop;
    r.positioned = e.positioned;
    r.hot = false;
    e.hot = false;
}

// Starting, callbacks, completion, sequences and playing backwards.
void TweenEngine::StepFully(std::uint32_t slot, float deltaTime, float unscaledDeltaTime) {
    const TweenId id{order[slot].index, order[slot].generation};  // by value: callbacks may start tweens
    TweenRecord& r = records[id.index];
    if (r.generation != id.generation || r.parent != kNoSlot || r.paused) return;
    Cool(r);
    const float step = r.realTime ? unscaledDeltaTime : deltaTime;
    if (!(step > 0)) return;
    if (r.backwards) {
        Seek(id.index, std::max(0.0, r.position - step), true);
        TweenRecord* after = Live(id);
        if (after && after->position <= 0) after->paused = true;  // rewound: it stops
    } else if (!r.complete) {
        Seek(id.index, std::min(r.position + step, TotalTime(r)), true);
    }
}

float TweenEngine::EasedProgress(const TweenRecord& r, LoopPoint point) const {
    const bool reversed = Reversed(r.loopType == LoopType::Yoyo, point.loop);
    const float t = LoopTime(point.inLoop, r.duration, r.inverseDuration, reversed);
    if (r.ease == Ease::Curve) return extras[r.extras].curve.EvaluateNormalized(t);
    return Evaluate(r.ease, t, r.overshoot, r.period);
}

// Moves a tween to `target` seconds (delay included) and applies its state there, sending the callbacks
// passed on the way. Callbacks may kill or move the tween; each one is followed by a check that it did not.
// The tween is not hot (every caller cooled it).
void TweenEngine::Seek(std::uint32_t index, double target, bool sequenceCallbacks) {
    TweenRecord& r = records[index];
    if (r.positioned && target == r.position) return;
    const std::uint32_t generation = r.generation;
    const std::uint16_t serial = ++r.seekSerial;
    const double previous = r.position;
    const bool fresh = !r.positioned;
    r.position = target;
    r.positioned = true;

    Node* node = nullptr;
    if (IsNodeKind(r.kind)) {
        node = r.node.Get();
        if (!node) {
            KillNow(index, true);  // its node is gone: it ends without completing
            return;
        }
    }
    bool starting = fresh;
    if (!r.started) {
        if (target + kTimeSlack < r.delay) return;
        if (!Begin(index, node)) return;
        starting = true;
    }

    const LoopPoint now = Locate(r, std::max(0.0, target - r.delay));
    if (r.kind == TweenKind::Sequence) {
        const LoopPoint before = starting ? LoopPoint{} : Locate(r, std::max(0.0, previous - r.delay));
        AdvanceSequence(index, before, now, starting, sequenceCallbacks);
    } else {
        ApplyProgress(r.kind, r.axis, r.track, &r.setter, node, EasedProgress(r, now));
    }
    FinishStep(index, now, generation, serial);
}

// The rest of a step once the state at its time is applied: OnUpdate, OnStepComplete for each loop
// passed, and at the end OnComplete and the auto-kill. `generation` and `serial` are the tween's as the
// step began; a callback that moved or ended the tween ends the step.
void TweenEngine::FinishStep(std::uint32_t index, LoopPoint now, std::uint32_t generation, std::uint16_t serial) {
    TweenRecord& r = records[index];
    const auto interrupted = [&] { return r.generation != generation || r.seekSerial != serial; };
    if (interrupted()) return;
    if (r.notifiesUpdate) {
        Fire(index, TweenEvent::Update);
        if (interrupted()) return;
    }

    const std::int32_t loopsBefore = r.completedLoops;
    r.completedLoops = now.complete ? r.loops : now.loop;
    for (std::int32_t k = loopsBefore; k < r.completedLoops; ++k) {
        Fire(index, TweenEvent::StepComplete);
        if (interrupted()) return;
    }
    if (!now.complete) {
        r.complete = false;
        return;
    }
    if (r.complete) return;
    r.complete = true;
    Fire(index, TweenEvent::Complete);
    if (interrupted()) return;
    if (r.autoKill && r.parent == kNoSlot) KillNow(index, true);
}

bool TweenEngine::Begin(std::uint32_t index, Node* node) {
    TweenRecord& r = records[index];
    const std::uint32_t generation = r.generation;
    const std::uint16_t serial = r.seekSerial;
    const auto unchanged = [&] { return r.generation == generation && r.seekSerial == serial; };
    r.started = true;
    r.inverseDuration = r.duration > 0 ? 1.0f / r.duration : 0.0f;  // durations are fixed from here on
    CaptureStart(r, r.extras != kNoSlot ? &extras[r.extras] : nullptr, node);
    if (!unchanged()) return false;
    Fire(index, TweenEvent::Start);
    return unchanged();
}

// Runs a callback from a moved-out copy, so the callback may replace it, kill its tween or start others;
// it goes back to its slot afterwards unless the tween ended or a new callback took the slot.
void TweenEngine::Fire(std::uint32_t index, TweenEvent event) {
    const std::uint32_t slot = records[index].extras;
    if (slot == kNoSlot) return;
    TweenCallback& stored = extras[slot].Get(event);
    if (!stored) return;
    const std::uint32_t generation = records[index].generation;
    TweenCallback call = std::move(stored);
    call();
    const TweenRecord& after = records[index];
    TweenCallback& again = extras[slot].Get(event);
    if (after.alive && after.generation == generation && after.extras == slot && !again) again = std::move(call);
}


}  // namespace Engine
