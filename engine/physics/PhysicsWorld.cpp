#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletHeap.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

namespace {
// Before any static object of the program can create a Bullet object.
[[gnu::constructor(101)]] void InstallHeapEarly() {
    physics_detail::InstallBulletHeap();
}
}  // namespace

namespace physics_detail {

namespace {

// A pair starts touching at this separation and keeps touching up to Bullet's breaking distance, so
// resting contacts do not flicker between enter and exit.
constexpr btScalar kEnterDistance = 0.001f;
constexpr btScalar kStayDistance = 0.02f;
constexpr btScalar kMaxRayLength = 1e7f;
constexpr btScalar kMaxSweepLength = 1e5f;
// How far the broadphase fattens a moving body's box on each side (Bullet's own is 5 cm). A body is
// filed again in the tree, and its new neighbours sought, only when it leaves its fattened box: at
// 5 cm a running zombie does so every step, at half a metre every seventh or so. Queries and contacts
// test the bodies' own shapes, so a fatter box only adds candidates that those tests then turn away.
constexpr btScalar kBroadphaseMargin = 0.5f;

uint64_t PairKey(int a, int b) {
    if (a > b)
        std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// Solid bodies that never move under contacts (static and kinematic ones) only ever touch moving
// ones and triggers: their broadphase masks leave each other out, so the crowd of kinematic bodies
// running past one another and over the ground is turned away on the proxies alone, before anything
// reads the bodies behind them. Allowed gives the same answer for those pairs.
constexpr int kSolidFixedMask =
    btBroadphaseProxy::AllFilter ^ (btBroadphaseProxy::StaticFilter | btBroadphaseProxy::KinematicFilter);

class PairFilter final : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask))
            return false;
        return WorldImpl::Allowed(BodyOf(static_cast<btCollisionObject*>(p0->m_clientObject)),
                                  BodyOf(static_cast<btCollisionObject*>(p1->m_clientObject)));
    }
};

// The shape of a body's child `i` and its pose in the world.
const btConvexShape* ChildOf(const btCollisionObject& o, int i, btTransform& pose) {
    const btCollisionShape* shape = o.getCollisionShape();
    pose = o.getWorldTransform();
    if (shape->isCompound()) {
        const auto* compound = static_cast<const btCompoundShape*>(shape);
        pose = pose * compound->getChildTransform(i);
        shape = compound->getChildShape(i);
    }
    return static_cast<const btConvexShape*>(shape);
}

bool AllConvex(const Body& b) {
    return std::all_of(b.parts.begin(), b.parts.end(), [](const auto& p) { return p->shape->isConvex(); });
}

// Contacts of a pair with a trigger. A trigger only needs to know whether its shape meets the other
// one, never how deep: Bullet's own contact generation measures the depth of every overlap, its
// costliest path, and a pedestrian stands inside a crossing's box step after step. Here each pair of
// parts gets the distance between their shapes (zero once they overlap), kept as one point in a
// manifold of its own, as Bullet keeps one per pair of a compound's children; parts farther apart
// than a touching pair may be (kStayDistance) keep none.
class TriggerAlgorithm final : public btCollisionAlgorithm {
public:
    explicit TriggerAlgorithm(const btCollisionAlgorithmConstructionInfo& info)
        : btCollisionAlgorithm(info) {}
    ~TriggerAlgorithm() override {
        for (int i = 0; i < _manifolds.size(); ++i)
            if (_manifolds[i])
                m_dispatcher->releaseManifold(_manifolds[i]);
    }

    void processCollision(const btCollisionObjectWrapper* w0, const btCollisionObjectWrapper* w1,
                          const btDispatcherInfo&, btManifoldResult*) override {
        const btCollisionObject* o0 = w0->getCollisionObject();
        const btCollisionObject* o1 = w1->getCollisionObject();
        const int n0 = static_cast<int>(BodyOf(o0)->parts.size());
        const int n1 = static_cast<int>(BodyOf(o1)->parts.size());
        _manifolds.resize(n0 * n1, nullptr);
        const btVector3 reach(kStayDistance, kStayDistance, kStayDistance);
        for (int i = 0; i < n0; ++i) {
            btTransform pose0;
            const btConvexShape* s0 = ChildOf(*o0, i, pose0);
            btVector3 lo0, hi0;
            s0->getAabb(pose0, lo0, hi0);
            for (int j = 0; j < n1; ++j) {
                btPersistentManifold*& m = _manifolds[i * n1 + j];
                if (m)
                    m->clearManifold();
                btTransform pose1;
                const btConvexShape* s1 = ChildOf(*o1, j, pose1);
                btVector3 lo1, hi1;
                s1->getAabb(pose1, lo1, hi1);
                if (!TestAabbAgainstAabb2(lo0 - reach, hi0 + reach, lo1, hi1))
                    continue;
                if (CentreInBox(pose1, *s0, pose0) || CentreInBox(pose0, *s1, pose1)) {
                    Touch(m, o0, o1,
                          {pose0, pose1, pose0.getOrigin(), pose1.getOrigin(), {0, 1, 0}, 0, i, j});
                    continue;
                }
                // The distance between the shapes' cores, less their margins; overlapping cores touch.
                btVector3 guess = pose1.getOrigin() - pose0.getOrigin();
                if (guess.fuzzyZero())
                    guess.setValue(1, 0, 0);
                btGjkEpaSolver2::sResults r;
                btScalar distance = 0;
                btVector3 onA = pose0.getOrigin(), onB = pose1.getOrigin(), normal(0, 1, 0);
                if (btGjkEpaSolver2::Distance(s0, pose0, s1, pose1, guess, r)) {
                    distance = std::max<btScalar>(0, r.distance - s0->getMargin() - s1->getMargin());
                    if (r.distance > SIMD_EPSILON)
                        normal = r.normal;
                    onA = r.witnesses[0] - normal * s0->getMargin();
                    onB = r.witnesses[1] + normal * s1->getMargin();
                }
                if (distance <= kStayDistance)
                    Touch(m, o0, o1, {pose0, pose1, onA, onB, normal, distance, i, j});
            }
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& out) override {
        for (int i = 0; i < _manifolds.size(); ++i)
            if (_manifolds[i])
                out.push_back(_manifolds[i]);
    }

private:
    // Whether the centre of a part lies inside a box (a pedestrian on a crossing, every step of the
    // way across): the centre of a box, sphere or capsule is a point of it, so the two overlap and
    // need no search.
    static bool CentreInBox(const btTransform& pose, const btConvexShape& box, const btTransform& boxPose) {
        if (box.getShapeType() != BOX_SHAPE_PROXYTYPE)
            return false;
        const btVector3 half = static_cast<const btBoxShape&>(box).getHalfExtentsWithMargin();
        const btVector3 local = boxPose.invXform(pose.getOrigin());
        return std::fabs(local.x()) <= half.x() && std::fabs(local.y()) <= half.y() &&
               std::fabs(local.z()) <= half.z();
    }

    struct Point {
        const btTransform& pose0;
        const btTransform& pose1;
        btVector3 onA, onB, normal;  // the normal from the second part toward the first
        btScalar distance;
        int part0, part1;
    };
    // Keeps the point of a touching pair of parts, in the pair's manifold (made on first use).
    void Touch(btPersistentManifold*& m, const btCollisionObject* o0, const btCollisionObject* o1,
               const Point& p) {
        if (!m)
            m = m_dispatcher->getNewManifold(o0, o1);
        btManifoldPoint point(p.pose0.invXform(p.onA), p.pose1.invXform(p.onB), p.normal, p.distance);
        point.m_positionWorldOnA = p.onA;
        point.m_positionWorldOnB = p.onB;
        point.m_index0 = p.part0;
        point.m_index1 = p.part1;
        m->addManifoldPoint(point);
    }

    // On Bullet's heap, whose freed blocks serve again: pooled bodies come back without allocating.
    btAlignedObjectArray<btPersistentManifold*> _manifolds;
};

// The broadphase filter only runs when a pair is created; layers, ignore lists and trigger flags can
// change later, so every step checks again and empties the manifolds of pairs no longer allowed (a
// stale manifold would still push the bodies apart).
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Body* ba = BodyOf(a);
    Body* bb = BodyOf(b);
    if (WorldImpl::Allowed(ba, bb)) {
        // A body keeps its trigger flag and its parts for as long as it is in the world, so the
        // algorithm chosen for a new pair fits it for the pair's life.
        if (!pair.m_algorithm && (ba->trigger || bb->trigger) && AllConvex(*ba) && AllConvex(*bb)) {
            void* memory = dispatcher.allocateCollisionAlgorithm(sizeof(TriggerAlgorithm));
            pair.m_algorithm =
                new (memory) TriggerAlgorithm(btCollisionAlgorithmConstructionInfo(&dispatcher, 0));
        }
        btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
        return;
    }
    if (pair.m_algorithm) {
        btManifoldArray manifolds;
        pair.m_algorithm->getAllContactManifolds(manifolds);
        for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
    }
}

