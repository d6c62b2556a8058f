// The passengers' reactions: every few seconds a waiting passenger near the front of the line looks
// angry, and a few seconds later one seated in a parked bus looks happy. One per board scene, reached
// through Instance(); it runs on game time through boosters and popups alike.
#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Random.h"
#include "platform/scene/Behaviour.h"

class Stickman;
class StickmanQueue;

class EmojiManager : public Engine::Behaviour {
public:
    static EmojiManager* Instance() { return instance.Get(); }

    std::vector<Stickman*> inCarStickmans;  // seated in buses still in their bays, in seating order
    float checkShowDuration = 3.0f;         // seconds between reactions
    float delay = 3.0f;                     // seconds before the first cycle
    std::vector<Engine::Node*> happyEmojis;  // bubbles, each hiding itself after its time
    std::vector<Engine::Node*> sadEmojis;
    int maxDisplayIndex = 15;                // only the first this-many of a list react
    StickmanQueue* queue = nullptr;          // whose passengers on screen are the line

    // The line's passengers on screen, head first (empty without a queue).
    const std::vector<Stickman*>& inLineStickmans() const;

    void AddInCarStickman(Stickman* stickman);
    void RemoveInCarStickman(Stickman* stickman);
    // One bubble of the kind, drawn at random, shown alone at `position`.
    void ShowHappy(glm::vec3 position);
    void ShowSad(glm::vec3 position);
    void StopEmoij();

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Task ReactionLoop();
    // A passenger among the first maxDisplayIndex of `list`, or null for an empty list.
    Stickman* Pick(const std::vector<Stickman*>& list);
    void ShowAlone(const std::vector<Engine::Node*>& bubbles, glm::vec3 position);

    static inline Engine::Handle<EmojiManager> instance;
    // Its own numbers: the reactions never take one from the board's generator.
    Engine::RandomGenerator random;
    Engine::CoroutineHandle loop;
};
