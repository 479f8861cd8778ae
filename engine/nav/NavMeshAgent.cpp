/*
 * Keeps an agent's settings and destination and mirrors them into the Detour crowd of its scene's
 * NavMeshWorld. Enabling adds the agent there and disabling removes it. Setters store the value
 * first and push it only if a world is attached, so they can be called before that. Queries read
 * the live dtCrowdAgent and fall back to the transform, zero or an invalid status when there is
 * none. A negative _index means the agent has no place in the crowd.
 */
#include "engine/nav/NavMeshAgent.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/nav/detail/NavImpl.h"

namespace engine {

using namespace nav_detail;

NavImpl* NavMeshAgent::Impl() const {
    return _world ? _world->_impl.get() : nullptr;
}

NavMeshAgent::~NavMeshAgent() {
    if (_world)
        _world->Remove(this);
}

void NavMeshAgent::OnEnable() {
    if (!_world)
        gameObject()->scene()->Service<NavMeshWorld>().Add(this);
}

void NavMeshAgent::OnDisable() {
    if (_world)
        _world->Remove(this);
    // Otherwise an agent enabled again would still report its old destination.
    _hasDestination = false;
    _arrived = false;
}

void NavMeshAgent::ParamsChanged() {
    if (NavImpl* n = Impl())
        n->PushParams(this);
}

void NavMeshAgent::SetSpeed(float speed) {
    _speed = std::max(0.0f, speed);
    ParamsChanged();
}
void NavMeshAgent::SetAcceleration(float a) {
    _acceleration = std::max(0.0f, a);
    ParamsChanged();
}
void NavMeshAgent::SetRadius(float r) {
    // A zero or negative radius becomes 0.01, so the crowd gets a positive size.
    _radius = std::max(0.01f, r);
    ParamsChanged();
}
void NavMeshAgent::SetHeight(float h) {
    _height = std::max(0.01f, h);
    ParamsChanged();
}
void NavMeshAgent::SetObstacleAvoidanceType(ObstacleAvoidanceType t) {
    _avoidance = t;
    ParamsChanged();
}
void NavMeshAgent::SetAreaMask(int mask) {
    _areaMask = mask;
    ParamsChanged();
}

void NavMeshAgent::SetStopped(bool stopped) {
    if (_stopped == stopped)
        return;
    _stopped = stopped;
    ParamsChanged();
    if (NavImpl* n = Impl())
        if (dtCrowdAgent* ag = n->AgentOf(this); ag && stopped) {
            // Clearing the actual, adjusted and desired velocities halts the agent at once instead
            // of letting it slow down by its acceleration. The destination stays stored.
            dtVset(ag->vel, 0, 0, 0);
            dtVset(ag->nvel, 0, 0, 0);
            dtVset(ag->dvel, 0, 0, 0);
        }
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    _destination = target;
    _hasDestination = true;
    NavImpl* n = Impl();
    // The destination is kept even when this returns false, as it does for an agent without a
    // place in the crowd.
    return n && _index >= 0 && n->Request(this);
}

void NavMeshAgent::ResetPath() {
    _hasDestination = false;
    _arrived = false;
    if (NavImpl* n = Impl(); n && _index >= 0)
        n->crowd->resetMoveTarget(_index);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavImpl* n = Impl();
    _hasDestination = false;
    _arrived = false;
    if (!n || !n->crowd) {
        transform()->SetPosition(position);
        return false;
    }
    // The agent leaves the crowd before its transform moves and joins again afterwards; _index
    // then shows whether it found a place.
    n->Unplace(this);
    transform()->SetPosition(position);
    n->Place(this);
    return _index >= 0;
}

bool NavMeshAgent::hasPath() const {
    NavImpl* n = Impl();
    const dtCrowdAgent* ag = n ? n->AgentOf(this) : nullptr;
    // After arrival the path still counts, whatever state the crowd's target is in.
    return ag && _hasDestination && (_arrived || ag->targetState == DT_CROWDAGENT_TARGET_VALID);
}

bool NavMeshAgent::pathPending() const {
    NavImpl* n = Impl();
    const dtCrowdAgent* ag = n ? n->AgentOf(this) : nullptr;
    if (!ag || !_hasDestination || _arrived)
        return false;
    return ag->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           ag->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    NavImpl* n = Impl();
    const dtCrowdAgent* ag = n ? n->AgentOf(this) : nullptr;
    if (!ag || !_hasDestination || ag->targetState == DT_CROWDAGENT_TARGET_FAILED)
        return NavMeshPathStatus::PathInvalid;
    // A search still under way also ends up here, so the answer is firm only once pathPending is
    // false.
    return ag->partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
}

float NavMeshAgent::remainingDistance() const {
    if (!_hasDestination)
        return 0.0f;
    NavImpl* n = Impl();
    const dtCrowdAgent* ag = n ? n->AgentOf(this) : nullptr;
    // The base offset is taken off to measure from the ground point: a transform at height 1.5
    // with offset 0.5 counts as height 1.
    if (!ag)
        return Vector3::Distance(transform()->position() - Vector3::up() * _baseOffset, _destination);
    Vector3 pos = FromDt(ag->npos);
    if (_arrived)
        return Vector3::Distance(pos, _target);
    switch (ag->targetState) {
        case DT_CROWDAGENT_TARGET_VALID: {
            if (ag->ncorners == 0)
                return Vector3::Distance(pos, FromDt(ag->targetPos));
            float d = 0.0f;
            Vector3 prev = pos;
            // From (0, 0, 0) over corners (3, 0, 0) and (3, 0, 4) the sum is 3 + 4 = 7. If the
            // last corner is not the end and the target is (3, 0, 10), the step after the loop
            // adds 6, giving 13.
            for (int i = 0; i < ag->ncorners; ++i) {
                Vector3 c = FromDt(&ag->cornerVerts[i * 3]);
                d += Vector3::Distance(prev, c);
                prev = c;
            }
            // The agent sees four corners ahead at most; past them, count the straight line.
            if (!(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
                d += Vector3::Distance(prev, FromDt(ag->corridor.getTarget()));
            return d;
        }
        case DT_CROWDAGENT_TARGET_FAILED:
            return Mathf::Infinity;
        default:
            // This covers a search still running, where the straight line stands in for a route
            // not yet known.
            return Vector3::Distance(pos, _target);
    }
}

Vector3 NavMeshAgent::velocity() const {
    NavImpl* n = Impl();
    const dtCrowdAgent* ag = n ? n->AgentOf(this) : nullptr;
    return ag ? FromDt(ag->vel) : Vector3{};
}

Vector3 NavMeshAgent::desiredVelocity() const {
    NavImpl* n = Impl();
    const dtCrowdAgent* ag = n ? n->AgentOf(this) : nullptr;
    // dvel is the velocity wanted before obstacle avoidance, while velocity() gives the actual
    // one.
    return ag ? FromDt(ag->dvel) : Vector3{};
}

Vector3 NavMeshAgent::nextPosition() const {
    NavImpl* n = Impl();
    const dtCrowdAgent* ag = n ? n->AgentOf(this) : nullptr;
    return ag ? FromDt(ag->npos) : transform()->position();
}

Vector3 NavMeshAgent::steeringTarget() const {
    NavImpl* n = Impl();
    const dtCrowdAgent* ag = n ? n->AgentOf(this) : nullptr;
    if (!ag || ag->ncorners == 0)
        return nextPosition();
    // cornerVerts is a flat array of x, y, z triples, so its start is the next corner.
    return FromDt(ag->cornerVerts);
}

}  // namespace engine
