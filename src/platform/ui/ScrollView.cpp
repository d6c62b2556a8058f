// Dragging, coasting and springing back of a scroll view, on real time.
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Time.h"
#include "platform/scene/Node.h"

namespace Engine {
namespace {

// A speed under one canvas unit per second counts as stopped.
constexpr float RestSpeed = 1.0f;

// The critically damped spring toward `target` that the elastic edge uses: it arrives in about
// `smoothTime` seconds without overshooting.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that passes the target from either side lands on it exactly and gives up its speed,
    // so the spring cannot swing back and forth.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        speed = 0.0f;
    }
    return output;
}

// How far content pulled `overStretch` past an edge of a view `viewSize` long shows: ever less, never
// more than the view.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // In a view 400 long, a pull of 400 shows as about 142: 1 - 1 / 1.55 is 0.355 of the view. The
    // sign of the pull is kept.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollView::View() const {
    if (RectTransform* view = viewport.Get()) return view;
    return node()->GetComponent<RectTransform>();
}

void ScrollView::UpdateBounds() {
    RectTransform* view = View();
    RectTransform* moved = content.Get();
    if (!view || !moved) return;
    viewBounds = view->Rect();
    glm::vec2 lo{std::numeric_limits<float>::max()};
    glm::vec2 hi{std::numeric_limits<float>::lowest()};
    // The corners go through screen pixels into the view's space, so any scale or rotation between
    // the two is counted; a turned content gets its enclosing upright box.
    for (const glm::vec2 corner : moved->WorldCorners()) {
        const glm::vec2 local = view->ScreenToLocal(corner);
        lo = glm::min(lo, local);
        hi = glm::max(hi, local);
    }
    contentBounds = UiRect::FromMinMax(lo, hi);
    // Content smaller than the view counts as the view's size, placed by its pivot, so it rests where
    // its pivot says instead of being pushed to both edges at once.
    const glm::vec2 pivot = moved->pivot;
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = viewBounds.Size()[axis] - contentBounds.Size()[axis];
        if (excess <= 0.0f) continue;
        float& start = axis == 0 ? contentBounds.x : contentBounds.y;
        float& length = axis == 0 ? contentBounds.width : contentBounds.height;
        // With a view of 300, content of 200 and pivot 1, the start moves back by the whole excess
        // of 100 and the far edge stays where it was.
        start -= excess * pivot[axis];
        length += excess;
    }
}

// Works on the bounds of the last UpdateBounds, so callers refresh them first. With a view from 0
// to 100 and content from -50 to 150, a delta of 70 puts the low edge at 20 and the offset is -20.
// UpdateBounds makes content at least as long as the view, so one edge per axis is enough to
// correct.
glm::vec2 ScrollView::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    const glm::vec2 lo = contentBounds.Min() + delta;
    const glm::vec2 hi = contentBounds.Max() + delta;
    const glm::vec2 viewLo = viewBounds.Min();
    const glm::vec2 viewHi = viewBounds.Max();
    const bool moves[2] = {horizontal, vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!moves[axis]) continue;
        if (lo[axis] > viewLo[axis]) offset[axis] = viewLo[axis] - lo[axis];
        else if (hi[axis] < viewHi[axis]) offset[axis] = viewHi[axis] - hi[axis];
    }
    return offset;
}

void ScrollView::SetContentPosition(glm::vec2 position) {
    RectTransform* moved = content.Get();
    // A locked axis keeps its present position whatever the caller worked out. The content must
    // exist here; callers check it.
    if (!horizontal) position.x = moved->anchoredPosition.x;
    if (!vertical) position.y = moved->anchoredPosition.y;
    if (position == moved->anchoredPosition) return;
    moved->anchoredPosition = position;
    // The bounds must follow the move at once, since NormalizedPosition reads them without
    // refreshing.
    UpdateBounds();
}

void ScrollView::OnPointerDown(PointerEventData&) { velocity = glm::vec2(0.0f); }

void ScrollView::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = View();
    if (!view || !content || !IsActiveAndEnabled()) return;
    UpdateBounds();
    // Measured from the press, not from where the drag was recognised, so the content also covers
    // the distance of the drag threshold.
    pointerStartLocal = view->ScreenToLocal(eventData.pressPosition);
    contentStartPosition = content->anchoredPosition;
    velocity = glm::vec2(0.0f);
    dragging = true;
}

