#pragma once
// An agent of the scene's crowd: it walks its object over the navigation mesh to a destination,
// keeps to the ground height and steers around other agents. The crowd moves agents after every
// Update (NavMeshWorld::OnAfterUpdate) on scaled time; moving the object's transform by hand warps
// the agent there. Disabling the agent takes it out of the crowd and forgets its path.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine {

class NavMeshWorld;
namespace nav_detail {
struct NavImpl;
}

enum class ObstacleAvoidanceType { None, LowQuality, MedQuality, GoodQuality, HighQuality };

class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    float speed() const { return _speed; }
    void SetSpeed(float speed);
    float acceleration() const { return _acceleration; }
    void SetAcceleration(float a);
    // Degrees per second of turning toward the direction of travel.
    float angularSpeed() const { return _angularSpeed; }
    void SetAngularSpeed(float a) { _angularSpeed = a; }
    // The agent stops once it is this close to its destination (0: it runs all the way).
    float stoppingDistance() const { return _stoppingDistance; }
    void SetStoppingDistance(float d) { _stoppingDistance = d; }
    float radius() const { return _radius; }
    void SetRadius(float r);
    float height() const { return _height; }
    void SetHeight(float h);
    // Height of the object's origin above the mesh surface.
    float baseOffset() const { return _baseOffset; }
    void SetBaseOffset(float o) { _baseOffset = o; }
    ObstacleAvoidanceType obstacleAvoidanceType() const { return _avoidance; }
    void SetObstacleAvoidanceType(ObstacleAvoidanceType t);
    int areaMask() const { return _areaMask; }
    void SetAreaMask(int mask);
    bool updatePosition() const { return _updatePosition; }
    void SetUpdatePosition(bool u) { _updatePosition = u; }
    bool updateRotation() const { return _updateRotation; }
    void SetUpdateRotation(bool u) { _updateRotation = u; }

    // A stopped agent keeps its path and destination but stands still until released.
    bool isStopped() const { return _stopped; }
    void SetStopped(bool stopped);

    // Heads for the mesh point nearest to `target`; false when no mesh point lies near it or the
    // agent is not on a mesh (the destination is kept and tried again once the agent is placed).
    bool SetDestination(const Vector3& target);
    const Vector3& destination() const { return _destination; }
    void ResetPath();
    // Moves the agent to the mesh point nearest `position`, dropping its path.
    bool Warp(const Vector3& position);

    bool isOnNavMesh() const { return _index >= 0; }
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    // Distance left along the path to the destination: straight-line while the path is still being
    // planned, 0 without a destination, infinite when no path exists.
    float remainingDistance() const;
    Vector3 velocity() const;
    Vector3 desiredVelocity() const;
    // Where the agent is on the mesh (the transform follows unless updatePosition is off).
    Vector3 nextPosition() const;
    // The next corner of the path.
    Vector3 steeringTarget() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavMeshWorld;
    friend struct nav_detail::NavImpl;
    void ParamsChanged();
    nav_detail::NavImpl* Impl() const;

    NavMeshWorld* _world = nullptr;
    int _index = -1;  // slot in the crowd, -1 while not on a mesh
    float _speed = 3.5f;
    float _acceleration = 8.0f;
    float _angularSpeed = 120.0f;
    float _stoppingDistance = 0.0f;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _baseOffset = 0.0f;
    ObstacleAvoidanceType _avoidance = ObstacleAvoidanceType::LowQuality;
    int _areaMask = -1;
    bool _updatePosition = true;
    bool _updateRotation = true;
    bool _stopped = false;
    bool _hasDestination = false;
    bool _arrived = false;
    bool _warnedOffMesh = false;
    bool _distant = false;  // beyond the crowd's full-steering budget: separation only
    Vector3 _destination;  // as asked
    Vector3 _target;       // the mesh point heading for
    unsigned _writtenVersion = 0;
};

}  // namespace engine
