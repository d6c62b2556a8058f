/*
 * Keeps the records of all tweens of one engine and carries out creating, configuring, controlling
 * and ending them. A tween is named by slot index plus generation; Find accepts an id only while
 * both still match a live record, so old ids simply stop working. Creation also appends an entry
 * to `order`, which the searches by target walk. Ending a tween invalidates its id at once, but
 * its slot is recycled only when the outermost BusyScope closes, so code further up the call stack
 * can still use the record. Entries left behind in `order` are skipped until CompactOrder removes
 * them.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"
#include "platform/scene/Node.h"

namespace Engine {
namespace {

constexpr std::size_t kCurveKeysKept = 8;
// New entries are copies of this one: copying takes a few vector stores, building one in place a slower
// string store.
constexpr OrderEntry kBlankEntry{};

// Starts at 1, so the serial 0 of a default handle matches no engine.
std::uint32_t nextSerial = 1;

// NaN, infinities and negative times all become 0, so later time arithmetic starts from a finite,
// non-negative number.
float Sanitised(float seconds) { return std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f; }

}  // namespace

// Scopes nest when callbacks call back into the engine. Only the outermost one brings the count to
// 0 and recycles, so no slot is reused under a caller still working on it.
TweenEngine::BusyScope::~BusyScope() {
    if (--engine.busy == 0) engine.ReclaimKilled();
}

TweenEngine::TweenEngine() : serial(nextSerial++) {}

TweenEngine::~TweenEngine() { Clear(); }

// ---- creating

TweenId TweenEngine::Create(TweenKind kind, float duration) {
    const std::uint32_t index = records.Acquire();
    TweenRecord& r = records[index];
    // A reused slot still holds its last tween's state. The generation must survive the reset, or
    // ids of earlier tweens in this slot could match again.
    const std::uint32_t generation = r.generation;
    r = TweenRecord{};
    r.generation = generation;
    r.kind = kind;
    r.duration = Sanitised(duration);
    r.alive = true;
    OrderEntry& entry = order.emplace_back(kBlankEntry);
    entry.index = index;
    entry.generation = generation;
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
    // The node doubles as the key for Kill and IsTweening until SetTarget replaces it.
    r.target = node;
    r.track.to = to;
    r.axis = axis < kAllAxes ? axis : kAllAxes;
    r.shortestRotation = mode == RotateMode::Fast;
    return id;
}

TweenId TweenEngine::CreateJump(TweenKind kind, Node* node, glm::vec3 end, float height, int jumps, float duration) {
    const TweenId id = CreateNodeTween(kind, node, glm::vec4(end, height), duration);
    // A jump has no fields of its own: the height travels in track.to.w and the jump count in
    // track.from.w, at least 1, so a request for 0 jumps makes one.
    if (id.generation != 0) records[id.index].track.from.w = static_cast<float>(std::max(1, jumps));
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
    r.track = {from, to};
    // Extras are taken only when there is a getter, so a plain from-to tween does without that
    // slot.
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

const TweenRecord* TweenEngine::Find(TweenId id) const {
    // The index is checked against the high-water mark before the lookup, since no chunk need
    // exist beyond it. A tween with id {4, 2} that ends leaves slot 4 at generation 3, so the old
    // id fails even after the slot is reused.
    if (id.generation == 0 || id.index >= records.HighWater()) return nullptr;
    const TweenRecord& r = records[id.index];
    return r.alive && r.generation == id.generation ? &r : nullptr;
}

// The lookup to use before changing a record: it runs Cool on it first. The const queries use Find
// and leave the record as it is.
TweenRecord* TweenEngine::Live(TweenId id) {
    auto* r = const_cast<TweenRecord*>(Find(id));
    if (r) Cool(*r);
    return r;
}

// Returns null both for an ended tween, silently, and for a nested one, with a warning. The
// operation name is the one game code calls, hence "SetUpdate" from SetRealTime.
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
    // Ease::Curve is set only here, after a curve with keys has been stored; the other overload
    // turns it into Linear. Keep that pairing, so the ease never points at a missing curve.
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
        // Every negative count is stored as -1, which the rest of the code reads as endless; 0
        // becomes 1.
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
    // Allowed on nested tweens too, though the searches by target match only top-level ones.
    if (TweenRecord* r = Live(id)) r->target = key;
}

void TweenEngine::SetCallback(TweenId id, TweenEvent event, TweenCallback callback) {
    TweenRecord* r = Live(id);
    if (!r) return;
    // Read before the move below, after which the callback no longer tells whether it was empty.
    // Setting an empty callback turns the notification off again.
    if (event == TweenEvent::Update) r->notifiesUpdate = static_cast<bool>(callback);
    ExtrasOf(id.index).Get(event) = std::move(callback);
}

// ---- state

bool TweenEngine::IsActive(TweenId id) const { return Find(id) != nullptr; }

bool TweenEngine::IsPlaying(TweenId id) const {
    const TweenRecord* r = Find(id);
    return r && !r->paused && !r->complete;
}

bool TweenEngine::IsComplete(TweenId id) const {
    const TweenRecord* r = Find(id);
    return r && r->complete;
}

float TweenEngine::Duration(TweenId id, bool includeLoops) const {
    const TweenRecord* r = Find(id);
    if (!r) return 0;
    if (!includeLoops) return r->duration;
    // The delay is not counted: a 0.5 second tween with 4 loops gives 2.
    return r->loops < 0 ? std::numeric_limits<float>::infinity() : r->duration * static_cast<float>(r->loops);
}

// ---- control

void TweenEngine::Kill(TweenId id, bool complete) {
    // If Seek ends the tween, this scope keeps its slot from being reused, so the index given to
    // KillNow still means the same tween.
    BusyScope scope(*this);
    TweenRecord* r = TopLevel(id, "Kill");
    if (!r) return;
    // An endless tween has no end to seek to, so it is killed where it stands.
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
    // Looked up again because the seek may have ended the tween.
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

// Null must be stopped here, because KillTopLevel takes a null target to mean every tween.
int TweenEngine::Kill(const void* target, bool complete) { return target ? KillTopLevel(target, complete) : 0; }

int TweenEngine::KillAll(bool complete) { return KillTopLevel(nullptr, complete); }

int TweenEngine::KillTopLevel(const void* target, bool complete) {
    // Keeps the scope inside each Kill from compacting `order`, which would shift entries under
    // the loop. Tweens that callbacks start meanwhile lie beyond `n` and survive.
    BusyScope scope(*this);
    int count = 0;
    const size_t n = order.size();  // by index and by id: callbacks may start tweens
    for (size_t i = 0; i < n; ++i) {
        const TweenId id{order[i].index, order[i].generation};
        const TweenRecord* r = Find(id);
        if (!r || r->parent != kNoSlot || (target && r->target != target)) continue;
        Kill(id, complete);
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

// ---- ending and recycling

void TweenEngine::KillNow(std::uint32_t index, bool callbacks) {
    TweenRecord& r = records[index];
    if (!r.alive) return;
    Cool(r);
    // Marked dead and given a new generation before any callback runs, so a callback that kills
    // the same tween again finds nothing to do.
    r.alive = false;
    // Skips 0 on wrap-around, since generation 0 means no tween.
    if (++r.generation == 0) r.generation = 1;
    if (r.parent == kNoSlot) {
        --topLevelCount;
        ++staleEntries;
    } else {
        Unlink(index);
    }
    for (std::uint32_t c = r.firstChild; c != kNoSlot;) {
        // Read first, because killing the child unlinks it from this list.
        const std::uint32_t next = records[c].nextSibling;
        KillNow(c, callbacks);
        c = next;
    }
    // Children are queued and notified before their parent. The record stays intact for the Kill
    // callback, since recycling waits for the scope to close.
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
    // Released last: the resets above can run destructors that start tweens, and those must not be
    // handed this slot half cleaned.
    records.Release(index);
}

void TweenEngine::ReclaimKilled() {
    // Destroying a callback's captures may call back into the engine: stay busy while recycling.
    ++busy;
    // The size is read again on each pass, so tweens killed by a capture's destructor are recycled
    // in the same run.
    for (size_t i = 0; i < killed.size(); ++i) Reclaim(killed[i]);
    killed.clear();
    // With 10 entries, 6 stale ones trigger compaction and 5 do not.
    if (staleEntries * 2 > order.size()) CompactOrder();  // also between frames, when most have ended
    --busy;
}

// Drops the entries of ended and nested tweens. Until then a stale entry is skipped (its generation no
// longer matches), so this runs once per frame and when stale entries are the most, not at every kill.
// A hot entry is never stale; its record follows it to its new place.
void TweenEngine::CompactOrder() {
    if (staleEntries == 0) return;
    std::uint32_t kept = 0;
    for (const OrderEntry& e : order) {
        if (!e.hot) {
            const TweenRecord& r = records[e.index];
            if (r.generation != e.generation || !r.alive || r.parent != kNoSlot) continue;
        }
        // Entries move forward in place and keep their relative order. If the second of three
        // entries is stale, the third moves to position 1, and a hot one has its record's
        // orderSlot set to 1.
        if (&order[kept] != &e) {
            order[kept] = e;
            if (e.hot) records[e.index].orderSlot = kept;
        }
        ++kept;
    }
    order.erase(order.begin() + kept, order.end());
    staleEntries = 0;
}

void TweenEngine::Clear() {
    BusyScope scope(*this);
    // Walks the slots rather than `order`, so nested tweens are covered as well; dead slots return
    // at once. No Kill callbacks fire.
    for (std::uint32_t i = 0; i < records.HighWater(); ++i) KillNow(i, false);
    CompactOrder();
}

}  // namespace Engine
