// A scrolled view of content larger than its viewport: dragging moves the content, a released drag
// coasts on and slows down (inertia), and content pulled past an edge resists and springs back
// (elastic). It runs on real time, so a paused game (time scale 0) still scrolls.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Object.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiValueEvent.h"

namespace Engine {

class ScrollView : public Behaviour,
                   public IPointerDownHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType {
        Unrestricted,  // the content may leave the viewport
        Elastic,       // pulled past an edge it resists, and springs back when let go
        Clamped,       // it stops at the edges
    };

    Handle<RectTransform> content;   // moved by its anchoredPosition; a child of the viewport
    Handle<RectTransform> viewport;  // the node's own rect when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;         // seconds the spring takes, roughly, to bring the content back
    bool inertia = true;
    float decelerationRate = 0.135f; // the part of its speed a coasting content keeps after a second
    // The normalised position (0..1 each way, 0 = left / bottom) whenever the content moved.
    UiValueEvent<glm::vec2> onValueChanged;

    // Canvas units per second in the viewport's space.
    glm::vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = glm::vec2(0.0f); }
    bool Dragging() const { return dragging; }
    // Where the viewport stands over the content: 0 shows the left / bottom edge, 1 the right / top.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // The content's and the viewport's rects in the viewport's local space.
    void UpdateBounds();
    // How far the content must move to be back inside the viewport after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void SetContentPosition(glm::vec2 position);

    UiRect viewBounds;
    UiRect contentBounds;
    glm::vec2 velocity{0.0f};
    glm::vec2 pointerStartLocal{0.0f};
    glm::vec2 contentStartPosition{0.0f};
    glm::vec2 previousPosition{0.0f};
    bool dragging = false;
};

}  // namespace Engine
