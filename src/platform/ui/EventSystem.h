// Pointer input for the interface, one per world (made on first use, kept in world.services). In the
// input phase of each frame, right after the pointer events are applied and before any Update, it
// hit-tests the pointer against the interface and sends presses, releases, clicks and drags to the
// first handler on the hit node or its parents. It also answers InputState::pointerOverUI, so the game
// never takes a tap on the interface for one on the board.
//
// Hit test: root canvases from the top one down, each in reverse draw order (later siblings and
// children first). A node is hit through an enabled Graphic with raycastTarget whose rect holds the
// point, when the node is active, every canvas group above blocks raycasts and every rect mask above
// holds the point.
//
// A press that moves more than the drag threshold (10 pixels on a screen 1080 wide, in proportion) is a
// drag and gives no click; a click needs the release over the node that took the press. A pressed node
// that is deactivated or destroyed before the release gets nothing more.
#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Object.h"
#include "platform/input/Input.h"
#include "platform/scene/Node.h"
#include "platform/ui/PointerEventData.h"

namespace Engine {

class World;

class EventSystem final : public InputPhaseListener {
public:
    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    // The current world's event system, made on first use.
    static EventSystem& Current();
    static EventSystem& Of(World& world);

    // The top interface node under a screen point, or null.
    Node* Raycast(glm::vec2 screenPoint) const;
    bool IsPointerOverUI(glm::vec2 screenPoint) const { return Raycast(screenPoint) != nullptr; }
    // Screen pixels a press must move to become a drag.
    float DragThreshold() const;
    // The pointer as of this frame's input phase.
    const PointerEventData& Pointer() const { return pointer; }
    bool IsPressing() const { return pressing; }

    void OnInputPhase() override;

private:
    void Press();
    void Move();
    void Release(bool mayClick);
    void EndPress();

    World& world;
    PointerEventData pointer;
    bool pressing = false;
    bool eligibleForClick = false;
    Handle<Node> pressTarget;  // the node whose down handler (or else click handler) took the press
    Handle<Node> dragTarget;   // the node whose drag handlers take the drag
};

}  // namespace Engine
