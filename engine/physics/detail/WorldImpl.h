#pragma once
// Inside of the physics world: Bullet objects and the records that tie them to components. Only the
// physics module's sources include this.
#include <btBulletCollisionCommon.h>
#include <btBulletDynamicsCommon.h>

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/DebugLine.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
class PhysicsWorld;
class Rigidbody;
class CharacterJoint;
}  // namespace engine

namespace engine::physics_detail {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

enum class Motion : uint8_t { Static, Kinematic, Dynamic };

struct Body;

// One collider as the world holds it: its scaled Bullet shape, the numbers the analytic queries use,
// and its pose relative to its body (its pose in the world is worked out when a query asks, so that
// moving a body touches nothing of its parts).
struct Part {
    Collider* collider = nullptr;
    Body* body = nullptr;
    Collider::Shape source;  // what the part was built from, to tell whether a parked part still fits
    Collider::Shape::Kind kind = Collider::Shape::Kind::Box;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleIndexVertexArray> meshArray;
    std::vector<btScalar> meshVertices;  // scaled copy; the mesh shape points into it
    std::vector<int> meshIndices;
    btVector3 halfExtents{0, 0, 0};  // box
    btScalar radius = 0;             // sphere, capsule
    btScalar halfHeight = 0;         // capsule: half the length of the straight part
    int axis = 1;                    // capsule
    btTransform local = btTransform::getIdentity();
    int instanceId = 0;
    // A collider on a child of the body's object (Collider::SetPartOfParentBody): the scale its
    // shape was built at, and its place under the body's object when last placed.
    bool onChild = false;
    Vector3 childScale{1, 1, 1};
    btTransform placed = btTransform::getIdentity();

    btTransform WorldPose() const;
};

// The Rigidbody settings a body was built with.
struct RigidSettings {
    float mass = 0;
    float drag = 0;
    float angularDrag = 0;
    bool kinematic = false;
    bool useGravity = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionMode = CollisionDetectionMode::Discrete;
    bool operator==(const RigidSettings&) const = default;
};

// One Bullet collision object: a static or trigger collider on its own, or a rigid body whose
// compound shape holds the solid colliders of its object.
//
// A body whose object is deactivated is parked, not destroyed: it stays in the Bullet world with
// simulation disabled and no pairs, invisible to queries and contacts, and is put back as it is when
// the object comes back with the same colliders (a pooled bullet or zombie re-enables without
// rebuilding shapes or touching the heap).
struct Body {
    GameObject* object = nullptr;
    Transform* transform = nullptr;
    Rigidbody* rigidbody = nullptr;  // the body's component (also set on triggers riding on a body)
    Motion motion = Motion::Static;
    bool trigger = false;
    bool isRigid = false;  // a btRigidBody (else a plain collision object)
    bool parked = false;
    uint64_t serial = 0;     // creation order, for a stable order among bodies of one depth
    RigidSettings settings;  // rigid bodies only
    std::unique_ptr<btCollisionObject> object3d;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionShape> placeholder;
    std::vector<std::unique_ptr<Part>> parts;
    btTransform offset = btTransform::getIdentity();  // body pose relative to the object pose
    Vector3 builtScale{1, 1, 1};
    unsigned syncedVersion = 0;
    int depth = 0;
    Vector3 velocityBefore;  // at the start of the current step
    bool partsOnChildren = false;  // some part's collider sits on a child of the object
    bool partsMoved = false;       // one of those children moved under the object since the last push

    btRigidBody* rigid() const { return isRigid ? static_cast<btRigidBody*>(object3d.get()) : nullptr; }
    Part* PartFor(int childIndex) const {
        if (parts.empty())
            return nullptr;
        if (parts.size() == 1 || childIndex < 0 || childIndex >= static_cast<int>(parts.size()))
            return parts[0].get();
        return parts[static_cast<size_t>(childIndex)].get();
    }
    uint32_t layerBit() const {
        int l = object->layer();
        return l >= 0 && l < 32 ? 1u << l : 0u;
    }
};

inline btTransform Part::WorldPose() const {
    return body->object3d->getWorldTransform() * local;
}

inline Body* BodyOf(const btCollisionObject* o) {
    return o ? static_cast<Body*>(o->getUserPointer()) : nullptr;
}

// The components registered on one object.
struct Entry {
    GameObject* object = nullptr;
    std::vector<Collider*> colliders;
    Rigidbody* rigidbody = nullptr;
    std::vector<Body*> bodies;
    std::vector<Body*> parked;  // in the order Rebuild builds them
    bool dirty = false;
};

struct JointRecord {
    CharacterJoint* joint = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
    btRigidBody* a = nullptr;
    btRigidBody* b = nullptr;
    bool dirty = true;
};

enum class EventKind : uint8_t {
    CollisionEnter,
    CollisionStay,
    CollisionExit,
    TriggerEnter,
    TriggerStay,
    TriggerExit
};

// A touching pair after a step, keyed by the two colliders' instance ids (low id first).
struct Contact {
    uint64_t key = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    std::vector<ContactPoint> points;  // seen from a
    Vector3 impulse;
    Vector3 relativeVelocity;  // b's minus a's
};

// An event of the last step, pointing into the world's contact lists (valid until the next step).
struct PendingEvent {
    EventKind kind;
    const Contact* contact;
};

// One touching point found in a step, before the points are grouped by collider pair.
struct PointRecord {
    uint64_t key;
    uint32_t order;
    Body* b0;
    Body* b1;
    Part* p0;
    Part* p1;
    const btManifoldPoint* point;
};

struct WorldImpl {
    explicit WorldImpl(PhysicsWorld* owner);
    ~WorldImpl();