int Depth(const Transform* t) {
    int d = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++d;
    return d;
}

bool SameScale(const Vector3& a, const Vector3& b) {
    return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f && std::fabs(a.z - b.z) < 1e-5f;
}

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

bool SameShape(const Collider::Shape& a, const Collider::Shape& b) {
    return a.kind == b.kind && a.center == b.center && a.size == b.size && a.radius == b.radius &&
           a.height == b.height && a.direction == b.direction && a.mesh == b.mesh;
}

btScalar Damping(float drag) {
    return std::clamp(1.0f - std::exp(-std::max(0.0f, drag)), 0.0f, 1.0f);
}

bool RayAabb(const btDbvtVolume& v, const btVector3& o, const btVector3& inv, btScalar maxT) {
    btScalar t0 = 0, t1 = maxT;
    const btVector3& lo = v.Mins();
    const btVector3& hi = v.Maxs();
    for (int i = 0; i < 3; ++i) {
        btScalar a = (lo[i] - o[i]) * inv[i], b = (hi[i] - o[i]) * inv[i];
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    return t0 <= t1;
}

bool BoxAabb(const btDbvtVolume& v, const btVector3& lo, const btVector3& hi) {
    const btVector3& a = v.Mins();
    const btVector3& b = v.Maxs();
    return a.x() <= hi.x() && b.x() >= lo.x() && a.y() <= hi.y() && b.y() >= lo.y() && a.z() <= hi.z() &&
           b.z() >= lo.z();
}

// Depth-first walk of both trees of Bullet's broadphase; `visitNode` decides whether to open a node.
// Parked bodies are skipped.
template <class NodeTest, class LeafFn>
void Walk(btDbvtBroadphase& bp, std::vector<const btDbvtNode*>& stack, NodeTest&& visitNode, LeafFn&& leaf) {
    for (const btDbvt& tree : bp.m_sets) {
        if (!tree.m_root)
            continue;
        stack.clear();
        stack.push_back(tree.m_root);
        while (!stack.empty()) {
            const btDbvtNode* n = stack.back();
            stack.pop_back();
            if (!visitNode(n->volume))
                continue;
            if (n->isleaf()) {
                auto* proxy = static_cast<btBroadphaseProxy*>(n->data);
                Body* b = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
                if (b && !b->parked)
                    leaf(b);
            } else {
                stack.push_back(n->childs[0]);
                stack.push_back(n->childs[1]);
            }
        }
    }
}

// Below this many bodies on the layers a query asks for, it visits them directly instead of the
// tree: a sparse layer (the girls the zombies look for) costs its few bodies, not the crowd around.
constexpr size_t kDirectScanLimit = 16;

// Walk, limited to the bodies on the layers of `mask`; each body passes `visitNode` on its own leaf
// volume either way, so both paths find the same bodies.
template <class NodeTest, class LeafFn>
void WalkLayers(WorldImpl& w, uint32_t mask, std::vector<const btDbvtNode*>& stack, NodeTest&& visitNode,
                LeafFn&& leaf) {
    if (w.CountOnLayers(mask) > kDirectScanLimit) {
        Walk(w.broadphase, stack, visitNode, leaf);
        return;
    }
    for (uint32_t bits = mask; bits; bits &= bits - 1) {
        for (Body* b : w.byLayer[static_cast<size_t>(std::countr_zero(bits))]) {
            const auto* proxy = static_cast<const btDbvtProxy*>(b->object3d->getBroadphaseHandle());
            if (proxy && proxy->leaf && visitNode(proxy->leaf->volume))
                leaf(b);
        }
    }
}

btVector3 InverseDirection(const btVector3& d) {
    auto inv = [](btScalar c) { return std::fabs(c) > 1e-20f ? 1 / c : 1e30f; };
    return {inv(d.x()), inv(d.y()), inv(d.z())};
}

Color OutlineColor(const Body& b) {
    if (b.trigger)
        return Color(1.0f, 0.85f, 0.1f);
    switch (b.motion) {
        case Motion::Static:
            return Color(0.45f, 0.7f, 0.45f);
        case Motion::Kinematic:
            return Color(0.3f, 0.55f, 1.0f);
        case Motion::Dynamic:
            return b.rigid() && !b.rigid()->isActive() ? Color(0.55f, 0.55f, 0.55f)
                                                       : Color(1.0f, 0.55f, 0.15f);
    }
    return Color::white();
}

// Where a child's collider sits under the body of its parent (a Bullet pose carries no scale, so
// the parent's scale goes into the offset).
btTransform ChildPlace(const Transform* child, const Vector3& parentScale) {
    return btTransform(ToBt(child->localRotation()),
                       ToBt(Vector3::Scale(child->localPosition(), parentScale)));
}

// The collider's centre within its child, at the scale its shape was built at.
btTransform CentreOf(const Part& p) {
    return btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(p.source.center, p.childScale)));
}

// Bullet lays out its contact and pair-algorithm pools in full when a world is made, 4096 of each
// by default: some 4 MB written per world, the greater part of what a scene without bodies (the
// splash, the loading screen) costs to make. A few hundred cover a level's touching pairs; past them
// Bullet takes blocks from its heap, which keeps them for reuse.
btDefaultCollisionConstructionInfo PoolSizes() {
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

}  // namespace

btTransform ObjectPose(const Transform* t) {
    return btTransform(ToBt(t->rotation()), ToBt(t->position()));
}

WorldImpl::WorldImpl(PhysicsWorld* owner_)
    : owner(owner_),
      configuration(PoolSizes()),
      dispatcher(&configuration),
      world(&dispatcher, &broadphase, &solver, &configuration) {
    filter = std::make_unique<PairFilter>();
    world.getPairCache()->setOverlapFilterCallback(filter.get());
    dispatcher.setNearCallback(&NearCallback);
    // Static colliders keep their boxes until they are moved (Push updates them then).
    world.setForceUpdateAllAabbs(false);
    gDbvtMargin = kBroadphaseMargin;
    gravity = Physics::gravity();
    world.setGravity(ToBt(gravity));
}

WorldImpl::~WorldImpl() {
    for (auto& j : joints) {
        if (j->constraint)
            world.removeConstraint(j->constraint.get());
        if (j->joint)
            j->joint->_world = nullptr;
    }
    joints.clear();
    for (auto& [g, e] : entries) {
        for (Collider* c : e.colliders) {
            c->_world = nullptr;
            c->_part = nullptr;
        }
        if (e.rigidbody) {
            e.rigidbody->_world = nullptr;
            e.rigidbody->_body = nullptr;
        }
    }
    for (auto& b : parkedBodies) {
        for (auto& p : b->parts) p->collider->_parkedIn = nullptr;
        if (b->rigidbody)
            b->rigidbody->_parkedIn = nullptr;
    }
    for (auto* list : {&bodies, &parkedBodies}) {
        for (auto& b : *list) {
            if (b->isRigid)
                world.removeRigidBody(b->rigid());
            else
                world.removeCollisionObject(b->object3d.get());
        }
        list->clear();
    }
}

RigidSettings WorldImpl::SettingsOf(const Rigidbody* rb) {
    return {rb->_mass,       rb->_drag,        rb->_angularDrag,  rb->_isKinematic,
            rb->_useGravity, rb->_constraints, rb->_collisionMode};
}

