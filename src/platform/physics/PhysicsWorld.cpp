#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include <btBulletCollisionCommon.h>

#include "platform/physics/BoxGeometry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/TriggerPairs.h"
#include "platform/scene/Node.h"

namespace Engine {
namespace {

// Contact tests report near misses as small positive distances and touching faces as float noise
// around zero: an overlap counts from this depth of penetration (world units).
constexpr btScalar kOverlapDepth = 1e-4f;
// The broadphase walks a finite segment; longer rays are cut to this length.
constexpr float kMaxRayLength = 1e6f;

// The broadphase segment runs a little past the ray's end, so that a box whose bounds begin just at
// the end stays a candidate; the exact test then applies the true length.
float BroadphaseReach(float reach) { return reach + 0.01f + reach * 1e-5f; }

btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
btQuaternion ToBt(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

// One collider's object in the Bullet world. Its box shape has no margin (Bullet's margin would
// round the corners) and is rebuilt in place when the box's extents change.
struct Body {
    btCollisionObject object;
    std::optional<btBoxShape> shape;
    OrientedBox box;  // the world box as last placed: what queries see
    Collider* collider = nullptr;
};

Body& BodyOf(const btCollisionObject* object) { return *static_cast<Body*>(object->getUserPointer()); }
Body& BodyOf(const btBroadphaseProxy* proxy) { return BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)); }

void SetBoxShape(btCollisionObject& object, std::optional<btBoxShape>& shape, glm::vec3 halfExtents) {
    shape.emplace(ToBt(halfExtents));
    shape->setMargin(0);
    object.setCollisionShape(&*shape);
}

void Place(Body& body) {
    const OrientedBox box = body.collider->WorldBox();
    if (!body.shape || box.halfExtents != body.box.halfExtents) SetBoxShape(body.object, body.shape, box.halfExtents);
    body.object.setWorldTransform(btTransform(ToBt(box.rotation), ToBt(box.center)));
    body.box = box;
}

bool Accepts(const Collider& collider, int layerMask, bool hitTriggers) {
    return (hitTriggers || !collider.isTrigger) && LayerInMask(collider.node()->layer, layerMask);
}

// A node's colliders, and those of its descendants, make one body: they never pair with each other.
bool SameBody(const Collider& a, const Collider& b) {
    return a.node()->IsChildOf(b.node()) || b.node()->IsChildOf(a.node());
}

// The deepest contact Bullet's closest-point algorithms find between two objects.
struct DeepestContact : btCollisionWorld::ContactResultCallback {
    btScalar distance = BT_LARGE_FLOAT;
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        distance = std::min(distance, point.getDistance());
        return 0;
    }
};

// Collects the colliders that penetrate a query volume, each once: a candidate's contacts arrive together.
struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    OverlapCollector(const btCollisionObject& q, int mask, bool triggers, std::vector<Collider*>& out)
        : query(q), layerMask(mask), hitTriggers(triggers), results(out) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accepts(*BodyOf(proxy).collider, layerMask, hitTriggers);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        if (point.getDistance() >= -kOverlapDepth) return 0;
        const btCollisionObject* other = a->getCollisionObject() == &query ? b->getCollisionObject() : a->getCollisionObject();
        Collider* collider = BodyOf(other).collider;
        if (results.empty() || results.back() != collider) results.push_back(collider);
        return 0;
    }

    const btCollisionObject& query;
    int layerMask;
    bool hitTriggers;
    std::vector<Collider*>& results;
};

// Walks the broadphase tree along a ray and tests each candidate box exactly; `onHit` gets every hit.
template <class OnHit>
struct RayWalk : btBroadphaseRayCallback {
    RayWalk(glm::vec3 o, glm::vec3 d, float length, int mask, bool triggers, OnHit& hit)
        : origin(o), direction(d), maxDistance(length), layerMask(mask), hitTriggers(triggers), onHit(hit) {
        for (int axis = 0; axis < 3; ++axis) {
            m_rayDirectionInverse[axis] = d[axis] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / d[axis];
            m_signs[axis] = m_rayDirectionInverse[axis] < 0.0f;
        }
        m_lambda_max = BroadphaseReach(length);
    }

