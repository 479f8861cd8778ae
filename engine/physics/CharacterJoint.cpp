/*
 * Keeps a joint listed with its scene's physics world while enabled, with setters that only store
 * a value and mark the joint dirty, so several changes in a row cost one constraint rebuild.
 */
#include "engine/physics/CharacterJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

CharacterJoint::~CharacterJoint() {
    if (_world)
        _world->Remove(this);
}

void CharacterJoint::OnEnable() {
    if (!_world)
        gameObject()->scene()->Service<PhysicsWorld>().Add(this);
}

void CharacterJoint::OnDisable() {
    if (_world)
        _world->Remove(this);
}

void CharacterJoint::Changed() {
    // While out of a world the new value just waits in its field, and RebuildJoints reads it once
    // the joint has been added.
    if (_world)
        _world->MarkJointDirty(this);
}

void CharacterJoint::SetConnectedBody(Rigidbody* body) {
    _connected = body;
    Changed();
}
void CharacterJoint::SetAnchor(const Vector3& a) {
    _anchor = a;
    Changed();
}
void CharacterJoint::SetAxis(const Vector3& a) {
    _axis = a;
    Changed();
}
void CharacterJoint::SetSwingAxis(const Vector3& a) {
    _swingAxis = a;
    Changed();
}
void CharacterJoint::SetLimits(float twist, float swing1, float swing2) {
    _twistLimit = twist;
    _swing1Limit = swing1;
    _swing2Limit = swing2;
    Changed();
}
void CharacterJoint::SetEnableCollision(bool e) {
    _enableCollision = e;
    Changed();
}

}  // namespace engine