bool WorldImpl::Allowed(const Body* a, const Body* b) {
    if (!a || !b || a == b || a->object == b->object || a->parked || b->parked)
        return false;
    if (a->parts.empty() || b->parts.empty())
        return false;
    if (a->rigidbody && a->rigidbody == b->rigidbody)
        return false;
    if (a->trigger || b->trigger) {
        if (!a->rigidbody && !b->rigidbody)
            return false;
    } else if (a->motion != Motion::Dynamic && b->motion != Motion::Dynamic) {
        return false;
    }
    if (!Physics::LayersCollide(a->object->layer(), b->object->layer()))
        return false;
    bool anyIgnores = false;
    for (auto& p : a->parts) anyIgnores |= !p->collider->_ignored.empty();
    if (!anyIgnores)
        return true;
    // Ignored only when every collider pair of the two bodies is ignored.
    for (auto& pa : a->parts)
        for (auto& pb : b->parts) {
            const auto& list = pa->collider->_ignored;
            if (std::find(list.begin(), list.end(), pb->instanceId) == list.end())
                return true;
        }
    return false;
}

// -- structure -----------------------------------------------------------------------------------

void WorldImpl::MarkDirty(GameObject* g) {
    auto it = entries.find(g);
    if (it == entries.end() || it->second.dirty)
        return;
    it->second.dirty = true;
    dirtyObjects.push_back(g);
}

namespace {

// Moves one body's ownership between the in-play and parked lists.
void MoveBody(std::vector<std::unique_ptr<Body>>& from, std::vector<std::unique_ptr<Body>>& to, Body* b) {
    auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == b; });
    to.push_back(std::move(*it));
    from.erase(it);
}

}  // namespace

void WorldImpl::Park(Entry& e) {
    if (e.bodies.empty())
        return;
    DestroyParked(e);
    btOverlappingPairCache* pairs = broadphase.getOverlappingPairCache();
    for (Body* b : e.bodies) {
        btCollisionObject* co = b->object3d.get();
        if (btRigidBody* rigid = b->rigid()) {
            DetachJoints(rigid);
            if (b->rigidbody && b->rigidbody->_body == b) {
                if (b->motion == Motion::Dynamic) {
                    b->rigidbody->_velocity = FromBt(rigid->getLinearVelocity());
                    b->rigidbody->_angularVelocity = FromBt(rigid->getAngularVelocity());
                }
                b->rigidbody->_body = nullptr;
            }
            dynamicOrderDirty = true;
        }
        co->forceActivationState(DISABLE_SIMULATION);
        if (btBroadphaseProxy* proxy = co->getBroadphaseHandle()) {
            pairs->cleanProxyFromPairs(proxy, &dispatcher);
            pairs->removeOverlappingPairsContainingProxy(proxy, &dispatcher);
        }
        for (auto& p : b->parts) {
            if (p->collider->_part == p.get())
                p->collider->_part = nullptr;
            p->collider->_parkedIn = owner;
        }
        if (b->rigidbody)
            b->rigidbody->_parkedIn = owner;
        b->parked = true;
        MoveBody(bodies, parkedBodies, b);
        ++bodiesChanged;
        e.parked.push_back(b);
    }
    e.bodies.clear();
}

// Whether the parked bodies are exactly what Rebuild would build now.
bool WorldImpl::ParkedFits(Entry& e) {
    if (e.parked.empty())
        return false;
    Rigidbody* rb = e.rigidbody;
    const Vector3 scale = e.object->transform()->lossyScale();
    size_t next = 0;
    auto fits = [&](const Body* b, bool rigid, bool trigger, Rigidbody* rider) {
        return b->isRigid == rigid && b->trigger == trigger && b->rigidbody == rider &&
               SameScale(scale, b->builtScale);
    };
    auto partFits = [&](const Part& p, Collider* c) {
        const bool onChild = c->gameObject() != e.object;
        return p.collider == c && SameShape(p.source, c->shape()) && p.onChild == onChild &&
               (!onChild || SameScale(p.childScale, c->transform()->lossyScale()));
    };
    solidScratch.clear();
    for (Collider* c : e.colliders) {
        if (!c->isTrigger() && rb) {
            solidScratch.push_back(c);
            continue;
        }
        if (next == e.parked.size())
            return false;
        const Body* b = e.parked[next++];
        if (!fits(b, false, c->isTrigger(), c->isTrigger() ? rb : nullptr) || b->parts.size() != 1 ||
            !partFits(*b->parts[0], c))
            return false;
    }
    if (rb) {
        if (next == e.parked.size())
            return false;
        const Body* b = e.parked[next++];
        if (!fits(b, true, false, rb) || !(b->settings == SettingsOf(rb)) ||
            b->parts.size() != solidScratch.size())
            return false;
        for (size_t i = 0; i < solidScratch.size(); ++i)
            if (!partFits(*b->parts[i], solidScratch[i]))
                return false;
    }
    return next == e.parked.size();
}