    bool process(const btBroadphaseProxy* proxy) override {
        const Body& body = BodyOf(proxy);
        if (!Accepts(*body.collider, layerMask, hitTriggers)) return true;
        if (const auto entry = BoxGeometry::RayEnter(body.box, origin, direction, maxDistance))
            onHit(RaycastHit{origin + direction * entry->distance, entry->normal, entry->distance, body.collider,
                             body.collider->node()});
        return true;
    }

    glm::vec3 origin, direction;
    float maxDistance;
    int layerMask;
    bool hitTriggers;
    OnHit& onHit;
};

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

Collider* FindCollider(ObjectId id) { return static_cast<Collider*>(Object::Find(id)); }

bool BothInPhysics(const TriggerPairs::Pair& pair) {
    const Collider* a = FindCollider(pair.a);
    const Collider* b = FindCollider(pair.b);
    return a && b && a->InPhysics() && b->InPhysics();
}

// Tells the running behaviours on each node of the pair about the other collider. Handlers may
// deactivate, disable or destroy anything, or add behaviours: the pair is looked up again before each
// call, and its notices stop once either collider has left the physics world.
void SendTriggerEnter(const TriggerPairs::Pair& pair) {
    for (const auto& [receiver, other] : {std::pair{pair.a, pair.b}, std::pair{pair.b, pair.a}}) {
        for (size_t i = 0; BothInPhysics(pair); ++i) {
            const auto components = FindCollider(receiver)->node()->Components();
            if (i >= components.size()) break;
            Behaviour* behaviour = components[i].get();
            if (behaviour->IsActiveAndEnabled()) behaviour->OnTriggerEnter(FindCollider(other));
        }
    }
}

}  // namespace

struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    std::vector<std::unique_ptr<Body>> bodies;  // registered; a collider's slot indexes this
    std::vector<std::unique_ptr<Body>> spare;   // kept for colliders that come back, as pools do
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};  // destroyed before the bodies it holds

    btCollisionObject query;  // the volume of overlap queries, never in the world
    std::optional<btBoxShape> queryBox;
    btSphereShape querySphere{1.0f};

    TriggerPairs pairs;
    std::vector<TriggerPairs::Pair> began;

    // Box pairs are tested with Bullet's exact box-box detector rather than its general GJK/EPA
    // closest-point path, which is several times slower and only approximate on boxes.
    Impl() {
        dispatcher.registerClosestPointsCreateFunc(
            BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
            configuration.getCollisionAlgorithmCreateFunc(BOX_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE));
    }

    // Runs the ray walk when the ray is usable; false when it is not (zero or non-finite direction).
    template <class OnHit>
    bool CastRay(glm::vec3 origin, glm::vec3 direction, float maxDistance, int layerMask, bool hitTriggers, OnHit onHit) {
        const float length = glm::length(direction);
        if (!IsFinite(origin) || !std::isfinite(length) || length <= 0.0f || !(maxDistance >= 0.0f)) return false;
        direction /= length;
        const float reach = std::min(maxDistance, kMaxRayLength);
        RayWalk<OnHit> walk(origin, direction, reach, layerMask, hitTriggers, onHit);
        broadphase.rayTest(ToBt(origin), ToBt(origin + direction * BroadphaseReach(reach)), walk);
        return true;
    }
};

PhysicsWorld::PhysicsWorld() : impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    for (auto& body : impl->bodies) {
        impl->world.removeCollisionObject(&body->object);
        body->collider->physics = nullptr;
        body->collider->slot = -1;
    }
}

int PhysicsWorld::ColliderCount() const { return static_cast<int>(impl->bodies.size()); }

