// The board's emoji manager with its bubbles: round speech bubbles with a face, standing upright over
// the passenger and turned to the camera, each hiding itself a while after it is shown.
#pragma once

class EmojiManager;
class StickmanQueue;

namespace Engine {
class Node;
}

namespace EmojiBubblePrefab {

inline constexpr int BubblesPerKind = 3;
inline constexpr float ShownSeconds = 2.0f;
inline constexpr float BubbleHeight = 1.7f;  // metres; its tail's tip stands on the anchor
inline constexpr const char* HappySprite = "EmojiHappy";
inline constexpr const char* SadSprite = "EmojiSad";

EmojiManager* Build(Engine::Node* parent, StickmanQueue* queue);

}  // namespace EmojiBubblePrefab
