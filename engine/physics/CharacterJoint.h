#pragma once
// A ball-and-socket joint with a cone limit for ragdoll limbs: ties this object's Rigidbody to
// `connectedBody` at `anchor` (in this object's local space). `axis` is the twist axis and
// `swingAxis` the first swing axis, both local. Limits are in degrees.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct WorldImpl;
}

class CharacterJoint final : public Behaviour {
public:
    CharacterJoint() = default;
    ~CharacterJoint() override;

    Rigidbody* connectedBody() const { return _connected; }
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return _anchor; }
    void SetAnchor(const Vector3& a);
    Vector3 axis() const { return _axis; }
    void SetAxis(const Vector3& a);
    Vector3 swingAxis() const { return _swingAxis; }
    void SetSwingAxis(const Vector3& a);
    float twistLimit() const { return _twistLimit; }
    float swing1Limit() const { return _swing1Limit; }
    float swing2Limit() const { return _swing2Limit; }
    void SetLimits(float twist, float swing1, float swing2);
    // Whether the two linked bodies still collide with each other (off by default).
    bool enableCollision() const { return _enableCollision; }
    void SetEnableCollision(bool e);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend struct physics_detail::WorldImpl;
    void Changed();

    PhysicsWorld* _world = nullptr;
    Ref<Rigidbody> _connected;
    Vector3 _anchor;
    Vector3 _axis{1, 0, 0};
    Vector3 _swingAxis{0, 1, 0};
    float _twistLimit = 20.0f;
    float _swing1Limit = 40.0f;
    float _swing2Limit = 40.0f;
    bool _enableCollision = false;
};

}  // namespace engine
