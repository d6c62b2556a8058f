/*
 * Appends root nodes that the scene then owns, built with plain new because Node's constructor is
 * private to its friends.
 */
#include "platform/scene/Scene.h"

#include "platform/core/World.h"

namespace Engine {

Scene::Scene(std::string sceneName, World& owner) : name(std::move(sceneName)), world(owner) {}

Scene::~Scene() = default;

Node* Scene::CreateNode(std::string nodeName) {
    roots.push_back(std::unique_ptr<Node>(new Node(std::move(nodeName), world)));
    Node* node = roots.back().get();
    node->scene = this;
    return node;
}

}  // namespace Engine
