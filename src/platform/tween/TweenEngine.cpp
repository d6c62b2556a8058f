#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenValues.h"

namespace Engine {
namespace {

// Accumulated frame times carry rounding error: a 0.5-s tween must end on the 30th frame at 60 Hz.
constexpr double kTimeSlack = 1e-6;
constexpr double kForever = std::numeric_limits<double>::infinity();
constexpr std::size_t kCurveKeysKept = 8;

std::uint32_t nextSerial = 1;

double TotalTime(const TweenRecord& r) {
    return r.loops < 0 ? kForever : r.delay + static_cast<double>(r.duration) * r.loops;
}

float Sanitised(float seconds) { return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f; }

}  // namespace

TweenEngine::BusyScope::~BusyScope() {
    if (--engine.busy == 0) engine.ReclaimKilled();
}

TweenEngine::TweenEngine() : serial(nextSerial++) {}

TweenEngine::~TweenEngine() { Clear(); }

// ---- creating

TweenId TweenEngine::Create(TweenKind kind, float duration) {
    const std::uint32_t index = records.Acquire();
    TweenRecord& r = records[index];
    const std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
    r.kind = kind;
    r.duration = Sanitised(duration);
    r.alive = true;
    order.push_back({index, generation});
    ++topLevelCount;
    return {index, generation};
}

TweenId TweenEngine::CreateNodeTween(TweenKind kind, Node* node, glm::vec4 to, float duration, std::uint8_t axis,
                                     RotateMode mode) {
    if (!node || !IsNodeKind(kind)) {
        Log::Warning("Tween: a node tween needs a node; nothing started");
        return {};
    }
    const TweenId id = Create(kind, duration);
    TweenRecord& r = records[id.index];
    r.node = node;
    r.target = node;
    r.to = to;
    r.axis = axis < kAllAxes ? axis : kAllAxes;
    r.shortestRotation = mode == RotateMode::Fast;
    return id;
}

TweenId TweenEngine::CreateJump(TweenKind kind, Node* node, glm::vec3 end, float height, int jumps, float duration) {
    const TweenId id = CreateNodeTween(kind, node, glm::vec4(end, height), duration);
    if (id.generation != 0) records[id.index].from.w = static_cast<float>(std::max(1, jumps));
    return id;
}

TweenId TweenEngine::CreateValueTween(ValueGetter getter, ValueSetter setter, glm::vec4 from, glm::vec4 to,
                                      float duration) {
    if (!setter) {
        Log::Warning("Tween: a value tween needs a setter; nothing started");
        return {};
    }
    const TweenId id = Create(TweenKind::Value, duration);
    TweenRecord& r = records[id.index];
    r.setter = std::move(setter);
    r.from = from;
    r.to = to;
    if (getter) ExtrasOf(id.index).getter = std::move(getter);
    return id;
}

TweenId TweenEngine::CreateInterval(float duration) { return Create(TweenKind::Interval, duration); }

TweenId TweenEngine::CreateSequence() {
    const TweenId id = Create(TweenKind::Sequence, 0);
    records[id.index].ease = Ease::Linear;  // a sequence's timeline runs evenly unless asked otherwise
    return id;
}

// ---- lookup

TweenRecord* TweenEngine::Live(TweenId id) {
    if (id.generation == 0 || id.index >= records.HighWater()) return nullptr;
    TweenRecord& r = records[id.index];
    return r.alive && r.generation == id.generation ? &r : nullptr;
}

const TweenRecord* TweenEngine::Live(TweenId id) const { return const_cast<TweenEngine*>(this)->Live(id); }

TweenRecord* TweenEngine::TopLevel(TweenId id, const char* operation) {
    TweenRecord* r = Live(id);
    if (r && r->parent != kNoSlot) {
        Log::Warning("Tween {}: a tween inside a sequence follows its sequence; ignored", operation);
        return nullptr;
    }
    return r;
}

TweenExtras& TweenEngine::ExtrasOf(std::uint32_t index) {
    TweenRecord& r = records[index];
    if (r.extras == kNoSlot) {
        r.extras = extras.Acquire();
        extras[r.extras].curve.Reserve(kCurveKeysKept);  // once per slot: authored eases copy in without allocating
    }
    return extras[r.extras];
}

// ---- settings

void TweenEngine::SetEase(TweenId id, Ease ease, float overshoot, float period) {
    TweenRecord* r = Live(id);
    if (!r) return;
    r->ease = ease == Ease::Curve ? Ease::Linear : ease;  // a curve comes with SetEase(curve)
    r->overshoot = std::isfinite(overshoot) ? overshoot : DefaultOvershoot(ease);
    r->period = std::isfinite(period) ? period : 0.0f;
}

void TweenEngine::SetEase(TweenId id, const AnimationCurve& curve) {
    TweenRecord* r = Live(id);
    if (!r) return;
    if (curve.Empty()) {
        Log::Warning("Tween SetEase: the curve has no keys; easing linearly");
        r->ease = Ease::Linear;
        return;
    }
    ExtrasOf(id.index).curve = curve;
    r->ease = Ease::Curve;
}

void TweenEngine::SetDelay(TweenId id, float seconds) {
    TweenRecord* r = TopLevel(id, "SetDelay");
    if (!r) return;
    if (r->started) {
        Log::Warning("Tween SetDelay: the tween has already started; ignored");
        return;
    }
    r->delay = Sanitised(seconds);
}

void TweenEngine::SetLoops(TweenId id, int loops, LoopType type) {
    if (TweenRecord* r = TopLevel(id, "SetLoops")) {
        r->loops = loops < 0 ? -1 : std::max(1, loops);
        r->loopType = type;
    }
}

void TweenEngine::SetRealTime(TweenId id, bool realTime) {
    if (TweenRecord* r = TopLevel(id, "SetUpdate")) r->realTime = realTime;
}

void TweenEngine::SetAutoKill(TweenId id, bool autoKill) {
    if (TweenRecord* r = TopLevel(id, "SetAutoKill")) r->autoKill = autoKill;
}

void TweenEngine::SetTarget(TweenId id, const void* key) {
    if (TweenRecord* r = Live(id)) r->target = key;
}

void TweenEngine::SetCallback(TweenId id, TweenEvent event, TweenCallback callback) {
    TweenRecord* r = Live(id);
    if (!r) return;
    if (event == TweenEvent::Update) r->notifiesUpdate = static_cast<bool>(callback);
    ExtrasOf(id.index).Get(event) = std::move(callback);
}

// ---- state

bool TweenEngine::IsActive(TweenId id) const { return Live(id) != nullptr; }

bool TweenEngine::IsPlaying(TweenId id) const {
    const TweenRecord* r = Live(id);
    return r && !r->paused && !r->complete;
}

bool TweenEngine::IsComplete(TweenId id) const {
    const TweenRecord* r = Live(id);
    return r && r->complete;
}

float TweenEngine::Duration(TweenId id, bool includeLoops) const {
    const TweenRecord* r = Live(id);
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    return r->loops < 0 ? std::numeric_limits<float>::infinity() : r->duration * static_cast<float>(r->loops);
}

// ---- control

void TweenEngine::Kill(TweenId id, bool complete) {
    BusyScope scope(*this);
    TweenRecord* r = TopLevel(id, "Kill");
    if (!r) return;
    if (complete && r->loops >= 0) Seek(id.index, TotalTime(*r), false);
    KillNow(id.index, true);  // a no-op when completing already ended it
}

void TweenEngine::Complete(TweenId id, bool withCallbacks) {
    BusyScope scope(*this);
    TweenRecord* r = TopLevel(id, "Complete");
    if (r && r->loops >= 0) Seek(id.index, TotalTime(*r), withCallbacks);
}

void TweenEngine::Pause(TweenId id) {
    if (TweenRecord* r = TopLevel(id, "Pause")) r->paused = true;
}

void TweenEngine::Play(TweenId id) {
    if (TweenRecord* r = TopLevel(id, "Play")) r->paused = false;
}

void TweenEngine::Restart(TweenId id) {
    BusyScope scope(*this);
    TweenRecord* r = TopLevel(id, "Restart");
    if (!r) return;
    if (r->started) Seek(id.index, 0, false);  // puts the start values back
    r = Live(id);
    if (!r) return;
    r->position = 0;
    r->positioned = false;
    r->completedLoops = 0;
    r->complete = false;
    r->paused = false;
    r->backwards = false;
}

void TweenEngine::PlayBackwards(TweenId id) {
    if (TweenRecord* r = TopLevel(id, "PlayBackwards")) {
        r->backwards = true;
        r->paused = false;
    }
}

void TweenEngine::PlayForward(TweenId id) {
    if (TweenRecord* r = TopLevel(id, "PlayForward")) {
        r->backwards = false;
        r->paused = false;
    }
}

int TweenEngine::Kill(const void* target, bool complete) {
    if (!target) return 0;
    BusyScope scope(*this);
    int count = 0;
    const size_t n = order.size();  // by index and by value: callbacks may start tweens
    for (size_t i = 0; i < n; ++i) {
        const OrderEntry e = order[i];
        const TweenRecord& r = records[e.index];
        if (r.generation != e.generation || !r.alive || r.parent != kNoSlot || r.target != target) continue;
        Kill({e.index, e.generation}, complete);
        ++count;
    }
    return count;
}

int TweenEngine::KillAll(bool complete) {
    BusyScope scope(*this);
    int count = 0;
    const size_t n = order.size();
    for (size_t i = 0; i < n; ++i) {
        const OrderEntry e = order[i];
        const TweenRecord& r = records[e.index];
        if (r.generation != e.generation || !r.alive || r.parent != kNoSlot) continue;
        Kill({e.index, e.generation}, complete);
        ++count;
    }
    return count;
}

bool TweenEngine::IsTweening(const void* target) const {
    if (!target) return false;
    for (const OrderEntry& e : order) {
        const TweenRecord& r = records[e.index];
        if (r.generation == e.generation && r.alive && r.parent == kNoSlot && r.target == target) return true;
    }
    return false;
}

// ---- the frame step

// The common step, taken without the general Seek: a started tween moving on inside its current loop
// has nothing to send but OnUpdate. False when the step needs Seek (a loop ends, a sequence, a callback).
[[gnu::flatten]] bool TweenEngine::StepWithinLoop(TweenRecord& r, float step) {
    if (!r.started || r.notifiesUpdate || r.kind == TweenKind::Sequence) return false;
    const double target = r.position + step;
    const double inLoop = target - r.delay - static_cast<double>(r.completedLoops) * r.duration;
    if (!(inLoop + kTimeSlack < r.duration)) return false;
    Node* node = nullptr;
    if (IsNodeKind(r.kind)) {
        node = r.node.Get();
        if (!node) return false;
    }
    r.position = target;
    ++r.seekSerial;
    ApplyProgress(r, node, EasedProgress(r, {r.completedLoops, inLoop, false}));
    return true;
}

void TweenEngine::Update(float deltaTime, float unscaledDeltaTime) {
    BusyScope scope(*this);
    const size_t count = order.size();  // tweens started from here on first move in the next frame
    constexpr size_t kPrefetchAhead = 4;  // records are visited in order but sit a chunk lookup away
    for (size_t i = 0; i < count; ++i) {
        if (i + kPrefetchAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(&records[order[i + kPrefetchAhead].index]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        const OrderEntry e = order[i];
        const TweenRecord& r = records[e.index];
        if (r.generation != e.generation || r.parent != kNoSlot || r.paused) continue;
        const float step = r.realTime ? unscaledDeltaTime : deltaTime;
        if (!(step > 0)) continue;
        if (r.backwards) {
            Seek(e.index, std::max(0.0, r.position - step), true);
            TweenRecord& after = records[e.index];
            if (after.generation == e.generation && after.position <= 0) after.paused = true;  // rewound: it stops
        } else if (!r.complete && !StepWithinLoop(records[e.index], step)) {
            Seek(e.index, std::min(r.position + step, TotalTime(r)), true);
        }
    }
    CompactOrder();
}

TweenEngine::LoopPoint TweenEngine::Locate(const TweenRecord& r, double local) const {
    const double d = r.duration;
    if (d <= 0) return {0, 0, true};
    if (r.loops >= 0 && local + kTimeSlack >= d * r.loops) return {r.loops - 1, d, true};
    // Mostly still the loop of the last step, found without a division.
    std::int32_t loop = r.completedLoops;
    double start = loop * d;
    if (local < start || local >= start + d) {
        loop = static_cast<std::int32_t>(
            std::min(std::floor(local / d), static_cast<double>(std::numeric_limits<std::int32_t>::max() - 1)));
        start = loop * d;
    }
    return {loop, local - start, false};
}

float TweenEngine::EasedProgress(const TweenRecord& r, LoopPoint point) const {
    const double d = r.duration;
    double in = point.inLoop;
    if (r.loopType == LoopType::Yoyo && point.loop % 2 != 0) in = d - in;
    const float t = in >= d ? 1.0f : static_cast<float>(in) * r.inverseDuration;  // exact at the end
    if (r.ease == Ease::Curve) return extras[r.extras].curve.EvaluateNormalized(t);
    return Evaluate(r.ease, t, r.overshoot, r.period);
}

// Moves a tween to `target` seconds (delay included) and applies its state there, sending the callbacks
// passed on the way. Callbacks may kill or move the tween; each one is followed by a check that it did not.
void TweenEngine::Seek(std::uint32_t index, double target, bool sequenceCallbacks) {
    TweenRecord& r = records[index];
    if (r.positioned && target == r.position) return;
    const std::uint32_t generation = r.generation;
    const std::uint16_t serial = ++r.seekSerial;
    const auto interrupted = [&] { return r.generation != generation || r.seekSerial != serial; };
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
        ApplyProgress(r, node, EasedProgress(r, now));
    }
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

// ---- ending and recycling

void TweenEngine::KillNow(std::uint32_t index, bool callbacks) {
    TweenRecord& r = records[index];
    if (!r.alive) return;
    r.alive = false;
    if (++r.generation == 0) r.generation = 1;
    if (r.parent == kNoSlot) {
        --topLevelCount;
        ++staleEntries;
    } else {
        Unlink(index);
    }
    for (std::uint32_t c = r.firstChild; c != kNoSlot;) {
        const std::uint32_t next = records[c].nextSibling;
        KillNow(c, callbacks);
        c = next;
    }
    killed.push_back(index);
    if (callbacks) Fire(index, TweenEvent::Kill);
}

void TweenEngine::Reclaim(std::uint32_t index) {
    TweenRecord& r = records[index];
    r.setter.Reset();
    if (r.extras != kNoSlot) {
        extras[r.extras].Reset();
        extras.Release(r.extras);
        r.extras = kNoSlot;
    }
    records.Release(index);
}

void TweenEngine::ReclaimKilled() {
    // Destroying a callback's captures may call back into the engine: stay busy while recycling.
    ++busy;
    for (size_t i = 0; i < killed.size(); ++i) Reclaim(killed[i]);
    killed.clear();
    if (staleEntries * 2 > order.size()) CompactOrder();  // also between frames, when most have ended
    --busy;
}

// Drops the entries of ended and nested tweens. Until then a stale entry is skipped (its generation no
// longer matches), so this runs once per frame and when stale entries are the most, not at every kill.
void TweenEngine::CompactOrder() {
    if (staleEntries == 0) return;
    std::erase_if(order, [this](const OrderEntry& e) {
        const TweenRecord& r = records[e.index];
        return r.generation != e.generation || !r.alive || r.parent != kNoSlot;
    });
    staleEntries = 0;
}

void TweenEngine::Clear() {
    BusyScope scope(*this);
    for (std::uint32_t i = 0; i < records.HighWater(); ++i) KillNow(i, false);
    CompactOrder();
}

}  // namespace Engine