void WorldImpl::Unpark(Entry& e) {
    for (Body* b : e.parked) {
        b->parked = false;
        MoveBody(parkedBodies, bodies, b);
        ++bodiesChanged;
        b->depth = Depth(b->transform);
        if (b->partsOnChildren)
            PlaceChildParts(b);
        btCollisionObject* co = b->object3d.get();
        const btTransform pose = ObjectPose(b->transform) * b->offset;
        co->setWorldTransform(pose);
        if (btRigidBody* rigid = b->rigid()) {
            Rigidbody* rb = b->rigidbody;
            const bool dynamic = b->motion == Motion::Dynamic;
            rigid->setInterpolationWorldTransform(pose);
            rigid->clearForces();
            const btVector3 v = dynamic ? ToBt(rb->_velocity) * rigid->getLinearFactor() : btVector3(0, 0, 0);
            const btVector3 w =
                dynamic ? ToBt(rb->_angularVelocity) * rigid->getAngularFactor() : btVector3(0, 0, 0);
            rigid->setLinearVelocity(v);
            rigid->setAngularVelocity(w);
            rigid->setInterpolationLinearVelocity(v);
            rigid->setInterpolationAngularVelocity(w);
            rigid->setDeactivationTime(0);
            rigid->forceActivationState(dynamic ? ACTIVE_TAG : DISABLE_DEACTIVATION);
            rb->_body = b;
            dynamicOrderDirty = true;
            jointsDirty = true;
        } else {
            co->forceActivationState(b->rigidbody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        }
        for (auto& p : b->parts) {
            p->collider->_part = p.get();
            p->collider->_parkedIn = nullptr;
        }
        if (b->rigidbody)
            b->rigidbody->_parkedIn = nullptr;
        world.updateSingleAabb(co);
        b->syncedVersion = b->transform->version();
        FindPairs(b);
        e.bodies.push_back(b);
    }
    e.parked.clear();
}

// Bullet finds the pairs of a new proxy when it is created and of a moved one when it moves; a
// body coming back where it was parked does neither, so its pairs are added here.
void WorldImpl::FindPairs(Body* b) {
    btBroadphaseProxy* proxy = b->object3d->getBroadphaseHandle();
    if (!proxy)
        return;
    const btVector3 lo = proxy->m_aabbMin, hi = proxy->m_aabbMax;
    btOverlappingPairCache* pairs = broadphase.getOverlappingPairCache();
    Walk(
        broadphase, walkStack, [&](const btDbvtVolume& v) { return BoxAabb(v, lo, hi); },
        [&](Body* other) {
            if (other == b)
                return;
            if (btBroadphaseProxy* op = other->object3d->getBroadphaseHandle())
                pairs->addOverlappingPair(proxy, op);
        });
}

// Parked bodies have no joints, pairs or component pointing at them; only the Bullet world and the
// components' way back to it still know them.
void WorldImpl::DestroyParked(Entry& e) {
    for (Body* b : e.parked) {
        if (btRigidBody* rigid = b->rigid())
            world.removeRigidBody(rigid);
        else
            world.removeCollisionObject(b->object3d.get());
        for (auto& p : b->parts) p->collider->_parkedIn = nullptr;
        if (b->rigidbody)
            b->rigidbody->_parkedIn = nullptr;
        auto it =
            std::find_if(parkedBodies.begin(), parkedBodies.end(), [&](auto& u) { return u.get() == b; });
        parkedBodies.erase(it);
    }
    e.parked.clear();
}

void WorldImpl::Forget(const GameObject* g) {
    auto it = entries.find(g);
    if (it == entries.end())
        return;
    DestroyParked(it->second);
    if (it->second.colliders.empty() && !it->second.rigidbody)
        entries.erase(it);
}

std::unique_ptr<Part> WorldImpl::MakePart(Collider* c, const Transform* bodyTransform,
                                          const Vector3& bodyScale) {
    Collider::Shape s = c->shape();
    const bool onChild = c->transform() != bodyTransform;
    const Vector3 scale = onChild ? c->transform()->lossyScale() : bodyScale;
    auto p = std::make_unique<Part>();
    p->collider = c;
    p->source = s;
    p->kind = s.kind;
    p->instanceId = c->GetInstanceID();
    Vector3 as = Abs(scale);
    p->local = btTransform(btQuaternion::getIdentity(), ToBt(Vector3::Scale(s.center, scale)));
    switch (s.kind) {
        case Collider::Shape::Kind::Box: {
            Vector3 he = Abs(Vector3::Scale(s.size, scale)) * 0.5f;
            p->halfExtents = btVector3(std::max(he.x, 1e-4f), std::max(he.y, 1e-4f), std::max(he.z, 1e-4f));
            auto box = std::make_unique<btBoxShape>(p->halfExtents);
            box->setMargin(std::min<btScalar>(0.04f, p->halfExtents[p->halfExtents.minAxis()] * 0.2f));
            p->shape = std::move(box);
            break;
        }
        case Collider::Shape::Kind::Sphere: {
            p->radius = std::max(1e-4f, s.radius * std::max({as.x, as.y, as.z}));
            p->shape = std::make_unique<btSphereShape>(p->radius);
            break;
        }
        case Collider::Shape::Kind::Capsule: {
            int axis = std::clamp(s.direction, 0, 2);
            float radial = std::max(as[(axis + 1) % 3], as[(axis + 2) % 3]);
            p->axis = axis;
            p->radius = std::max(1e-4f, s.radius * radial);
            p->halfHeight = std::max<btScalar>(0, s.height * as[axis] * 0.5f - p->radius);
            btScalar h = p->halfHeight * 2;
            if (axis == 0)
                p->shape = std::make_unique<btCapsuleShapeX>(p->radius, h);
            else if (axis == 1)
                p->shape = std::make_unique<btCapsuleShape>(p->radius, h);
            else
                p->shape = std::make_unique<btCapsuleShapeZ>(p->radius, h);
            break;
        }
        case Collider::Shape::Kind::Mesh: {
            const TriangleMesh* mesh = s.mesh.get();
            if (!mesh || mesh->triangleCount() == 0) {
                Log::Warn("mesh collider on '{}' has no triangles", c->gameObject()->name());
                return nullptr;
            }
            int nv = static_cast<int>(mesh->vertices.size());
            for (int i : mesh->indices)
                if (i < 0 || i >= nv) {
                    Log::Error("mesh collider on '{}': index {} outside {} vertices", c->gameObject()->name(),
                               i, nv);
                    return nullptr;
                }
            p->meshVertices.reserve(mesh->vertices.size() * 3);
            for (const Vector3& v : mesh->vertices) {
                Vector3 sv = Vector3::Scale(v, scale);
                p->meshVertices.insert(p->meshVertices.end(), {sv.x, sv.y, sv.z});
            }
            p->meshIndices.assign(mesh->indices.begin(), mesh->indices.begin() + mesh->triangleCount() * 3);
            p->meshArray = std::make_unique<btTriangleIndexVertexArray>(
                mesh->triangleCount(), p->meshIndices.data(), static_cast<int>(3 * sizeof(int)), nv,
                p->meshVertices.data(), static_cast<int>(3 * sizeof(btScalar)));
            p->shape = std::make_unique<btBvhTriangleMeshShape>(p->meshArray.get(), true);
            break;
        }
    }
    if (onChild) {
        p->onChild = true;
        p->childScale = scale;
        p->placed = ChildPlace(c->transform(), bodyScale);
        p->local = p->placed * p->local;
    }
    return p;
}

bool WorldImpl::PlaceChildParts(Body* b) {
    b->partsMoved = false;
    bool moved = false;
    for (size_t i = 0; i < b->parts.size(); ++i) {
        Part& p = *b->parts[i];
        if (!p.onChild)
            continue;
        const Transform* child = p.collider->transform();
        if (!SameScale(child->lossyScale(), p.childScale)) {
            MarkDirty(b->object);
            return false;
        }
        const btTransform placed = ChildPlace(child, b->builtScale);
        if (placed == p.placed)
            continue;
        p.placed = placed;
        moved = true;
        const btTransform local = placed * CentreOf(p);
        if (b->compound) {
            // The compound's children sit about the body's centre (see BuildRigid).
            p.local = btTransform(local.getRotation(), local.getOrigin() - b->offset.getOrigin());
            b->compound->updateChildTransform(static_cast<int>(i), p.local, false);
        } else {
            b->offset = local;  // a collider standing alone: the object's pose carries it there
        }
    }
    if (moved && b->compound)
        b->compound->recalculateLocalAabb();
    return true;
}

void WorldImpl::Rehome() {
    homedParentChanges = Transform::parentChangeCount();
    std::vector<Collider*> moved;
    for (Collider* c : partsOfParents)
        if (c->_holder != c->HolderNow())
            moved.push_back(c);
    for (Collider* c : moved) c->Rehome();
}

void WorldImpl::BuildStatic(Entry& e, Collider* c, bool trigger, Rigidbody* rider) {
    auto b = std::make_unique<Body>();
    b->serial = nextSerial++;
    b->object = e.object;
    b->transform = e.object->transform();
    b->rigidbody = rider;
    b->trigger = trigger;
    b->motion = rider ? Motion::Kinematic : Motion::Static;
    b->builtScale = b->transform->lossyScale();
    auto part = MakePart(c, b->transform, b->builtScale);
    if (!part)
        return;
    b->partsOnChildren = part->onChild;
    // The object sits at the collider's centre, so the part needs no offset of its own.
    b->offset = part->local;
    part->local = btTransform::getIdentity();
    part->body = b.get();
    c->_part = part.get();

    auto co = std::make_unique<btCollisionObject>();
    co->setCollisionShape(part->shape.get());
    co->setUserPointer(b.get());
    co->setFriction(0.6f);
    co->setRestitution(0.0f);
    int flags = co->getCollisionFlags() |
                (rider ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT);
    if (trigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    co->setCollisionFlags(flags);
    co->setWorldTransform(ObjectPose(b->transform) * b->offset);
    b->parts.push_back(std::move(part));
    b->object3d = std::move(co);
    b->syncedVersion = b->transform->version();
    b->depth = Depth(b->transform);
    int group = trigger ? btBroadphaseProxy::SensorTrigger
                        : (rider ? btBroadphaseProxy::KinematicFilter : btBroadphaseProxy::StaticFilter);
    world.addCollisionObject(b->object3d.get(), group,
                             trigger ? btBroadphaseProxy::AllFilter : kSolidFixedMask);
    b->object3d->forceActivationState(rider ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    e.bodies.push_back(b.get());
    bodies.push_back(std::move(b));
    ++bodiesChanged;
}

void WorldImpl::BuildRigid(Entry& e, Rigidbody* rb, const std::vector<Collider*>& solids) {
    auto b = std::make_unique<Body>();
    b->serial = nextSerial++;
    b->object = e.object;
    b->transform = e.object->transform();
    b->rigidbody = rb;
    b->isRigid = true;
    b->settings = SettingsOf(rb);
    b->motion = rb->_isKinematic ? Motion::Kinematic : Motion::Dynamic;
    b->builtScale = b->transform->lossyScale();
    for (Collider* c : solids) {
        auto part = MakePart(c, b->transform, b->builtScale);
        if (!part)
            continue;
        b->partsOnChildren |= part->onChild;
        if (part->kind == Collider::Shape::Kind::Mesh && b->motion == Motion::Dynamic) {
            Log::Warn("'{}': a mesh collider cannot be simulated; the body is made kinematic",
                      e.object->name());
            b->motion = Motion::Kinematic;
        }
        part->body = b.get();
        c->_part = part.get();
        b->parts.push_back(std::move(part));
    }

    // The body turns about the volume-weighted centre of its colliders.
    btVector3 com(0, 0, 0);
    btScalar total = 0;
    for (auto& p : b->parts) {
        btVector3 lo, hi;
        p->shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 ext = hi - lo;
        btScalar vol = std::max<btScalar>(ext.x() * ext.y() * ext.z(), 1e-6f);
        com += p->local.getOrigin() * vol;
        total += vol;
    }
    if (total > 0)
        com /= total;
    b->offset = btTransform(btQuaternion::getIdentity(), com);
    btCollisionShape* shape = nullptr;
    if (b->parts.empty()) {
        // A body without solid colliders still moves; it just never touches anything.
        b->placeholder = std::make_unique<btSphereShape>(0.05f);
        shape = b->placeholder.get();
    } else {
        b->compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b->parts.size()));
        for (auto& p : b->parts) {
            p->local.setOrigin(p->local.getOrigin() - com);
            b->compound->addChildShape(p->local, p->shape.get());
        }
        shape = b->compound.get();
    }

    bool dynamic = b->motion == Motion::Dynamic;
    btScalar mass = dynamic ? std::max(rb->_mass, 1e-4f) : 0.0f;
    btVector3 inertia(0, 0, 0);
    if (dynamic) {
        if (b->parts.size() == 1)
            b->parts[0]->shape->calculateLocalInertia(mass, inertia);
        else
            shape->calculateLocalInertia(mass, inertia);
    }
    btTransform pose = ObjectPose(b->transform) * b->offset;
    // No motion state: a kinematic body's pose is written straight into it (see Push).
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = pose;
    info.m_friction = 0.6f;
    info.m_restitution = 0.0f;
    info.m_linearDamping = Damping(rb->_drag);
    info.m_angularDamping = Damping(rb->_angularDrag);
    auto body = std::make_unique<btRigidBody>(info);
    body->setUserPointer(b.get());
    if (!dynamic)
        body->setCollisionFlags((body->getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                btCollisionObject::CF_KINEMATIC_OBJECT);
    if (!rb->_useGravity) {
        body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body->setGravity(btVector3(0, 0, 0));
    }
    auto c = rb->_constraints;
    using RC = RigidbodyConstraints;
    body->setLinearFactor(btVector3(HasFlag(c, RC::FreezePositionX) ? 0 : 1,
                                    HasFlag(c, RC::FreezePositionY) ? 0 : 1,
                                    HasFlag(c, RC::FreezePositionZ) ? 0 : 1));
    body->setAngularFactor(btVector3(HasFlag(c, RC::FreezeRotationX) ? 0 : 1,
                                     HasFlag(c, RC::FreezeRotationY) ? 0 : 1,
                                     HasFlag(c, RC::FreezeRotationZ) ? 0 : 1));
    if (rb->_collisionMode == CollisionDetectionMode::Continuous) {
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 ext = hi - lo;
        btScalar minExt = std::max<btScalar>(ext[ext.minAxis()], 0.01f);
        body->setCcdMotionThreshold(minExt * 0.5f);
        body->setCcdSweptSphereRadius(minExt * 0.4f);
    }
    if (dynamic) {
        body->setLinearVelocity(ToBt(rb->_velocity) * body->getLinearFactor());
        body->setAngularVelocity(ToBt(rb->_angularVelocity) * body->getAngularFactor());
    }
    b->object3d = std::move(body);
    b->syncedVersion = b->transform->version();
    b->depth = Depth(b->transform);
    world.addRigidBody(b->rigid(),
                       dynamic ? btBroadphaseProxy::DefaultFilter : btBroadphaseProxy::KinematicFilter,
                       dynamic ? btBroadphaseProxy::AllFilter : kSolidFixedMask);
    if (!dynamic)
        b->rigid()->forceActivationState(DISABLE_DEACTIVATION);
    rb->_body = b.get();
    dynamicOrderDirty = true;
    jointsDirty = true;
    e.bodies.push_back(b.get());
    bodies.push_back(std::move(b));
    ++bodiesChanged;
}

void WorldImpl::Rebuild(Entry& e) {
    e.dirty = false;
    Park(e);
    Rigidbody* rb = e.rigidbody;
    if (e.colliders.empty() && !rb)
        return;
    if (ParkedFits(e)) {
        Unpark(e);
        return;
    }
    DestroyParked(e);
    std::vector<Collider*>& solids = solidScratch;
    solids.clear();
    for (Collider* c : e.colliders) {
        if (c->isTrigger())
            BuildStatic(e, c, true, rb);
        else if (rb)
            solids.push_back(c);
        else
            BuildStatic(e, c, false, nullptr);
    }
    if (rb)
        BuildRigid(e, rb, solids);
    // Room to park them, so that taking the object out of play later does not allocate.
    e.parked.reserve(e.bodies.size());
}

void WorldImpl::DetachJoints(btRigidBody* rb) {
    for (auto& j : joints) {
        if (j->a != rb && j->b != rb)
            continue;
        if (j->constraint)
            world.removeConstraint(j->constraint.get());
        j->constraint.reset();
        j->a = j->b = nullptr;
        j->dirty = true;
        jointsDirty = true;
    }
}

void WorldImpl::RebuildJoints() {
    jointsDirty = false;
    for (auto& j : joints) {
        CharacterJoint* joint = j->joint;
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        Rigidbody* other = joint->connectedBody();
        btRigidBody* a = own && own->_body ? own->_body->rigid() : nullptr;
        btRigidBody* b = other && other->_body ? other->_body->rigid() : nullptr;
        if (j->constraint && (j->dirty || a != j->a || b != j->b)) {
            world.removeConstraint(j->constraint.get());
            j->constraint.reset();
        }
        j->dirty = false;
        j->a = a;
        j->b = b;
        if (j->constraint || !a || !b)
            continue;
        Transform* t = joint->transform();
        Vector3 axis = joint->axis().Normalized();
        if (axis.SqrMagnitude() < 0.5f)
            axis = Vector3::right();
        Vector3 swing = Vector3::ProjectOnPlane(joint->swingAxis(), axis).Normalized();
        if (swing.SqrMagnitude() < 0.5f)
            swing = Vector3::ProjectOnPlane(Vector3::up(), axis).Normalized();
        if (swing.SqrMagnitude() < 0.5f)
            swing = Vector3::ProjectOnPlane(Vector3::forward(), axis).Normalized();
        Vector3 third = Vector3::Cross(axis, swing);
        Quaternion rot = t->rotation();
        btVector3 x = ToBt(rot * axis), y = ToBt(rot * swing), z = ToBt(rot * third);
        btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
        btTransform frame(basis, ToBt(t->TransformPoint(joint->anchor())));
        btTransform fa = a->getWorldTransform().inverse() * frame;
        btTransform fb = b->getWorldTransform().inverse() * frame;
        auto cone = std::make_unique<btConeTwistConstraint>(*a, *b, fa, fb);
        cone->setLimit(joint->swing1Limit() * Mathf::Deg2Rad, joint->swing2Limit() * Mathf::Deg2Rad,
                       joint->twistLimit() * Mathf::Deg2Rad);
        world.addConstraint(cone.get(), !joint->enableCollision());
        j->constraint = std::move(cone);
    }
}

// -- per step and query --------------------------------------------------------------------------

void WorldImpl::Push(Body* b) {
    if (b->partsMoved && !PlaceChildParts(b))
        return;
    Vector3 scale = b->transform->lossyScale();
    if (!SameScale(scale, b->builtScale)) {
        MarkDirty(b->object);
        return;
    }
    btTransform pose = ObjectPose(b->transform) * b->offset;
    btCollisionObject* co = b->object3d.get();
    co->setWorldTransform(pose);
    // A kinematic body keeps its pose of the last step as the interpolation pose: the step derives
    // its velocity from the two. A dynamic one is moved there outright.
    if (btRigidBody* rigid = b->rigid(); rigid && b->motion == Motion::Dynamic) {
        rigid->setInterpolationWorldTransform(pose);
        rigid->activate(true);
    }
    UpdateAabb(b);
    b->syncedVersion = b->transform->version();
}

// Bullet refreshes the broadphase box of every active body at the start of each step, in the order
// of its list of objects, before it looks for pairs; queries read the fattened boxes of the tree. So
// a kinematic body that moved within its fattened box is left for the step to refresh: moving it
// now would change nothing the tree or a query reads, only cost the work twice. One that left its
// box (or sits in the tree of bodies at rest) is moved now, as the step would move it.
void WorldImpl::UpdateAabb(Body* b) {
    btCollisionObject* co = b->object3d.get();
    const auto* proxy = static_cast<const btDbvtProxy*>(co->getBroadphaseHandle());
    if (b->motion == Motion::Kinematic && co->isActive() && proxy && proxy->leaf &&
        proxy->stage != btDbvtBroadphase::STAGECOUNT && broadphase.m_prediction == 0) {
        btVector3 lo, hi;
        co->getCollisionShape()->getAabb(co->getWorldTransform(), lo, hi);
        const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                                  gContactBreakingThreshold);
        if (proxy->leaf->volume.Contain(btDbvtVolume::FromMM(lo - threshold, hi + threshold)))
            return;
    }
    world.updateSingleAabb(co);
}

void WorldImpl::Sync() {
    const bool parentsChanged =
        !partsOfParents.empty() && homedParentChanges != Transform::parentChangeCount();
    if (dirtyObjects.empty() && !jointsDirty && Transform::changeCount() == syncedChangeCount &&
        !parentsChanged)
        return;
    if (parentsChanged)
        Rehome();
    for (int pass = 0; pass < 2; ++pass) {
        while (!dirtyObjects.empty()) {
            std::vector<GameObject*>& list = dirtyScratch;
            list.swap(dirtyObjects);
            for (GameObject* g : list) {
                auto it = entries.find(g);
                if (it != entries.end() && it->second.dirty)
                    Rebuild(it->second);
            }
            list.clear();
        }
        if (pass == 1)
            break;
        PushMoved();
    }
    if (jointsDirty)
        RebuildJoints();
    syncedChangeCount = Transform::changeCount();
}

void WorldImpl::IndexBodiesByTransform() {
    bodiesByTransform.clear();
    for (size_t i = 0; i < bodies.size(); ++i) {
        Body* b = bodies[i].get();
        for (const Transform* t = b->transform; t; t = t->parent())
            bodiesByTransform.push_back({t, i, b, false});
        if (b->partsOnChildren)
            for (auto& p : b->parts)
                if (p->onChild)
                    bodiesByTransform.push_back({p->collider->transform(), i, b, true});
    }
    std::sort(bodiesByTransform.begin(), bodiesByTransform.end(), [](const Follower& x, const Follower& y) {
        return x.transform != y.transform ? std::less<>()(x.transform, y.transform) : x.slot < y.slot;
    });
    indexedTransformBodies = bodiesChanged;
    indexedParentChanges = Transform::parentChangeCount();
}

// The bodies are pushed in the order of the list of bodies in play, as a walk of that whole list
// would push them: the order Bullet meets new pairs in, and so solves contacts in, stays the same.
void WorldImpl::PushMoved() {
    changedScratch.clear();
    const bool listed = changes.Read(changedScratch);
    pushScratch.clear();
    if (!listed) {
        for (size_t i = 0; i < bodies.size(); ++i) {
            Body* b = bodies[i].get();
            b->partsMoved |= b->partsOnChildren;
            pushScratch.emplace_back(i, b);
        }
    } else {
        if (indexedTransformBodies != bodiesChanged || indexedParentChanges != Transform::parentChangeCount())
            IndexBodiesByTransform();
        for (const Transform* t : changedScratch) {
            auto it = std::lower_bound(
                bodiesByTransform.begin(), bodiesByTransform.end(), t,
                [](const Follower& f, const Transform* key) { return std::less<>()(f.transform, key); });
            for (; it != bodiesByTransform.end() && it->transform == t; ++it) {
                it->body->partsMoved |= it->part;
                pushScratch.emplace_back(it->slot, it->body);
            }
        }
        std::sort(pushScratch.begin(), pushScratch.end());
        pushScratch.erase(std::unique(pushScratch.begin(), pushScratch.end()), pushScratch.end());
    }
    for (const auto& [slot, b] : pushScratch)
        if (b->partsMoved || b->transform->version() != b->syncedVersion)
            Push(b);
}

size_t WorldImpl::CountOnLayers(uint32_t mask) {
    if (indexedLayerBodies != bodiesChanged || indexedLayerChanges != GameObject::layerChangeCount()) {
        for (auto& list : byLayer) list.clear();
        for (auto& b : bodies) {
            const int l = b->object->layer();
            if (l >= 0 && l < static_cast<int>(byLayer.size()))
                byLayer[static_cast<size_t>(l)].push_back(b.get());
        }
        indexedLayerBodies = bodiesChanged;
        indexedLayerChanges = GameObject::layerChangeCount();
    }
    size_t n = 0;
    for (uint32_t bits = mask; bits; bits &= bits - 1)
        n += byLayer[static_cast<size_t>(std::countr_zero(bits))].size();
    return n;
}

void WorldImpl::WriteBack() {
    if (dynamicOrderDirty) {
        dynamicByDepth.clear();
        for (auto& b : bodies)
            if (b->isRigid && b->motion == Motion::Dynamic)
                dynamicByDepth.push_back(b.get());
        // Parents first, so a child's world pose is set after its parent has moved.
        std::sort(dynamicByDepth.begin(), dynamicByDepth.end(), [](const Body* x, const Body* y) {
            return x->depth != y->depth ? x->depth < y->depth : x->serial < y->serial;
        });
        dynamicOrderDirty = false;
    }
    for (Body* b : dynamicByDepth) {
        btRigidBody* rigid = b->rigid();
        if (!rigid->isActive())
            continue;
        btScalar maxW = b->rigidbody->_maxAngularVelocity;
        btVector3 w = rigid->getAngularVelocity();
        if (maxW >= 0 && w.length2() > maxW * maxW)
            rigid->setAngularVelocity(w * (maxW / w.length()));
        btTransform pose = rigid->getWorldTransform() * b->offset.inverse();
        b->transform->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
        b->syncedVersion = b->transform->version();
    }
}

void WorldImpl::CollectContacts() {
    // Events of a step whose callbacks never ran point into the lists about to be rewritten.
    events.clear();
    // Last step's pairs move aside for the comparison; this step's are written over the storage of
    // the step before, so contacts keep their point buffers from step to step.
    std::swap(touching, previous);
    std::swap(touchingCount, previousCount);
    const auto last = previous.begin() + static_cast<std::ptrdiff_t>(previousCount);
    auto wasTouching = [&](uint64_t key) {
        auto it = std::lower_bound(previous.begin(), last, key,
                                   [](const Contact& c, uint64_t k) { return c.key < k; });
        return it != last && it->key == key;
    };
    // Dynamic bodies report their velocity from before the step, i.e. before the solver resolved
    // the impact; kinematic ones the velocity the step derived from their motion.
    auto velocityOf = [](const Body* b) {
        const btRigidBody* r = b->rigid();
        if (!r)
            return Vector3{};
        return b->motion == Motion::Dynamic ? b->velocityBefore : FromBt(r->getLinearVelocity());
    };

    // Every touching point, then grouped by collider pair in the order the points were found.
    pointScratch.clear();
    int n = dispatcher.getNumManifolds();
    for (int i = 0; i < n; ++i) {
        btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        int np = m->getNumContacts();
        if (np == 0)
            continue;
        Body* b0 = BodyOf(m->getBody0());
        Body* b1 = BodyOf(m->getBody1());
        if (!Allowed(b0, b1))
            continue;
        for (int j = 0; j < np; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Part* p0 = b0->PartFor(pt.m_index0);
            Part* p1 = b1->PartFor(pt.m_index1);
            uint64_t key = PairKey(p0->instanceId, p1->instanceId);
            if (pt.getDistance() > (wasTouching(key) ? kStayDistance : kEnterDistance))
                continue;
            pointScratch.push_back({key, static_cast<uint32_t>(pointScratch.size()), b0, b1, p0, p1, &pt});
        }
    }
    std::sort(pointScratch.begin(), pointScratch.end(), [](const PointRecord& x, const PointRecord& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });

    size_t count = 0;
    for (size_t r = 0; r < pointScratch.size();) {
        const PointRecord& first = pointScratch[r];
        if (count == touching.size())
            touching.emplace_back().points.reserve(4);  // a Bullet manifold holds up to four
        Contact& c = touching[count++];
        const bool zeroFirst = first.p0->instanceId < first.p1->instanceId;
        c.key = first.key;
        c.a = zeroFirst ? first.p0->collider : first.p1->collider;
        c.b = zeroFirst ? first.p1->collider : first.p0->collider;
        c.trigger = first.b0->trigger || first.b1->trigger;
        const Vector3 va = velocityOf(zeroFirst ? first.b0 : first.b1);
        const Vector3 vb = velocityOf(zeroFirst ? first.b1 : first.b0);
        c.relativeVelocity = vb - va;
        c.impulse = {};
        c.points.clear();
        for (; r < pointScratch.size() && pointScratch[r].key == c.key; ++r) {
            if (c.trigger)
                continue;
            const PointRecord& rec = pointScratch[r];
            const bool recZeroFirst = rec.p0->instanceId < rec.p1->instanceId;
            const btManifoldPoint& pt = *rec.point;
            // Bullet's normal points from body 1 toward body 0; the contact is told from `a`'s side.
            Vector3 normal = FromBt(pt.m_normalWorldOnB);
            ContactPoint cp;
            cp.point = FromBt(recZeroFirst ? pt.getPositionWorldOnB() : pt.getPositionWorldOnA());
            cp.normal = recZeroFirst ? normal : -normal;
            cp.separation = pt.getDistance();
            cp.thisCollider = c.a.Get();
            cp.otherCollider = c.b.Get();
            c.impulse += cp.normal * pt.getAppliedImpulse();
            c.points.push_back(cp);
        }
    }
    touchingCount = count;

    size_t i = 0, k = 0;
    while (i < touchingCount || k < previousCount) {
        if (k == previousCount || (i < touchingCount && touching[i].key < previous[k].key)) {
            events.push_back(
                {touching[i].trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, &touching[i]});
            ++i;
        } else if (i == touchingCount || previous[k].key < touching[i].key) {
            // A pair that ended because one side left the world (disabled, deactivated, destroyed)
            // ends silently, as for a collider that was never there.
            Collider* a = previous[k].a.Get();
            Collider* b = previous[k].b.Get();
            if (a && b && a->_part && b->_part)
                events.push_back(
                    {previous[k].trigger ? EventKind::TriggerExit : EventKind::CollisionExit, &previous[k]});
            ++k;
        } else {
            events.push_back(
                {touching[i].trigger ? EventKind::TriggerStay : EventKind::CollisionStay, &touching[i]});
            ++i;
            ++k;
        }
    }
}

void WorldImpl::Send(const PendingEvent& ev, const Ref<Collider>& selfRef, const Ref<Collider>& otherRef,
                     bool flip) {
    Collider* self = selfRef.Get();
    Collider* other = otherRef.Get();
    if (!self || !other || !self->isActiveAndEnabled())
        return;
    // Most objects in contact hear nothing of it (the ground, a pedestrian walking over a crossing).
    if (self->gameObject()->contactListeners() == 0)
        return;
    std::vector<Ref<Behaviour>>& targets = targetScratch;
    targets.clear();
    for (auto& c : self->gameObject()->components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->hearsContacts())
            targets.emplace_back(b);
    Collision& collision = collisionScratch;
    collision.contacts.clear();
    const bool isCollision = ev.kind == EventKind::CollisionEnter || ev.kind == EventKind::CollisionStay ||
                             ev.kind == EventKind::CollisionExit;
    if (isCollision) {
        const Contact& contact = *ev.contact;
        // An ended touch has no points and no impulse left.
        const bool ended = ev.kind == EventKind::CollisionExit;
        collision.collider = other;
        collision.rigidbody = other->attachedRigidbody();
        collision.relativeVelocity = flip ? -contact.relativeVelocity : contact.relativeVelocity;
        collision.impulse = ended ? Vector3{} : (flip ? -contact.impulse : contact.impulse);
        if (!ended)
            collision.contacts.assign(contact.points.begin(), contact.points.end());
        for (ContactPoint& cp : collision.contacts) {
            cp.thisCollider = self;
            cp.otherCollider = other;
            if (flip)
                cp.normal = -cp.normal;
        }
    }
    for (auto& t : targets) {
        // A callback may destroy or deactivate either side; stop as soon as one is gone.
        if (!selfRef || !otherRef || !self->isActiveAndEnabled())
            break;
        Behaviour* b = t.Get();
        if (!b || !b->isActiveAndEnabled())
            continue;
        switch (ev.kind) {
            case EventKind::CollisionEnter:
                b->OnCollisionEnter(collision);
                break;
            case EventKind::CollisionStay:
                b->OnCollisionStay(collision);
                break;
            case EventKind::CollisionExit:
                b->OnCollisionExit(collision);
                break;
            case EventKind::TriggerEnter:
                b->OnTriggerEnter(other);
                break;
            case EventKind::TriggerStay:
                b->OnTriggerStay(other);
                break;
            case EventKind::TriggerExit:
                b->OnTriggerExit(other);
                break;
        }
    }
    targets.clear();
}

void WorldImpl::Deliver() {
    // The list is taken out before any callback runs; its storage is kept for the next step. The
    // contacts it points into stay as they are until the next step collects again, and the world
    // outlives its callbacks (scenes load at the end of the frame, never inside one).
    std::vector<PendingEvent>& list = deliverScratch;
    list.swap(events);
    for (const PendingEvent& ev : list) {
        // Copies of the two ends: a callback may end either collider's life.
        const Ref<Collider> a = ev.contact->a, b = ev.contact->b;
        Send(ev, a, b, false);
        Send(ev, b, a, true);
    }
    list.clear();
}

}  // namespace physics_detail