void ScrollView::OnDrag(PointerEventData& eventData) {
    if (!dragging || !content) return;
    UpdateBounds();
    const glm::vec2 pointerDelta = View()->ScreenToLocal(eventData.position) - pointerStartLocal;
    glm::vec2 position = contentStartPosition + pointerDelta;
    // The target is worked out from the start of the drag, so frame errors do not add up, while
    // CalculateOffset wants the step from where the content is now.
    const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
    // This puts the content at the edge; the elastic case then lets part of the pull back in.
    // Pulled 100 past the edge of a view 400 long, the offset is -100 and the content shows about
    // 48 past it.
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Past the edge the content follows the pointer ever more slowly.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewBounds.Size()[axis]);
    }
    SetContentPosition(position);
}

// The velocity gathered in LateUpdate is kept, and the content coasts on it.
void ScrollView::OnEndDrag(PointerEventData&) { dragging = false; }

void ScrollView::OnDisable() {
    dragging = false;
    velocity = glm::vec2(0.0f);
}

void ScrollView::LateUpdate() {
    RectTransform* moved = content.Get();
    if (!moved || !View()) return;
    const float dt = Time::unscaledDeltaTime();
    // Refreshed each frame, because the layout or the content's size may have changed without a
    // drag.
    UpdateBounds();
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (!dragging && dt > 0.0f && (offset != glm::vec2(0.0f) || velocity != glm::vec2(0.0f))) {
        glm::vec2 position = moved->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring takes over from coasting on that axis, starting from the
            // speed the content already has.
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity[axis] = std::fabs(speed) < RestSpeed ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to the frame time makes the slowdown independent of frame rate:
                // at 0.135, half a second leaves about 0.37 of the speed.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::fabs(velocity[axis]) < RestSpeed) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        if (movementType == MovementType::Clamped) {
            const glm::vec2 delta = position - moved->anchoredPosition;
            // The step is cut back so that it ends at the edge.
            position += CalculateOffset(delta);
        }
        SetContentPosition(position);
    }
    if (dragging && inertia && dt > 0.0f) {
        const glm::vec2 frameVelocity = (moved->anchoredPosition - previousPosition) / dt;
        // Blending evens out jerky frames: a frame of 0.02 s moves the velocity a fifth of the way
        // to the measured one. A pointer held still lets it fade, so releasing then hardly coasts.
        velocity = glm::mix(velocity, frameVelocity, std::min(1.0f, dt * 10.0f));
    }
    // Comparing positions also catches moves made outside this method, such as
    // SetNormalizedPosition. The new position is stored before the callbacks run, so a move made
    // by one of them is reported next frame.
    if (moved->anchoredPosition != previousPosition) {
        previousPosition = moved->anchoredPosition;
        onValueChanged.Invoke(NormalizedPosition());
    }
}

glm::vec2 ScrollView::NormalizedPosition() const {
    glm::vec2 out{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float travel = contentBounds.Size()[axis] - viewBounds.Size()[axis];
        // A view from 0 to 100 over content from -50 to 150 has a travel of 100 and gives 0.5.
        // Content pulled past an edge gives a value outside 0 to 1; an axis with no travel gives
        // 0.
        if (travel > 0.0f) out[axis] = (viewBounds.Min()[axis] - contentBounds.Min()[axis]) / travel;
    }
    return out;
}

void ScrollView::SetNormalizedPosition(glm::vec2 position) {
    RectTransform* moved = content.Get();
    if (!moved || !View()) return;
    UpdateBounds();
    glm::vec2 target = moved->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        const float travel = contentBounds.Size()[axis] - viewBounds.Size()[axis];
        if (travel <= 0.0f) continue;
        // The inverse of NormalizedPosition: where the content's low edge must stand for the
        // wanted fraction.
        const float wantedMin = viewBounds.Min()[axis] - std::clamp(position[axis], 0.0f, 1.0f) * travel;
        target[axis] += wantedMin - contentBounds.Min()[axis];
    }
    // Leftover speed would carry the content away from the position just set.
    velocity = glm::vec2(0.0f);
    SetContentPosition(target);
}

}  // namespace Engine
