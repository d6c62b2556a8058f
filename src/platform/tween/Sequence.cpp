// Sequences: building the timeline (append, join, insert, intervals, callbacks) and driving the tweens
// on it as the sequence plays, loops and yoyos.
#include <algorithm>
#include <cstdlib>

#include "platform/core/Log.h"
#include "platform/tween/TweenEngine.h"

namespace Engine {
namespace {

// Seconds a child takes on its sequence's timeline.
double Span(const TweenRecord& r) { return r.delay + static_cast<double>(r.duration) * std::max(1, r.loops); }

}  // namespace

TweenRecord* TweenEngine::BuildableSequence(TweenId id, const char* operation) {
    TweenRecord* s = Live(id);
    if (!s) return nullptr;
    if (s->kind != TweenKind::Sequence || s->parent != kNoSlot || s->positioned) {
        Log::Warning("Tween sequence {}: only a top-level sequence that has not started can be built; ignored",
                     operation);
        return nullptr;
    }
    return s;
}

void TweenEngine::Insert(TweenId sequence, float atTime, TweenId child) {
    TweenRecord* s = BuildableSequence(sequence, "Insert");
    if (!s) return;
    TweenRecord* c = Live(child);
    if (!c || c == s || c->parent != kNoSlot || c->positioned) {
        Log::Warning("Tween sequence Insert: the tween must be a fresh top-level tween; ignored");
        return;
    }
    if (c->loops < 0) {
        Log::Warning("Tween sequence Insert: a tween with endless loops plays once inside a sequence");
        c->loops = 1;
    }
    --topLevelCount;
    ++staleEntries;
    const float at = std::max(0.0f, atTime);
    Link(sequence.index, child.index, at);
    s->joinTime = at;
}

void TweenEngine::Append(TweenId sequence, TweenId child) {
    if (TweenRecord* s = BuildableSequence(sequence, "Append")) Insert(sequence, s->duration, child);
}

void TweenEngine::Join(TweenId sequence, TweenId child) {
    if (TweenRecord* s = BuildableSequence(sequence, "Join")) Insert(sequence, s->joinTime, child);
}

void TweenEngine::InsertCallback(TweenId sequence, float atTime, TweenCallback callback) {
    if (!BuildableSequence(sequence, "InsertCallback") || !callback) return;
    const TweenId entry = Create(TweenKind::Callback, 0);
    --topLevelCount;
    ++staleEntries;
    ExtrasOf(entry.index).onComplete = std::move(callback);
    Link(sequence.index, entry.index, std::max(0.0f, atTime));
}

void TweenEngine::AppendCallback(TweenId sequence, TweenCallback callback) {
    if (TweenRecord* s = BuildableSequence(sequence, "AppendCallback"))
        InsertCallback(sequence, s->duration, std::move(callback));
}

void TweenEngine::AppendInterval(TweenId sequence, float seconds) {
    if (TweenRecord* s = BuildableSequence(sequence, "AppendInterval")) s->duration += std::max(0.0f, seconds);
}

void TweenEngine::PrependInterval(TweenId sequence, float seconds) {
    TweenRecord* s = BuildableSequence(sequence, "PrependInterval");
    if (!s) return;
    const float shift = std::max(0.0f, seconds);
    for (std::uint32_t c = s->firstChild; c != kNoSlot; c = records[c].nextSibling) records[c].sequenceStart += shift;
    s->duration += shift;
    s->joinTime += shift;
}

// Children stay sorted by start time (later among equals), so the timeline is walked in order.
void TweenEngine::Link(std::uint32_t sequence, std::uint32_t child, float atTime) {
    TweenRecord& s = records[sequence];
    TweenRecord& c = records[child];
    c.parent = sequence;
    c.sequenceStart = atTime;
    std::uint32_t after = s.lastChild;
    while (after != kNoSlot && records[after].sequenceStart > atTime) after = records[after].prevSibling;
    c.prevSibling = after;
    c.nextSibling = after == kNoSlot ? s.firstChild : records[after].nextSibling;
    if (after == kNoSlot) s.firstChild = child;
    else records[after].nextSibling = child;
    if (c.nextSibling == kNoSlot) s.lastChild = child;
    else records[c.nextSibling].prevSibling = child;
    s.duration = std::max(s.duration, static_cast<float>(atTime + Span(c)));
}

// Takes a child out of its sequence's list. Its own links stay, so a walk that stands on it goes on.
void TweenEngine::Unlink(std::uint32_t child) {
    const TweenRecord& c = records[child];
    TweenRecord& s = records[c.parent];
    if (c.prevSibling != kNoSlot) records[c.prevSibling].nextSibling = c.nextSibling;
    else if (s.firstChild == child) s.firstChild = c.nextSibling;
    if (c.nextSibling != kNoSlot) records[c.nextSibling].prevSibling = c.prevSibling;
    else if (s.lastChild == child) s.lastChild = c.prevSibling;
}

// Moves the playhead loop by loop from `before` to `now`. Within a loop the timeline plays continuously;
// where Restart loops jump from the end back to the start, the children are rewound without callbacks.
void TweenEngine::AdvanceSequence(std::uint32_t index, LoopPoint before, LoopPoint now, bool includeStart,
                                  bool callbacks) {
    TweenRecord& s = records[index];
    const std::uint32_t generation = s.generation;
    const std::uint16_t serial = s.seekSerial;
    const auto interrupted = [&] { return s.generation != generation || s.seekSerial != serial; };
    const double d = s.duration;
    if (d <= 0) {
        if (includeStart) DriveTimeline(index, 0, 0, true, callbacks);
        return;
    }
    // Where the playhead is on the timeline; in double precision while the timeline runs evenly, so
    // children and callbacks are reached in the same frames as top-level tweens of the same times.
    const auto timeline = [&](std::int32_t loop, double inLoop) {
        if (s.ease != Ease::Linear) return EasedProgress(s, {loop, inLoop, false}) * d;
        return s.loopType == LoopType::Yoyo && loop % 2 != 0 ? d - inLoop : inLoop;
    };
    const bool forward = now.loop > before.loop || (now.loop == before.loop && now.inLoop >= before.inLoop);
    const std::int32_t step = forward ? 1 : -1;
    const double exitEdge = forward ? d : 0;
    const double entryEdge = forward ? 0 : d;
    std::int32_t loop = before.loop;
    double inLoop = before.inLoop;
    if (std::abs(now.loop - loop) > 2) {  // a long stall: the loops in between pass without their callbacks
        loop = now.loop - step;
        inLoop = entryEdge;
    }
    bool include = includeStart;
    for (;;) {
        const bool last = loop == now.loop;
        DriveTimeline(index, timeline(loop, inLoop), timeline(loop, last ? now.inLoop : exitEdge), include, callbacks);
        if (last || interrupted()) return;
        const double leaving = timeline(loop, exitEdge);
        const double entering = timeline(loop + step, entryEdge);
        include = leaving != entering;
        if (include) {
            DriveTimeline(index, leaving, entering, false, false);
            if (interrupted()) return;
        }
        loop += step;
        inLoop = entryEdge;
    }
}

// Moves the playhead from `from` to `to` within one loop. Forwards, children are visited in start order
// and callbacks in (from, to] fire; backwards, in reverse order and callbacks in [to, from) fire. With
// `includeFrom`, a callback exactly at `from` fires too (the start of a loop).
void TweenEngine::DriveTimeline(std::uint32_t index, double from, double to, bool includeFrom, bool callbacks) {
    TweenRecord& s = records[index];
    const std::uint32_t generation = s.generation;
    const std::uint16_t serial = s.seekSerial;
    const auto interrupted = [&] { return s.generation != generation || s.seekSerial != serial; };
    // Rounding must not leave a child short of its end when the whole sequence is there.
    const bool atEnd = to >= s.duration;
    const auto childTime = [&](const TweenRecord& c) {
        const double span = Span(c);
        return atEnd ? span : std::clamp(to - c.sequenceStart, 0.0, span);
    };
    const auto passes = [&](double at) {
        if (!callbacks) return false;
        if (at == from) return includeFrom;
        return to >= from ? at > from && at <= to : at < from && at >= to;
    };
    if (to >= from) {
        for (std::uint32_t c = s.firstChild; c != kNoSlot;) {
            const TweenRecord& child = records[c];
            const std::uint32_t next = child.nextSibling;
            if (child.sequenceStart > to) break;
            if (child.alive) {
                if (child.kind == TweenKind::Callback) {
                    if (passes(child.sequenceStart)) Fire(c, TweenEvent::Complete);
                } else {
                    Seek(c, childTime(child), callbacks);
                }
                if (interrupted()) return;
            }
            c = next;
        }
        return;
    }
    for (std::uint32_t c = s.lastChild; c != kNoSlot;) {
        const TweenRecord& child = records[c];
        const std::uint32_t previous = child.prevSibling;
        if (child.alive) {
            if (child.kind == TweenKind::Callback) {
                if (passes(child.sequenceStart)) Fire(c, TweenEvent::Complete);
            } else if (child.started) {
                Seek(c, childTime(child), callbacks);
            }
            if (interrupted()) return;
        }
        c = previous;
    }
}

}  // namespace Engine