using namespace physics_detail;

PhysicsWorld::PhysicsWorld() : _impl(std::make_unique<WorldImpl>(this)) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::OnFixedStep(float fixedDeltaTime) {
    WorldImpl& w = *_impl;
    if (Physics::gravity() != w.gravity) {
        w.gravity = Physics::gravity();
        w.world.setGravity(ToBt(w.gravity));
        for (auto& b : w.bodies)
            if (b->isRigid && b->motion == Motion::Dynamic)
                b->rigid()->activate(true);
    }
    w.Sync();
    for (auto& b : w.bodies)
        if (b->isRigid && b->motion == Motion::Dynamic)
            b->velocityBefore = FromBt(b->rigid()->getLinearVelocity());
    if (fixedDeltaTime > 0)
        w.world.stepSimulation(fixedDeltaTime, 0, fixedDeltaTime);
    w.WriteBack();
    w.Sync();
    w.CollectContacts();
}

void PhysicsWorld::OnFixedCallbacks() {
    _impl->Deliver();
}

void PhysicsWorld::SyncTransforms() {
    _impl->Sync();
}

size_t PhysicsWorld::bodyCount() const {
    return _impl->bodies.size();
}

btDiscreteDynamicsWorld* PhysicsWorld::native() {
    return &_impl->world;
}

