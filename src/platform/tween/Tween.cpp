/*
 * Gives game code its way into the tween engine: free functions start tweens in the current
 * world's engine, and the handles they return forward each later call to that engine. A handle
 * holds only an id and an engine serial, so every call looks the engine up again through EngineOf
 * and does nothing when the world has changed. Setters pass through With, which returns the handle
 * either way, so a fluent chain runs to its end even on an inert handle. The engine does the
 * timing, the interpolation and the checking of ids.
 */
#include "platform/tween/Tween.h"

#include "platform/core/World.h"

namespace Engine {
namespace {

// Needs a current world: unlike EngineOf, this does not ask World::HasCurrent first. Starting a
// tween and killing by target both go through here.
TweenEngine& Tweens() { return World::Current().tweens; }

// Generation 0 marks an empty handle and is tested first, so such a handle never reaches World.
// The serial test matters because slot numbers and generations repeat between engines: id {3, 1}
// can exist in two worlds, and only the serial tells them apart.
TweenEngine* EngineOf(std::uint32_t serial, TweenId id) {
    if (id.generation == 0 || !World::HasCurrent()) return nullptr;
    TweenEngine& engine = World::Current().tweens;
    return engine.Serial() == serial ? &engine : nullptr;
}

TweenHandle NodeTween(TweenKind kind, Node* node, glm::vec4 to, float duration, std::uint8_t axis = kAllAxes,
                      RotateMode mode = RotateMode::Fast) {
    // When the engine refuses the request, for example for a null node, the id comes back empty
    // and the returned handle is inert, so callers may still chain setters on it.
    TweenEngine& engine = Tweens();
    return {engine, engine.CreateNodeTween(kind, node, to, duration, axis, mode)};
}

// A single-axis move: the target's other components are unused.
TweenHandle AxisMove(TweenKind kind, Node* node, std::uint8_t axis, float value, float duration) {
    // The value sits in the component that the axis names: MoveY to 5 gives (0, 5, 0, 0) with axis
    // 1. The zeros are not targets.
    glm::vec4 to(0.0f);
    to[axis] = value;
    return NodeTween(kind, node, to, duration, axis);
}

// Written out member by member, so the layout is x, y, z, w whatever order glm uses to store or
// construct a quaternion.
glm::vec4 Pack(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

}  // namespace

// A missing engine counts as finished, so a coroutine does not wait on a tween whose world is
// gone. IsComplete is asked as well because a tween kept with SetAutoKill(false) stays active
// after its end.
bool TweenFinished::operator()() const {
    const TweenEngine* engine = EngineOf(this->engine, id);
    return !engine || !engine->IsActive(id) || engine->IsComplete(id);
}

// Keeps the serial rather than a pointer, so a handle may outlive its engine without dangling.
template <class Self>
TweenControls<Self>::TweenControls(const TweenEngine& engine, TweenId tween)
    : id(tween), engineSerial(engine.Serial()) {}

template <class Self>
TweenEngine* TweenControls<Self>::Owner() const {
    return EngineOf(engineSerial, id);
}

template <class Self>
template <class Action>
Self TweenControls<Self>::With(Action action) const {
    // The action runs before With returns, which is why the lambdas passed in may capture locals
    // and parameters by reference.
    if (TweenEngine* e = Owner()) action(*e);
    return static_cast<const Self&>(*this);
}

template <class Self>
Self TweenControls<Self>::On(TweenEvent event, TweenCallback&& callback) const {
    // The callback is moved only when the engine is found; otherwise it stays with the caller's
    // temporary and is destroyed there.
    return With([&](TweenEngine& e) { e.SetCallback(id, event, std::move(callback)); });
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
    const TweenEngine* e = Owner();
    return e && e->IsActive(id);
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
    const TweenEngine* e = Owner();
    return e && e->IsPlaying(id);
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
    const TweenEngine* e = Owner();
    return e && e->IsComplete(id);
}

// An inert handle reports 0, and a tween that loops forever reports infinity when loops are
// included.
template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
    const TweenEngine* e = Owner();
    return e ? e->Duration(id, includeLoops) : 0.0f;
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
    With([&](TweenEngine& e) { e.Kill(id, complete); });
}

template <class Self>
void TweenControls<Self>::Complete(bool withCallbacks) const {
    With([&](TweenEngine& e) { e.Complete(id, withCallbacks); });
}

template <class Self>
void TweenControls<Self>::Pause() const {
    With([&](TweenEngine& e) { e.Pause(id); });
}

template <class Self>
void TweenControls<Self>::Play() const {
    With([&](TweenEngine& e) { e.Play(id); });
}

template <class Self>
void TweenControls<Self>::Restart() const {
    With([&](TweenEngine& e) { e.Restart(id); });
}

template <class Self>
void TweenControls<Self>::PlayBackwards() const {
    With([&](TweenEngine& e) { e.PlayBackwards(id); });
}

template <class Self>
void TweenControls<Self>::PlayForward() const {
    With([&](TweenEngine& e) { e.PlayForward(id); });
}

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease) const {
    // The overshoot default depends on the ease, so it is looked up here and both overloads end in
    // the same engine call.
    return SetEase(ease, DefaultOvershoot(ease), 0.0f);
}

