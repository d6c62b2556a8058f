// Tweens for game code: start them with the functions of Engine::Tween, shape them with fluent setters
// on the handle they return, and keep the handle to control them later.
//
//   using namespace Engine;
//   Tween::Move(bus, bayPoint, 0.4f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([this] { Park(); });
//   Tween::Scale(bay, 1.1f, 0.2f).SetLoops(2, LoopType::Yoyo);
//   Tween::To([g] { return g->alpha; }, [g](float a) { g->alpha = a; }, 0.0f, 0.25f).SetUpdate(true);
//   Tween::Value(0, 100, 4.0f, [this](int v) { ShowPercent(v); });
//   TweenHandle hide = Tween::DelayedCall(2.0f, [this] { HideHat(); }, /*realTime*/ true);
//   Tween::Sequence().Append(Tween::Scale(n, 1.3f, 0.1f)).Append(Tween::Scale(n, 1.0f, 0.1f))
//                    .AppendCallback([this] { Land(); });
//   co_await Tween::Jump(p, home, 10, 1, 0.5f).SetEase(Ease::Flash).WaitForCompletion();
//   Tween::Kill(bay);   // every tween of that node (or of a SetTarget key)
//
// Semantics:
// - Tweens run in the world's tween phase, after coroutines and before LateUpdate. One started during
//   that phase first moves in the next frame; one started earlier in the frame moves in this one.
// - Start values are taken when the delay is over ("from the current state"); value tweens read their
//   getter then. The default ease is OutQuad (Linear for sequences); Back eases overshoot by 1.70158,
//   flash eases flash once unless told otherwise (SetEase(Ease::Flash, flashes, period)).
// - Game time by default: frozen while the time scale is 0. SetUpdate(true) runs on real time.
// - Loops: SetLoops(n, Restart | Yoyo), -1 forever; the delay is waited once.
// - Callbacks: OnStart (after the delay), OnUpdate (each step), OnStepComplete (each loop), OnComplete
//   (the end), OnKill (whenever it ends, also when killed or when its node is destroyed). A node tween
//   whose node is destroyed ends silently: OnKill only. Captures must fit the in-place storage (a few
//   pointers; a compile error says when they do not).
// - A completed tween is killed (SetAutoKill(false) keeps it for Restart / PlayBackwards). Handles of
//   ended tweens are inert: every call on them does nothing and IsActive() is false.
// - Sequences: Append places at the end, Join with the tween added last, Insert at a time; intervals
//   and callbacks likewise. Tweens in a sequence are driven by it; control the sequence, not them.
//   Their callbacks fire in timeline order. Complete() skips a sequence's own callbacks unless asked.
// - Nothing here allocates per tween once the pools are warm.
#pragma once

#include <type_traits>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/coroutine/Task.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenTypes.h"

namespace Engine {

class Node;
class TweenEngine;

// The coroutine test behind WaitForCompletion: true once the tween completed or ended.
struct TweenFinished {
    TweenId id;
    std::uint32_t engine = 0;
    bool operator()() const;
};

// What every tween handle can do. Handles are small values; copies name the same tween.
template <class Self>
class TweenControls {
public:
    bool IsActive() const;
    bool IsPlaying() const;   // active, not paused, not complete (also while waiting for its delay)
    bool IsComplete() const;  // only seen on tweens kept with SetAutoKill(false)
    float Duration(bool includeLoops = true) const;

    void Kill(bool complete = false) const;
    void Complete(bool withCallbacks = false) const;
    void Pause() const;
    void Play() const;
    void Restart() const;
    void PlayBackwards() const;
    void PlayForward() const;

    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, float overshoot, float period = 0) const;
    Self SetEase(const AnimationCurve& curve) const;  // the curve is copied
    Self SetDelay(float seconds) const;
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;
    Self SetUpdate(bool realTime) const;  // true: real time, whatever the time scale
    Self SetAutoKill(bool autoKill) const;
    Self SetTarget(const void* key) const;