void PhysicsWorld::Add(Collider* c) {
    GameObject* holder = c->HolderNow();
    c->_holder = holder;
    if (holder != c->gameObject())
        _impl->partsOfParents.push_back(c);
    Entry& e = _impl->entries[holder];
    e.object = holder;
    e.colliders.push_back(c);
    c->_world = this;
    _impl->MarkDirty(e.object);
}

void PhysicsWorld::Remove(Collider* c) {
    c->_world = nullptr;
    if (c->_holder != c->gameObject())
        std::erase(_impl->partsOfParents, c);
    auto it = _impl->entries.find(c->_holder);
    if (it == _impl->entries.end())
        return;
    Entry& e = it->second;
    _impl->Park(e);
    std::erase(e.colliders, c);
    c->_part = nullptr;
    if (e.colliders.empty() && !e.rigidbody && e.parked.empty())
        _impl->entries.erase(it);
    else
        _impl->MarkDirty(e.object);
}

void PhysicsWorld::Forget(Collider* c) {
    _impl->Forget(c->_holder);
}

void PhysicsWorld::Forget(Rigidbody* rb) {
    _impl->Forget(rb->gameObject());
}

void PhysicsWorld::Add(Rigidbody* rb) {
    Entry& e = _impl->entries[rb->gameObject()];
    e.object = rb->gameObject();
    if (e.rigidbody && e.rigidbody != rb) {
        Log::Warn("'{}' has two rigid bodies; only the first is simulated", e.object->name());
        return;
    }
    e.rigidbody = rb;
    rb->_world = this;
    _impl->MarkDirty(e.object);
}

