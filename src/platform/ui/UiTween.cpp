/*
 * Builds each interface tween from a getter, a setter and an end value given to Tween::To, then
 * ties it to the component's node and turns SetUpdate on. FieldTo does this for a whole field
 * through a member pointer; the Graphic fade writes its own pair, because alpha is only one
 * channel inside the colour. A null component gives back an empty handle and starts nothing.
 */
#include "platform/ui/UiTween.h"

#include "platform/core/Object.h"
#include "platform/scene/Node.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Engine::UiTween {
namespace {

// Tweens `component->*field` to `to`; the getter and setter hold a handle, so a tween outliving its
// component does nothing.
template <class C, class T>
TweenHandle FieldTo(C* component, T C::*field, T to, float seconds) {
    if (!component) return {};
    const Handle<C> target(component);
    // The getter must return something even when the component is gone, so it yields T{} (0 for a
    // float); the setter then drops whatever was computed from it.
    return Tween::To([target, field] { C* c = target.Get(); return c ? c->*field : T{}; },
                     [target, field](T value) { if (C* c = target.Get()) c->*field = value; }, to, seconds)
        .SetTarget(component->node())
        .SetUpdate(true);
}

}  // namespace

TweenHandle Fade(CanvasGroup* group, float to, float seconds) { return FieldTo(group, &CanvasGroup::alpha, to, seconds); }

TweenHandle Fade(Graphic* graphic, float to, float seconds) {
    if (!graphic) return {};
    const Handle<Graphic> target(graphic);
    // Touches color.a alone, so red, green and blue stay as other code sets them during the fade.
    return Tween::To([target] { Graphic* g = target.Get(); return g ? g->color.a : 0.0f; },
                     [target](float a) { if (Graphic* g = target.Get()) g->color.a = a; }, to, seconds)
        .SetTarget(graphic->node())
        .SetUpdate(true);
}

TweenHandle AnchorMove(RectTransform* rect, glm::vec2 to, float seconds) {
    return FieldTo(rect, &RectTransform::anchoredPosition, to, seconds);
}

TweenHandle Size(RectTransform* rect, glm::vec2 to, float seconds) {
    return FieldTo(rect, &RectTransform::sizeDelta, to, seconds);
}

TweenHandle Color(Graphic* graphic, glm::vec4 to, float seconds) { return FieldTo(graphic, &Graphic::color, to, seconds); }

}  // namespace Engine::UiTween