template <class Self>
Self TweenControls<Self>::SetEase(Ease ease, float overshoot, float period) const {
    return With([&](TweenEngine& e) { e.SetEase(id, ease, overshoot, period); });
}

template <class Self>
Self TweenControls<Self>::SetEase(const AnimationCurve& curve) const {
    return With([&](TweenEngine& e) { e.SetEase(id, curve); });
}

template <class Self>
Self TweenControls<Self>::SetDelay(float seconds) const {
    return With([&](TweenEngine& e) { e.SetDelay(id, seconds); });
}

template <class Self>
Self TweenControls<Self>::SetLoops(int loops, LoopType type) const {
    return With([&](TweenEngine& e) { e.SetLoops(id, loops, type); });
}

template <class Self>
Self TweenControls<Self>::SetUpdate(bool realTime) const {
    return With([&](TweenEngine& e) { e.SetRealTime(id, realTime); });
}

template <class Self>
Self TweenControls<Self>::SetAutoKill(bool autoKill) const {
    return With([&](TweenEngine& e) { e.SetAutoKill(id, autoKill); });
}

template <class Self>
Self TweenControls<Self>::SetTarget(const void* key) const {
    return With([&](TweenEngine& e) { e.SetTarget(id, key); });
}

// The member definitions above are visible only in this file, so the header's users link against
// these two instantiations. A new handle type needs its own line here, after the definitions.
template class TweenControls<TweenHandle>;
template class TweenControls<SequenceHandle>;

// The result carries the same id, so both handles control one tween. An inert sequence converts to
// an empty handle.
SequenceHandle::operator TweenHandle() const {
    const TweenEngine* e = Owner();
    return e ? TweenHandle(*e, id) : TweenHandle();
}

// A tween of another world's engine is not added.
SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    // With has checked only the sequence's own engine. The argument needs its own test, since its
    // id could match an unrelated slot here; an empty handle has serial 0 and fails it too.
    return With([&](TweenEngine& e) { if (tween.EngineSerial() == engineSerial) e.Append(id, tween.Id()); });
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    return With([&](TweenEngine& e) { if (tween.EngineSerial() == engineSerial) e.Join(id, tween.Id()); });
}

SequenceHandle SequenceHandle::Insert(float atTime, const TweenHandle& tween) const {
    return With([&](TweenEngine& e) { if (tween.EngineSerial() == engineSerial) e.Insert(id, atTime, tween.Id()); });
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    return With([&](TweenEngine& e) { e.AppendInterval(id, seconds); });
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    return With([&](TweenEngine& e) { e.PrependInterval(id, seconds); });
}

SequenceHandle SequenceHandle::AddCallback(float atTime, TweenCallback&& callback) const {
    return With([&](TweenEngine& e) {
        // Any negative time means append, so InsertCallback at -0.5 also lands at the end, while 0
        // inserts at the start.
        if (atTime < 0) e.AppendCallback(id, std::move(callback));
        else e.InsertCallback(id, atTime, std::move(callback));
    });
}