void PhysicsWorld::Remove(Rigidbody* rb) {
    rb->_world = nullptr;
    auto it = _impl->entries.find(rb->gameObject());
    if (it == _impl->entries.end() || it->second.rigidbody != rb)
        return;
    Entry& e = it->second;
    _impl->Park(e);
    e.rigidbody = nullptr;
    rb->_body = nullptr;
    // A body taken out of play (deactivated, pooled) comes back at rest.
    rb->_velocity = {};
    rb->_angularVelocity = {};
    if (e.colliders.empty() && e.parked.empty())
        _impl->entries.erase(it);
    else
        _impl->MarkDirty(e.object);
}

void PhysicsWorld::Add(CharacterJoint* j) {
    auto rec = std::make_unique<JointRecord>();
    rec->joint = j;
    _impl->joints.push_back(std::move(rec));
    j->_world = this;
    _impl->jointsDirty = true;
}

void PhysicsWorld::Remove(CharacterJoint* j) {
    j->_world = nullptr;
    auto& list = _impl->joints;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& r) { return r->joint == j; });
    if (it == list.end())
        return;
    if ((*it)->constraint)
        _impl->world.removeConstraint((*it)->constraint.get());
    list.erase(it);
}

void PhysicsWorld::MarkDirty(GameObject* g) {
    _impl->MarkDirty(g);
}

