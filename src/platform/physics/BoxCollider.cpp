/*
 * Turns a box given in node space into the world-space box that physics queries use.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BoxGeometry.h"
#include "platform/scene/Node.h"

namespace Engine {

BoxCollider::BoxCollider(const BoxColliderDef& def) : center(def.center), size(def.size) { isTrigger = def.isTrigger; }

OrientedBox BoxCollider::WorldBox() const {
    const Node* n = node();
    if (!n) return {center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), glm::abs(size) * 0.5f};
    // The abs keeps half extents non-negative under a mirroring scale: size 2 at scale -3 gives 3.
    return {n->TransformPoint(center), glm::normalize(n->Rotation()), glm::abs(size * n->LossyScale()) * 0.5f};
}

glm::vec3 BoxCollider::ClosestPoint(glm::vec3 point) const { return BoxGeometry::ClosestPoint(WorldBox(), point); }

}  // namespace Engine
