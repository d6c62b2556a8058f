// A value between minValue and maxValue set by pressing or dragging along the slider (left = min): the
// fill rect grows from the left to the value and the handle stands at it.
#pragma once

#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiValueEvent.h"

namespace Engine {

class Slider : public Selectable, public IBeginDragHandler, public IDragHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect;    // its right anchor follows the value
    Handle<RectTransform> handleRect;  // its anchors follow the value across its parent's rect
    UiValueEvent<float> onValueChanged;

    float Value() const { return value; }
    // Sets the value, clamped (and rounded for whole numbers); callbacks run when it changed.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float newValue, bool notify);
    void UpdateVisuals();
    // The rect the pointer moves the value across: the handle's parent, else the fill's, else the slider.
    RectTransform* TrackRect() const;
    void FollowPointer(glm::vec2 screenPoint);

    float value = 0;
    float grabOffset = 0;  // where on the handle it was pressed, so the handle does not jump
};

}  // namespace Engine
