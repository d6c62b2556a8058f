// The remaining-passenger counter: how many passengers still wait and what share of the level that is.
// Its zero wins the level.
#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "framework/events/BaseEvent.h"
#include "platform/scene/Behaviour.h"

namespace Engine {
class Node;
class TextLabel;
}

class NumberDisplayBoard : public Engine::Behaviour {
public:
    // Raised when the last passenger of the level has sat down.
    static inline Corvan::Framework::BaseEvent<> OnStickmanCleared;

    std::string numberText;               // passengers left, as shown
    std::string percentText;              // share left in percent, as shown
    float oneTextXPos = 0.2f;             // x of percentGroup for a one-digit share
    float threeTextXPos = 0.2f;           // x of percentGroup for a three-digit share
    Engine::Node* percentGroup = nullptr; // holds the percent text
    Engine::TextLabel* numberLabel = nullptr;   // draws numberText
    Engine::TextLabel* percentLabel = nullptr;  // draws percentText
    int percent = 100;
    int stickmanNumber = 0;
    int maxNumber = 0;
    glm::vec3 threeNumberPos{0.0f};
    glm::vec3 twoNumberPos{0.0f};
    glm::vec3 oneNumberPos{0.0f};

    int Percent() const { return percent; }
    void Init(int total);
    // stickmanNumber / maxNumber in percent, to the nearest integer with halves to even.
    int GetPercent() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStickmanPlaced();
    void ShowTexts();
};
