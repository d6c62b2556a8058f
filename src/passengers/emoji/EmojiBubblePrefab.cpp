/*
 * Builds the emoji manager and its bubbles entirely in code, under an inactive root that is
 * switched on last. Each bubble is a camera-facing sprite with its own hide timer, so whoever
 * shows one need not hide it again.
 */
#include "passengers/emoji/EmojiBubblePrefab.h"

#include <string>

#include "board/scene/LookAtCamera3D.h"
#include "framework/pool/AutoDisable.h"
#include "passengers/emoji/EmojiManager.h"
#include "platform/render/WorldSprite.h"
#include "platform/scene/Node.h"

namespace EmojiBubblePrefab {
namespace {

Engine::Node* Bubble(Engine::Node* parent, const std::string& name, const char* sprite) {
    Engine::Node* node = Engine::Node::Create(name, parent);
    node->AddComponent<LookAtCamera3D>();
    auto* picture = node->AddComponent<Engine::WorldSprite>();
    picture->sprite = sprite;
    picture->height = BubbleHeight;
    // Raises the picture by half its height, 1.7 / 2 = 0.85, so its bottom edge sits at the node's
    // position.
    picture->offset = {0.0f, BubbleHeight / 2, 0.0f};
    node->AddComponent<Corvan::Framework::AutoDisable>()->SetDuration(ShownSeconds);
    return node;
}

}  // namespace

EmojiManager* Build(Engine::Node* parent, StickmanQueue* queue) {
    Engine::Node* root = Engine::Node::Create("EmojiManager", parent);
    root->SetActive(false);  // wakes with its bubbles in place
    auto* manager = root->AddComponent<EmojiManager>();
    manager->queue = queue;
    for (int i = 0; i < BubblesPerKind; ++i) {
        manager->happyEmojis.push_back(Bubble(root, "Happy" + std::to_string(i), HappySprite));
        manager->sadEmojis.push_back(Bubble(root, "Sad" + std::to_string(i), SadSprite));
    }
    // Activation runs the manager's Awake, which hides the bubbles found in the two lists; both
    // must be full by now.
    root->SetActive(true);
    return manager;
}

}  // namespace EmojiBubblePrefab
