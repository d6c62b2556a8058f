// The pointer as interface handlers see it, and the handler interfaces a component implements to be
// told of presses, releases, clicks and drags. Positions are screen pixels (origin lower left).
#pragma once

#include <glm/vec2.hpp>

namespace Engine {

class Node;

struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 pressPosition{0.0f};
    glm::vec2 delta{0.0f};       // movement since the last frame
    bool dragging = false;       // moved past the drag threshold since the press
    Node* pressedNode = nullptr; // the node that took the press (its down or click handler)
    Node* dragNode = nullptr;    // the node that takes the drag
    Node* hitNode = nullptr;     // the top node under the pointer now
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};

}  // namespace Engine
