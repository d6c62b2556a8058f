#include "board/scene/EffectPrefabs.h"

#include "board/scene/Looks.h"
#include "framework/pool/AutoDisable.h"
#include "platform/scene/Node.h"

namespace {

// A glowing ball that switches itself off after `seconds`, which returns it to its pool.
Engine::Node* Flash(Engine::Node* parent, const char* name, float diameter, float seconds) {
    Engine::Node* root = Engine::Node::Create(name, parent);
    Looks::Sphere(root, "Look", diameter, glm::vec3(0.0f), Looks::Spark);
    root->AddComponent<Corvan::Framework::AutoDisable>()->SetDuration(seconds);
    return root;
}

}  // namespace

Engine::Prefab CarImpactPrefab() {
    return [](Engine::Node* parent) { return Flash(parent, "CarImpact", 0.6f, 0.4f); };
}

Engine::Prefab CarCollectFxPrefab() {
    return [](Engine::Node* parent) { return Flash(parent, "CarCollectFx", 0.35f, 0.3f); };
}