void PhysicsWorld::MarkJointDirty(CharacterJoint* j) {
    for (auto& r : _impl->joints)
        if (r->joint == j)
            r->dirty = true;
    _impl->jointsDirty = true;
}

void PhysicsWorld::EnsureBuilt(GameObject* g) {
    auto it = _impl->entries.find(g);
    if (it != _impl->entries.end() && it->second.dirty) {
        _impl->Rebuild(it->second);
        std::erase(_impl->dirtyObjects, g);
    }
    if (_impl->jointsDirty)
        _impl->RebuildJoints();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, uint32_t layerMask, bool hitTriggers) {
    WorldImpl& w = *_impl;
    w.Sync();
    Vector3 dn = direction.Normalized();
    if (dn.SqrMagnitude() < 0.5f || !(maxDistance > 0))
        return false;
    btVector3 o = ToBt(origin), d = ToBt(dn), inv = InverseDirection(d);
    btScalar best = std::min<btScalar>(maxDistance, kMaxRayLength);
    const Part* bestPart = nullptr;
    btVector3 bestNormal(0, 1, 0);
    static thread_local std::vector<const btDbvtNode*> stack;
    Walk(
        w.broadphase, stack, [&](const btDbvtVolume& v) { return RayAabb(v, o, inv, best); },
        [&](Body* b) {
            if ((b->trigger && !hitTriggers) || !(layerMask & b->layerBit()))
                return;
            for (auto& p : b->parts) {
                btScalar t;
                btVector3 n;
                if (RayPart(*p, o, d, best, t, n) && (t < best || !bestPart)) {
                    best = t;
                    bestPart = p.get();
                    bestNormal = n;
                }
            }
        });
    if (!bestPart)
        return false;
    if (hit) {
        hit->distance = best;
        hit->point = FromBt(o + d * best);
        hit->normal = FromBt(bestNormal);
        hit->collider = bestPart->collider;
    }
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, uint32_t layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    WorldImpl& w = *_impl;
    w.Sync();
    Vector3 dn = direction.Normalized();
    if (dn.SqrMagnitude() < 0.5f || !(maxDistance > 0))
        return hits;
    btVector3 o = ToBt(origin), d = ToBt(dn), inv = InverseDirection(d);
    btScalar maxT = std::min<btScalar>(maxDistance, kMaxRayLength);
    static thread_local std::vector<const btDbvtNode*> stack;
    WalkLayers(
        w, layerMask, stack, [&](const btDbvtVolume& v) { return RayAabb(v, o, inv, maxT); },
        [&](Body* b) {
            if ((b->trigger && !hitTriggers) || !(layerMask & b->layerBit()))
                return;
            for (auto& p : b->parts) {
                btScalar t;
                btVector3 n;
                if (RayPart(*p, o, d, maxT, t, n))
                    hits.push_back({FromBt(o + d * t), FromBt(n), static_cast<float>(t), p->collider});
            }
        });
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance
                                        : a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return hits;
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                                uint32_t layerMask, bool hitTriggers) {
    WorldImpl& w = *_impl;
    w.Sync();
    size_t start = out.size();
    btVector3 c = ToBt(center);
    btScalar r = std::max(0.0f, radius);
    btVector3 e(r, r, r), lo = c - e, hi = c + e;
    static thread_local std::vector<const btDbvtNode*> stack;
    WalkLayers(
        w, layerMask, stack, [&](const btDbvtVolume& v) { return BoxAabb(v, lo, hi); },
        [&](Body* b) {
            if ((b->trigger && !hitTriggers) || !(layerMask & b->layerBit()))
                return;
            for (auto& p : b->parts)
                if (SpherePart(*p, c, r))
                    out.push_back(p->collider);
        });
    std::sort(out.begin() + static_cast<long>(start), out.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    return static_cast<int>(out.size() - start);
}

namespace {

struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    uint32_t mask = 0;
    bool hitTriggers = false;
    bool all = false;
    btScalar length = 0;
    const std::vector<Collider*>* skip = nullptr;
    std::vector<RaycastHit> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const Body* b = BodyOf(static_cast<btCollisionObject*>(proxy->m_clientObject));
        if (!b || b->parked || b->parts.empty())
            return false;
        return !(b->trigger && !hitTriggers) && (mask & b->layerBit());
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        const Body* b = BodyOf(r.m_hitCollisionObject);
        const Part* p =
            b ? b->PartFor(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1) : nullptr;
        if (!p || std::find(skip->begin(), skip->end(), p->collider) != skip->end())
            return m_closestHitFraction;
        btVector3 n = normalInWorldSpace
                          ? r.m_hitNormalLocal
                          : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        RaycastHit h{FromBt(r.m_hitPointLocal), FromBt(n.normalized()),
                     static_cast<float>(r.m_hitFraction * length), p->collider};
        if (all) {
            auto it = std::find_if(hits.begin(), hits.end(),
                                   [&](const RaycastHit& x) { return x.collider == h.collider; });
            if (it == hits.end())
                hits.push_back(h);
            else if (h.distance < it->distance)
                *it = h;
            return m_closestHitFraction;
        }
        if (hits.empty() || h.distance < hits[0].distance)
            hits.assign(1, h);
        m_closestHitFraction = r.m_hitFraction;
        return r.m_hitFraction;
    }
};

}  // namespace

static std::vector<RaycastHit> Sweep(PhysicsWorld& pw, btDiscreteDynamicsWorld& world, const Vector3& origin,
                                     float radius, const Vector3& direction, float maxDistance,
                                     uint32_t layerMask, bool hitTriggers, bool all) {
    Vector3 dn = direction.Normalized();
    if (dn.SqrMagnitude() < 0.5f || !(maxDistance > 0) || !(radius > 0))
        return {};
    std::vector<Collider*> overlapping;
    pw.OverlapSphere(origin, radius, overlapping, layerMask, hitTriggers);
    SweepCallback cb;
    cb.mask = layerMask;
    cb.hitTriggers = hitTriggers;
    cb.all = all;
    cb.length = std::min<btScalar>(maxDistance, kMaxSweepLength);
    cb.skip = &overlapping;
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), ToBt(origin + dn * cb.length));
    world.convexSweepTest(&sphere, from, to, cb, 0.0f);
    std::vector<RaycastHit> hits = std::move(cb.hits);
    std::sort(hits.begin(), hits.end(),
              [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    if (all) {
        std::vector<RaycastHit> first;
        for (Collider* c : overlapping) first.push_back({Vector3{}, -dn, 0.0f, c});
        hits.insert(hits.begin(), first.begin(), first.end());
    }
    return hits;
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                              float maxDistance, uint32_t layerMask, bool hitTriggers) {
    _impl->Sync();
    auto hits =
        Sweep(*this, _impl->world, origin, radius, direction, maxDistance, layerMask, hitTriggers, false);
    if (hits.empty())
        return false;
    if (hit)
        *hit = hits[0];
    return true;
}

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Vector3& origin, float radius,
                                                    const Vector3& direction, float maxDistance,
                                                    uint32_t layerMask, bool hitTriggers) {
    _impl->Sync();
    return Sweep(*this, _impl->world, origin, radius, direction, maxDistance, layerMask, hitTriggers, true);
}

void PhysicsWorld::CollectDebugLines(std::vector<DebugLine>& out) const {
    for (auto& b : _impl->bodies) {
        Color color = OutlineColor(*b);
        for (auto& p : b->parts) OutlinePart(*p, color, out);
    }
}

}  // namespace engine