    PhysicsWorld* owner;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<std::unique_ptr<Body>> bodies;        // in play
    std::vector<std::unique_ptr<Body>> parkedBodies;  // of deactivated objects
    uint64_t nextSerial = 0;
    std::vector<Body*> dynamicByDepth;
    bool dynamicOrderDirty = false;
    std::unordered_map<const GameObject*, Entry> entries;
    std::vector<GameObject*> dirtyObjects;
    // Reused lists, so that steady play does not allocate.
    std::vector<GameObject*> dirtyScratch;
    std::vector<Collider*> solidScratch;
    std::vector<const btDbvtNode*> walkStack;
    std::vector<PendingEvent> deliverScratch;
    std::vector<std::unique_ptr<JointRecord>> joints;
    bool jointsDirty = false;
    unsigned long long syncedChangeCount = ~0ull;
    // Raised whenever a body comes into play or leaves it; each index below keeps the count it was
    // built at.
    unsigned long long bodiesChanged = 1;
    // The bodies in play by their object's layer, rebuilt when bodies come or go or any layer changes.
    std::array<std::vector<Body*>, 32> byLayer;
    unsigned long long indexedLayerBodies = 0;
    unsigned long long indexedLayerChanges = 0;
    // The transforms changed since the last sync, and for each transform the bodies in play whose
    // pose hangs on it (its own and every one below it), sorted by transform: a sync visits only the
    // bodies a change can have moved. Rebuilt when bodies come or go or any object changes parent.
    Transform::ChangeFollower changes;
    std::vector<const Transform*> changedScratch;
    struct Follower {
        const Transform* transform;
        size_t slot;  // the body's place in the list of bodies in play
        Body* body;
        bool part;  // the transform of a part's child, not of the body's object or above it
    };
    std::vector<Follower> bodiesByTransform;
    unsigned long long indexedTransformBodies = 0;
    unsigned long long indexedParentChanges = 0;
    std::vector<std::pair<size_t, Body*>> pushScratch;
    Vector3 gravity{0, -9.81f, 0};
    // Colliders in play that are parts of their parent's body, to move them when their parent changes.
    std::vector<Collider*> partsOfParents;
    unsigned long long homedParentChanges = 0;

    // The pairs touching after the last step, sorted by key: the first touchingCount entries (the
    // rest are spare, kept for their point buffers); `previous` holds the step before.
    std::vector<Contact> touching;
    size_t touchingCount = 0;
    std::vector<Contact> previous;
    size_t previousCount = 0;
    std::vector<PointRecord> pointScratch;
    std::vector<PendingEvent> events;
    std::vector<Ref<Behaviour>> targetScratch;
    Collision collisionScratch;

    // Structure.
    void MarkDirty(GameObject* g);
    void Rebuild(Entry& e);
    void Park(Entry& e);
    bool ParkedFits(Entry& e);
    void Unpark(Entry& e);
    void DestroyParked(Entry& e);
    // A component of `g` is being destroyed: its parked bodies go for good.
    void Forget(const GameObject* g);
    void FindPairs(Body* b);
    void BuildStatic(Entry& e, Collider* c, bool trigger, Rigidbody* rider);
    void BuildRigid(Entry& e, Rigidbody* rb, const std::vector<Collider*>& solids);
    std::unique_ptr<Part> MakePart(Collider* c, const Transform* bodyTransform, const Vector3& scale);
    // Puts the parts on children where their children now stand under the body's object.
    // Returns false when a child changed scale and the body must be rebuilt instead.
    bool PlaceChildParts(Body* b);
    // Moves every part of a parent's body whose collider changed parent to the body it belongs to now.
    void Rehome();
    void DetachJoints(btRigidBody* rb);
    void RebuildJoints();

    // Per step and query.
    void Sync();
    // Pushes the bodies whose transform or an ancestor's changed since they were last pushed.
    void PushMoved();
    void IndexBodiesByTransform();
    // How many bodies in play are on the layers of `mask` (the index brought up to date first).
    size_t CountOnLayers(uint32_t mask);
    void Push(Body* b);
    // The body's box in the broadphase after it moved (see Push).
    void UpdateAabb(Body* b);
    void WriteBack();
    void CollectContacts();
    void Deliver();
    void Send(const PendingEvent& ev, const Ref<Collider>& self, const Ref<Collider>& other, bool flip);

    static bool Allowed(const Body* a, const Body* b);
    static RigidSettings SettingsOf(const Rigidbody* rb);
};

btTransform ObjectPose(const Transform* t);

// Analytic tests of one part, in world space (`dir` normalised).
bool RayPart(const Part& p, const btVector3& from, const btVector3& dir, btScalar maxT, btScalar& t,
             btVector3& normal);
bool SpherePart(const Part& p, const btVector3& center, btScalar radius);
void OutlinePart(const Part& p, const Color& color, std::vector<DebugLine>& out);

}  // namespace engine::physics_detail