    template <class F>
    Self OnStart(F&& f) const { return On(TweenEvent::Start, TweenCallback(std::forward<F>(f))); }
    template <class F>
    Self OnUpdate(F&& f) const { return On(TweenEvent::Update, TweenCallback(std::forward<F>(f))); }
    template <class F>
    Self OnStepComplete(F&& f) const { return On(TweenEvent::StepComplete, TweenCallback(std::forward<F>(f))); }
    template <class F>
    Self OnComplete(F&& f) const { return On(TweenEvent::Complete, TweenCallback(std::forward<F>(f))); }
    template <class F>
    Self OnKill(F&& f) const { return On(TweenEvent::Kill, TweenCallback(std::forward<F>(f))); }

    // `co_await handle.WaitForCompletion();` resumes in the first frame after the tween completed or ended.
    UntilAwaiter<TweenFinished> WaitForCompletion() const { return Until(TweenFinished{id, engineSerial}); }

    TweenId Id() const { return id; }
    std::uint32_t EngineSerial() const { return engineSerial; }

protected:
    TweenControls() = default;
    TweenControls(const TweenEngine& engine, TweenId tween);
    // The engine of this handle while its world is the current one.
    TweenEngine* Owner() const;
    Self On(TweenEvent event, TweenCallback&& callback) const;
    // Runs `action` on the engine when this handle's world is current; returns this handle.
    template <class Action>
    Self With(Action action) const;

    TweenId id;
    std::uint32_t engineSerial = 0;
};

class TweenHandle : public TweenControls<TweenHandle> {
public:
    TweenHandle() = default;
    TweenHandle(const TweenEngine& engine, TweenId tween) : TweenControls(engine, tween) {}
};

class SequenceHandle : public TweenControls<SequenceHandle> {
public:
    SequenceHandle() = default;
    SequenceHandle(const TweenEngine& engine, TweenId tween) : TweenControls(engine, tween) {}
    operator TweenHandle() const;  // NOLINT: a sequence is a tween

