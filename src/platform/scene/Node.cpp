/*
 * Keeps the node tree: ownership in sibling lists, activation that flows down from the parents,
 * and world transforms derived by walking up. SetActive and SetParent finish with
 * RefreshActivation, which runs a first Awake and hands behaviours to the world's Activate and
 * Deactivate. Those callbacks may change the tree again, so its loops reread the state at each
 * step. The transform setters turn world values into local fields through the parent. They mark
 * nothing as dirty, since CachedWorld compares the fields and the parent's stamp on each request.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace Engine {
namespace {

// Degrees in [0, 360), as an editor shows them.
glm::vec3 Wrap(glm::vec3 degrees) {
    for (int i = 0; i < 3; ++i) {
        degrees[i] = std::fmod(degrees[i], 360.0f);
        if (degrees[i] < 0) degrees[i] += 360.0f;
        // Comes after the shift, since a tiny negative angle lands just below 360 or rounds to it:
        // -0.0001 becomes about 359.9999 and then 0, while -90 simply becomes 270.
        if (degrees[i] > 359.9995f) degrees[i] = 0;
    }
    return degrees;
}

// Euler angles apply z, then x, then y (about the world axes): yaw last, as a top-down game wants.
glm::quat FromEuler(glm::vec3 degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::quat_cast(glm::eulerAngleYXZ(r.y, r.x, r.z));
}

glm::vec3 ToEuler(glm::quat q) {
    float y = 0, x = 0, z = 0;
    // The angles come out in y, x, z order, matching the composition in FromEuler, and are put
    // back as x, y, z below.
    glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
    return Wrap(glm::degrees(glm::vec3(x, y, z)));
}

}  // namespace

Node::Node(std::string nodeName, World& owner) : name(std::move(nodeName)), world(owner) {}

Node::~Node() = default;

Node* Node::Create(std::string name, Node* parent) { return World::Current().CreateNode(std::move(name), parent); }

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    // A root has no parent to hold it back, so it counts as having an active one.
    RefreshActivation(parent ? parent->activeInHierarchy : true);
}

void Node::RefreshActivation(bool parentActive) {
    const bool now = parentActive && activeSelf && !destroyQueued;
    // Stops the walk at an unchanged node: its subtree depends on this value alone from above, so
    // nothing below can change either.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    // By index: a callback may add components or children, or deactivate this node again.
    for (size_t i = 0; i < components.size(); ++i) {
        Behaviour& b = *components[i];
        if (now) {
            // An earlier callback deactivated this node. The nested call has already taken the
            // running behaviours down, so the rest must not be woken.
            if (!activeInHierarchy) break;
            if (!b.awoken) {
                b.awoken = true;
                b.Awake();
            }
            // Every condition is tested again after Awake, which may have disabled the behaviour,
            // already started it, deactivated the node or queued a destruction.
            if (b.enabled && !b.running && activeInHierarchy && !b.destroyQueued) world.Activate(b);
        } else if (b.running) {
            world.Deactivate(b, true);
        }
    }
    // A handler may move a child away (a pool taking back its instance): then the same index holds
    // the next sibling.
    for (size_t i = 0; i < children.size();) {
        Node* child = children[i].get();
        // Passes the current state rather than `now`, as a component callback above may have
        // switched this node meanwhile.
        child->RefreshActivation(activeInHierarchy);
        if (i < children.size() && children[i].get() == child) ++i;
    }
}

Behaviour* Node::Attach(std::unique_ptr<Behaviour> behaviour) {
    Behaviour* b = behaviour.get();
    b->owner = this;
    // Owner and list entry are in place before Awake runs, so Awake can use node() and find its
    // own component there.
    components.push_back(std::move(behaviour));
    ++componentsVersion;
    if (activeInHierarchy) {
        b->awoken = true;
        b->Awake();
        if (b->enabled && activeInHierarchy && !b->running && !b->destroyQueued) world.Activate(*b);
    }
    return b;
}

// The list that owns this node: the parent's children, or the scene's roots for a node without a
// parent.
std::vector<std::unique_ptr<Node>>& Node::SiblingList() const { return parent ? parent->children : scene->roots; }

Node* Node::Find(std::string_view childName) const {
    for (const auto& c : children)
        if (c->name == childName) return c.get();
    return nullptr;
}

int Node::SiblingIndex() const {
    const auto& list = SiblingList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int from = SiblingIndex();
    // Out-of-range indices are clamped to the ends: in a list of three, -1 means 0 and 9 means 2.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    auto self = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    // `to` is the final position, so it needs no shift after the erase: moving A to 2 in [A, B, C]
    // leaves [B, C], and inserting at 2 gives [B, C, A].
    list.insert(list.begin() + to, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size()) - 1); }

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent)
        if (n == ancestor) return true;
    return false;
}

void Node::SetSceneRecursive(Scene* newScene) {
    scene = newScene;
    for (auto& c : children) c->SetSceneRecursive(newScene);
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == parent) return;
    // Such a move would close a cycle, cutting the subtree off from its scene and making every
    // walk up the parents endless.
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("Node::SetParent: '{}' cannot become a child of its own descendant '{}'", name, newParent->name);
        return;
    }
    // The world placement has to be read while the old parent is still linked, because all three
    // values are derived through it.
    const glm::vec3 worldPosition = Position();
    const glm::quat worldRotation = Rotation();
    const glm::vec3 worldScale = LossyScale();

    auto& from = SiblingList();
    auto it = std::find_if(from.begin(), from.end(), [this](const auto& p) { return p.get() == this; });
    // Holds ownership while the node is in neither list; erasing the entry without this move would
    // delete the node.
    std::unique_ptr<Node> self = std::move(*it);
    from.erase(it);

    Scene* targetScene = newParent ? newParent->scene : scene;
    parent = newParent;
    (newParent ? newParent->children : targetScene->roots).push_back(std::move(self));
    // The whole subtree takes the new scene, since a root finds its sibling list through its scene
    // pointer.
    SetSceneRecursive(targetScene);

    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
        // Undoes the parent's scale per axis: world scale 6 under a parent of scale 2 gives local
        // scale 3.
        localScale = worldScale / parentScale;
    }
    // Comes last, so callbacks triggered by the move see the new parent and the final transform.
    RefreshActivation(parent ? parent->activeInHierarchy : true);
}

namespace {

template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

std::atomic<std::uint64_t> lastWorldStamp{0};

}  // namespace

// Bitwise comparison keeps the result exactly what a fresh computation gives (signed zeros included).
const Node::WorldCache& Node::CachedWorld() const {
    // The parent is brought up to date first, recursively to the root, so a change in any ancestor
    // arrives here as a new parent stamp.
    const WorldCache* parentCache = parent ? &parent->CachedWorld() : nullptr;
    const std::uint64_t parentStamp = parentCache ? parentCache->stamp : 0;
    WorldCache& c = worldCache;
    if (c.stamp != 0 && c.parent == parent && c.parentStamp == parentStamp && SameBits(c.position, localPosition) &&
        SameBits(c.rotation, localRotation) && SameBits(c.scale, localScale))
        return c;
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation) *
                            glm::scale(glm::mat4(1.0f), localScale);
    c.world = parentCache ? parentCache->world * local : local;
    c.position = localPosition;
    c.rotation = localRotation;
    c.scale = localScale;
    c.parent = parent;
    c.parentStamp = parentStamp;
    // A new stamp for each rebuild makes the children's stored parentStamp stale. Adding 1 keeps 0
    // free for "nothing cached"; relaxed order is enough because only uniqueness matters.
    c.stamp = lastWorldStamp.fetch_add(1, std::memory_order_relaxed) + 1;
    return c;
}

glm::mat4 Node::LocalToWorldMatrix() const { return CachedWorld().world; }

// localPosition lies in the parent's space, so the parent's matrix maps it, not this node's own.
glm::vec3 Node::Position() const { return parent ? parent->TransformPoint(localPosition) : localPosition; }

void Node::SetPosition(glm::vec3 worldPosition) {
    localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
}

glm::quat Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

void Node::SetRotation(glm::quat worldRotation) {
    // Solves parent * local = world for local; normalizing keeps rounding errors from building up
    // over repeated calls.
    localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * worldRotation) : worldRotation;
}

// A per-axis product that ignores rotation, so it cannot express the skew of a rotated child under
// an unevenly scaled parent.
glm::vec3 Node::LossyScale() const { return parent ? parent->LossyScale() * localScale : localScale; }

glm::vec3 Node::EulerAngles() const { return ToEuler(Rotation()); }
void Node::SetEulerAngles(glm::vec3 degrees) { SetRotation(FromEuler(degrees)); }
glm::vec3 Node::LocalEulerAngles() const { return ToEuler(localRotation); }
void Node::SetLocalEulerAngles(glm::vec3 degrees) { localRotation = FromEuler(degrees); }

glm::vec3 Node::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Node::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Node::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

glm::vec3 Node::TransformPoint(glm::vec3 local) const { return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f)); }

glm::vec3 Node::InverseTransformPoint(glm::vec3 worldPoint) const {
    return glm::vec3(glm::inverse(LocalToWorldMatrix()) * glm::vec4(worldPoint, 1.0f));
}

glm::vec3 Node::TransformDirection(glm::vec3 local) const { return Rotation() * local; }

void Node::LookAt(glm::vec3 worldTarget, glm::vec3 worldUp) {
    const glm::vec3 direction = worldTarget - Position();
    // A target within about 1e-6 units gives no usable direction to normalize, so the rotation
    // stays as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    // quatLookAtLH points local +z at the target, the forward of every node here.
    SetRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

void Destroy(Node* node) { World::Current().Destroy(node); }
void Destroy(Behaviour* behaviour) { World::Current().Destroy(behaviour); }
void DontDestroyOnLoad(Node* node) { World::Current().DontDestroyOnLoad(node); }

}  // namespace Engine