void PhysicsWorld::Register(Collider& collider) {
    if (collider.physics) return;
    Impl& m = *impl;
    std::unique_ptr<Body> body;
    if (m.spare.empty()) {
        body = std::make_unique<Body>();
    } else {
        body = std::move(m.spare.back());
        m.spare.pop_back();
    }
    body->collider = &collider;
    body->object.setUserPointer(body.get());
    Place(*body);
    m.world.addCollisionObject(&body->object);
    collider.physics = this;
    collider.slot = static_cast<int>(m.bodies.size());
    m.bodies.push_back(std::move(body));
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (collider.physics != this) return;
    Impl& m = *impl;
    const auto slot = static_cast<size_t>(collider.slot);
    std::unique_ptr<Body> body = std::move(m.bodies[slot]);
    if (slot + 1 < m.bodies.size()) {
        m.bodies[slot] = std::move(m.bodies.back());
        m.bodies[slot]->collider->slot = static_cast<int>(slot);
    }
    m.bodies.pop_back();
    m.world.removeCollisionObject(&body->object);
    body->collider = nullptr;
    m.spare.push_back(std::move(body));
    m.pairs.Forget(collider.Id());
    collider.physics = nullptr;
    collider.slot = -1;
}

void PhysicsWorld::SyncTransforms() {
    for (auto& body : impl->bodies) Place(*body);
    impl->world.updateAabbs();
}

void PhysicsWorld::Sync() {
    SyncTransforms();
    Impl& m = *impl;
    m.broadphase.calculateOverlappingPairs(&m.dispatcher);
    m.pairs.Begin();
    // The pair cache holds every pair whose bounds overlap (and some that stopped); the narrow phase decides.
    const btBroadphasePairArray& candidates = m.broadphase.getOverlappingPairCache()->getOverlappingPairArray();
    for (int i = 0; i < candidates.size(); ++i) {
        auto* a = static_cast<btCollisionObject*>(candidates[i].m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(candidates[i].m_pProxy1->m_clientObject);
        const Collider& first = *BodyOf(a).collider;
        const Collider& second = *BodyOf(b).collider;
        if ((!first.isTrigger && !second.isTrigger) || SameBody(first, second)) continue;
        DeepestContact contact;
        m.world.contactPairTest(a, b, contact);
        if (contact.distance < -kOverlapDepth) m.pairs.Add(first.Id(), second.Id());
    }
    m.pairs.End(m.began);
    for (const TriggerPairs::Pair& pair : m.began) SendTriggerEnter(pair);
}

bool PhysicsWorld::HitsTriggers(QueryTriggers triggers) const {
    return triggers == QueryTriggers::UseGlobal ? queriesHitTriggers : triggers == QueryTriggers::Collide;
}

bool PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggers triggers) {
    hit = {};
    bool found = false;
    impl->CastRay(origin, direction, maxDistance, layerMask, HitsTriggers(triggers), [&](const RaycastHit& h) {
        if (found && h.distance >= hit.distance) return;
        hit = h;
        found = true;
    });
    return found;
}

int PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, std::vector<RaycastHit>& hits, float maxDistance,
                             int layerMask, QueryTriggers triggers) {
    hits.clear();
    impl->CastRay(origin, direction, maxDistance, layerMask, HitsTriggers(triggers),
                  [&](const RaycastHit& h) { hits.push_back(h); });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) { return x.distance < y.distance; });
    return static_cast<int>(hits.size());
}

int PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat orientation,
                             std::vector<Collider*>& results, int layerMask, QueryTriggers triggers) {
    Impl& m = *impl;
    SetBoxShape(m.query, m.queryBox, glm::abs(halfExtents));
    m.query.setWorldTransform(btTransform(ToBt(glm::normalize(orientation)), ToBt(center)));
    return Overlap(results, layerMask, triggers);
}

int PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::vector<Collider*>& results, int layerMask,
                                QueryTriggers triggers) {
    Impl& m = *impl;
    m.querySphere.setUnscaledRadius(std::max(radius, 0.0f));
    m.query.setCollisionShape(&m.querySphere);
    m.query.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
    return Overlap(results, layerMask, triggers);
}

int PhysicsWorld::Overlap(std::vector<Collider*>& results, int layerMask, QueryTriggers triggers) {
    results.clear();
    OverlapCollector collect(impl->query, layerMask, HitsTriggers(triggers), results);
    impl->world.contactTest(&impl->query, collect);
    return static_cast<int>(results.size());
}

}  // namespace Engine