    SequenceHandle Append(const TweenHandle& tween) const;
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(float atTime, const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    template <class F>
    SequenceHandle AppendCallback(F&& f) const { return AddCallback(-1, TweenCallback(std::forward<F>(f))); }
    template <class F>
    SequenceHandle InsertCallback(float atTime, F&& f) const {
        return AddCallback(atTime, TweenCallback(std::forward<F>(f)));
    }

private:
    SequenceHandle AddCallback(float atTime, TweenCallback&& callback) const;  // atTime < 0: append
};

// How the value types travel through the engine's four-component interpolation.
template <class T> struct TweenValue;
template <> struct TweenValue<float> {
    static glm::vec4 Pack(float v) { return {v, 0, 0, 0}; }
    static float Unpack(const glm::vec4& v) { return v.x; }
};
template <> struct TweenValue<int> {  // rounded to the nearest whole number; exact up to 2^24
    static glm::vec4 Pack(int v) { return {static_cast<float>(v), 0, 0, 0}; }
    static int Unpack(const glm::vec4& v) { return static_cast<int>(v.x < 0 ? v.x - 0.5f : v.x + 0.5f); }
};
template <> struct TweenValue<glm::vec2> {
    static glm::vec4 Pack(glm::vec2 v) { return {v, 0, 0}; }
    static glm::vec2 Unpack(const glm::vec4& v) { return {v.x, v.y}; }
};
template <> struct TweenValue<glm::vec3> {
    static glm::vec4 Pack(glm::vec3 v) { return {v, 0}; }
    static glm::vec3 Unpack(const glm::vec4& v) { return {v.x, v.y, v.z}; }
};
template <> struct TweenValue<glm::vec4> {  // colours
    static glm::vec4 Pack(glm::vec4 v) { return v; }
    static glm::vec4 Unpack(const glm::vec4& v) { return v; }
};

namespace Tween {

// Node tweens; each is keyed by its node for Kill / IsTweening.
TweenHandle Move(Node* node, glm::vec3 worldTarget, float duration);
TweenHandle MoveX(Node* node, float x, float duration);
TweenHandle MoveY(Node* node, float y, float duration);
TweenHandle MoveZ(Node* node, float z, float duration);
TweenHandle LocalMove(Node* node, glm::vec3 localTarget, float duration);
TweenHandle LocalMoveX(Node* node, float x, float duration);
TweenHandle LocalMoveY(Node* node, float y, float duration);
TweenHandle LocalMoveZ(Node* node, float z, float duration);
TweenHandle Rotate(Node* node, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle Rotate(Node* node, glm::quat worldRotation, float duration);
TweenHandle LocalRotate(Node* node, glm::vec3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Node* node, glm::quat localRotation, float duration);
TweenHandle Scale(Node* node, glm::vec3 localScale, float duration);
TweenHandle Scale(Node* node, float uniformScale, float duration);
// Arcs `jumps` times, `height` up the world y axis, on the way to `worldEnd` (LocalJump: a local end).
TweenHandle Jump(Node* node, glm::vec3 worldEnd, float height, int jumps, float duration);
TweenHandle LocalJump(Node* node, glm::vec3 localEnd, float height, int jumps, float duration);

// A nothing-moves tween of `seconds` (a timed wait with callbacks).
TweenHandle Interval(float seconds);
SequenceHandle Sequence();

namespace Detail {
// An empty std::function or null function pointer stays empty once wrapped, so the engine can refuse it.
template <class F>
bool IsEmpty(const F& f) {
    if constexpr (std::is_constructible_v<bool, const F&>) return !static_cast<bool>(f);
    return false;
}
template <class T, class Setter>
ValueSetter WrapSetter(Setter setter) {
    static_assert(sizeof(Setter) <= ValueSetter::kCapacity, "Tween: the setter captures too much; capture a pointer");
    if (IsEmpty(setter)) return {};
    return [s = std::move(setter)](const glm::vec4& v) mutable { s(TweenValue<T>::Unpack(v)); };
}
template <class T, class Getter>
ValueGetter WrapGetter(Getter getter) {
    static_assert(sizeof(Getter) <= ValueGetter::kCapacity, "Tween: the getter captures too much; capture a pointer");
    if (IsEmpty(getter)) return {};
    return [g = std::move(getter)]() mutable { return TweenValue<T>::Pack(g()); };
}
TweenHandle StartValue(ValueGetter getter, ValueSetter setter, glm::vec4 from, glm::vec4 to, float duration);
TweenHandle StartDelayedCall(float seconds, TweenCallback callback, bool realTime);
}  // namespace Detail

// From the getter's value at the start to `end`, through the setter. The value type is the getter's
// (float, int, glm::vec2, glm::vec3, glm::vec4).
template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
TweenHandle To(Getter getter, Setter setter, std::type_identity_t<T> end, float duration) {
    return Detail::StartValue(Detail::WrapGetter<T>(std::move(getter)), Detail::WrapSetter<T>(std::move(setter)),
                              glm::vec4(0.0f), TweenValue<T>::Pack(end), duration);
}

// From `from` to `to` through the setter, whatever the current value.
template <class T, class Setter>
TweenHandle Value(T from, std::type_identity_t<T> to, float duration, Setter setter) {
    return Detail::StartValue(ValueGetter(), Detail::WrapSetter<T>(std::move(setter)), TweenValue<T>::Pack(from),
                              TweenValue<T>::Pack(to), duration);
}

// Calls `callback` after `seconds` of game time (of real time with `realTime`); kill the handle to cancel.
template <class F>
TweenHandle DelayedCall(float seconds, F&& callback, bool realTime = false) {
    return Detail::StartDelayedCall(seconds, TweenCallback(std::forward<F>(callback)), realTime);
}

// Kills every top-level tween of `target` (a node, or a SetTarget key); returns how many.
int Kill(const void* target, bool complete = false);
int KillAll(bool complete = false);
bool IsTweening(const void* target);

}  // namespace Tween
}  // namespace Engine