namespace Tween {

TweenHandle Move(Node* node, glm::vec3 worldTarget, float duration) {
    return NodeTween(TweenKind::Move, node, glm::vec4(worldTarget, 0.0f), duration);
}
TweenHandle MoveX(Node* node, float x, float duration) { return AxisMove(TweenKind::Move, node, 0, x, duration); }
TweenHandle MoveY(Node* node, float y, float duration) { return AxisMove(TweenKind::Move, node, 1, y, duration); }
TweenHandle MoveZ(Node* node, float z, float duration) { return AxisMove(TweenKind::Move, node, 2, z, duration); }

TweenHandle LocalMove(Node* node, glm::vec3 localTarget, float duration) {
    return NodeTween(TweenKind::LocalMove, node, glm::vec4(localTarget, 0.0f), duration);
}
TweenHandle LocalMoveX(Node* node, float x, float duration) { return AxisMove(TweenKind::LocalMove, node, 0, x, duration); }
TweenHandle LocalMoveY(Node* node, float y, float duration) { return AxisMove(TweenKind::LocalMove, node, 1, y, duration); }
TweenHandle LocalMoveZ(Node* node, float z, float duration) { return AxisMove(TweenKind::LocalMove, node, 2, z, duration); }

TweenHandle Rotate(Node* node, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    return NodeTween(TweenKind::Rotate, node, glm::vec4(eulerDegrees, 0.0f), duration, kAllAxes, mode);
}
// A quaternion target has no mode parameter, so it takes NodeTween's default, RotateMode::Fast.
TweenHandle Rotate(Node* node, glm::quat worldRotation, float duration) {
    return NodeTween(TweenKind::RotateQuaternion, node, Pack(worldRotation), duration);
}
TweenHandle LocalRotate(Node* node, glm::vec3 eulerDegrees, float duration, RotateMode mode) {
    return NodeTween(TweenKind::LocalRotate, node, glm::vec4(eulerDegrees, 0.0f), duration, kAllAxes, mode);
}
TweenHandle LocalRotate(Node* node, glm::quat localRotation, float duration) {
    return NodeTween(TweenKind::LocalRotateQuaternion, node, Pack(localRotation), duration);
}

TweenHandle Scale(Node* node, glm::vec3 localScale, float duration) {
    return NodeTween(TweenKind::Scale, node, glm::vec4(localScale, 0.0f), duration);
}
TweenHandle Scale(Node* node, float uniformScale, float duration) {
    return Scale(node, glm::vec3(uniformScale), duration);
}

TweenHandle Jump(Node* node, glm::vec3 worldEnd, float height, int jumps, float duration) {
    TweenEngine& engine = Tweens();
    return {engine, engine.CreateJump(TweenKind::Jump, node, worldEnd, height, jumps, duration)};
}
TweenHandle LocalJump(Node* node, glm::vec3 localEnd, float height, int jumps, float duration) {
    TweenEngine& engine = Tweens();
    return {engine, engine.CreateJump(TweenKind::LocalJump, node, localEnd, height, jumps, duration)};
}

TweenHandle Interval(float seconds) {
    TweenEngine& engine = Tweens();
    return {engine, engine.CreateInterval(seconds)};
}

SequenceHandle Sequence() {
    TweenEngine& engine = Tweens();
    return {engine, engine.CreateSequence()};
}

namespace Detail {

// An empty getter means that `from` is the real start value. To passes zeros for it along with a
// getter.
TweenHandle StartValue(ValueGetter getter, ValueSetter setter, glm::vec4 from, glm::vec4 to, float duration) {
    TweenEngine& engine = Tweens();
    return {engine, engine.CreateValueTween(std::move(getter), std::move(setter), from, to, duration)};
}

TweenHandle StartDelayedCall(float seconds, TweenCallback callback, bool realTime) {
    TweenEngine& engine = Tweens();
    // A delayed call is an interval whose Complete event runs the callback, so killing the handle
    // without completing it cancels the call.
    const TweenId id = engine.CreateInterval(seconds);
    engine.SetRealTime(id, realTime);
    engine.SetCallback(id, TweenEvent::Complete, std::move(callback));
    return {engine, id};
}

}  // namespace Detail

int Kill(const void* target, bool complete) { return Tweens().Kill(target, complete); }
int KillAll(bool complete) { return Tweens().KillAll(complete); }
bool IsTweening(const void* target) { return Tweens().IsTweening(target); }

}  // namespace Tween
}  // namespace Engine
