// One passenger: its colour, its place in the walk to a bus, turning, and the seating animation.
#pragma once

#include <array>

#include <glm/vec3.hpp>

#include "platform/scene/Behaviour.h"

class PlaceArea;
class StickmanAnimation;

namespace Engine {
class MeshRenderer;
class Node;
}

class Stickman : public Engine::Behaviour {
public:
    static constexpr float TurnSpeed = 50.0f;

    Engine::MeshRenderer* render = nullptr;    // the body that shows the colour
    std::array<Engine::MeshRenderer*, 2> sleeves{};  // the arms, coloured with the body
    StickmanAnimation* stickAnimation = nullptr;
    Engine::Node* emojiPoint = nullptr;        // emoji anchor while waiting in line
    Engine::Node* emojiPointOnCar = nullptr;   // emoji anchor while seated
    Engine::MeshRenderer* highlightEffect = nullptr;  // glows and flashes when seated
    Engine::Node* headTop = nullptr;           // empty, at the top of the head and moving with it
    Engine::MeshRenderer* colourMark = nullptr;  // the colour-blind mark lying on the head
    bool isTurned = false;                     // reached the turn of the line
    ::PlaceArea* PlaceArea = nullptr;          // the bay of the bus it walks to
    bool IsLastPlace = false;                  // takes the bus's last seat
    int SeatIndex = 0;                         // the seat it takes
    Engine::Node* mTrasform = nullptr;         // own node, cached
    bool isSeated = false;                     // seating scale animation running
    float scaleDuration = 0.1f;                // seconds of the seating scale animation
    float seatTime = 0.0f;                     // seconds since it took its seat
    float scaleAmount = 0.0f;                  // scale change per second while seating
    int colorIndex = 0;                        // its colour; written by SetColor

    StickmanAnimation* Animation() const { return stickAnimation; }

    // Takes the passenger material of the colour from the active colour theme.
    void SetColor(int colorIndex);
    // Turns towards facing `direction` on the ground plane at TurnSpeed.
    void UpdateTurn(glm::vec3 direction);
    // Attaches to the seat point and starts the seating scale animation.
    void Seat(Engine::Node* seatPoint);
    void EmojiHappy();
    void EmojiAngry();
    // The layer of the body only.
    void SetLayer(int layer);
    // The whole passenger above (on) or below (off) the tutorial's dimming overlay.
    void ActiveForTutorial(bool on);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
