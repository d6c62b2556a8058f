// Setting a slider's value from the pointer and showing it.
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Node.h"

namespace Engine {

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    // Both differences keep their sign, so a reversed range works: from 10 down to 0, a value of
    // 7.5 gives 0.25.
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * fraction); }

void Slider::SetValue(float newValue) { Set(newValue, true); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::Set(float newValue, bool notify) {
    const float lo = std::min(minValue, maxValue);
    const float hi = std::max(minValue, maxValue);
    // NaN would pass through the clamp and differ from every value, so it becomes the low end.
    if (std::isnan(newValue)) newValue = lo;
    newValue = std::clamp(newValue, lo, hi);
    if (wholeNumbers) newValue = std::round(newValue);
    const bool changed = newValue != value;
    value = newValue;
    // Redrawn even when the value is the same, as the range may have changed, and before the
    // callbacks, so they find the slider up to date.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value);
}

void Slider::UpdateVisuals() {
    const float fraction = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin.x = 0.0f;
        fill->anchorMax.x = fraction;
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin.x = fraction;
        handle->anchorMax.x = fraction;
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings a value outside the range back into it and places the fill and handle, without
    // telling listeners.
    Set(value, false);
}

RectTransform* Slider::TrackRect() const {
    // The handle's anchors are fractions of its parent's rect, so measuring the pointer there
    // makes the handle land under it.
    for (const RectTransform* part : {handleRect.Get(), fillRect.Get()})
        if (part && part->node()->Parent())
            if (RectTransform* track = part->node()->Parent()->GetComponent<RectTransform>()) return track;
    return node()->GetComponent<RectTransform>();
}

void Slider::FollowPointer(glm::vec2 screenPoint) {
    RectTransform* track = TrackRect();
    if (!track) return;
    const UiRect rect = track->Rect();
    if (rect.width <= 0.0f) return;
    const float local = track->ScreenToLocal(screenPoint).x + grabOffset;
    // On a track 200 wide with a centred pivot, rect.x is -100, so a local x of 50 gives 0.75.
    SetNormalizedValue(std::clamp((local - rect.x) / rect.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    // Cleared for each press, so one beside the handle brings the value straight to the pointer.
    grabOffset = 0.0f;
    RectTransform* handle = handleRect.Get();
    RectTransform* track = TrackRect();
    if (handle && track && handle->ContainsScreenPoint(eventData.position)) {
        // Pressed on the handle: keep the handle where it is under the pointer.
        const float handleCentre = track->ScreenToLocal(handle->LocalToScreen(handle->Rect().Center())).x;
        // With the handle's centre at 50 and the press at 56 this is -6, so FollowPointer still
        // arrives at 50. Later drags keep the same offset.
        grabOffset = handleCentre - track->ScreenToLocal(eventData.position).x;
    }
    FollowPointer(eventData.position);
}

void Slider::OnBeginDrag(PointerEventData& eventData) {
    if (IsInteractable()) FollowPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (IsInteractable()) FollowPointer(eventData.position);
}

}  // namespace Engine
