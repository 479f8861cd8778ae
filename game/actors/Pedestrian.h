#pragma once
// A passer-by who goes back and forth over one crosswalk: waits at the kerb until the crosswalk lets
// people cross, walks to the other kerb at Speed (once on the road it walks on whatever the light
// does), waits a moment and turns back. Its body is a "Human" collider, which the crosswalk counts.
// Its Body plays "Walk" while it walks, its stride in step with its speed, "Run" while it runs and
// "Stand" while it waits.
//
// Danger sends it running: a living zombie within ScareDistance, a shot striking within
// ShotScareDistance (GameSession::ShotStruck) or a blast within BlastScareDistance, less for a weak one
// (GameSession::Blasted). It runs away over the navigation mesh at RunSpeed,
// and once nothing has scared it for CalmSeconds it walks back to its kerb and takes up its crossing
// again. A zombie that reaches it knocks it down: it falls away from the zombie and lies there for the
// rest of the level. It is no enemy and no agent of the crowd: the zombies run through the street as
// if it were not there, and it never counts as a kill.
#include <vector>

#include "engine/anim/MeshAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/session/GameSession.h"

class Crosswalk;

class Pedestrian : public engine::Behaviour {
public:
    enum class State { Waiting, Crossing, Fleeing, Hiding, Returning, Down };

    engine::Ref<Crosswalk> Walk;
    engine::Ref<engine::MeshAnimator> Body;
    // The two kerbs, in world space; it starts at From.
    engine::Vector3 From;
    engine::Vector3 To;
    float Speed = 1.4f;
    float RunSpeed = 4.6f;
    // Seconds it lingers at a kerb before it looks at the light again.
    float Pause = 1.0f;

    static constexpr float ScareDistance = 8.0f;
    static constexpr float ShotScareDistance = 6.0f;
    static constexpr float BlastScareDistance = 20.0f;
    // A zombie this close knocks it down.
    static constexpr float CatchDistance = 0.9f;
    // How far it runs before it looks back, and how long it hides before it goes back.
    static constexpr float FleeDistance = 18.0f;
    static constexpr float CalmSeconds = 4.0f;
    static constexpr float FallSeconds = 0.6f;

    State state() const { return _state; }
    bool IsWalking() const { return _state == State::Crossing; }
    bool IsDown() const { return _state == State::Down; }

    // Runs away from a danger at `from` (nothing once it is down).
    void Scare(const engine::Vector3& from);
    // Knocked down by a zombie at `from`: it falls away from it and stays down.
    void KnockDown(const engine::Vector3& from);

    // The speeds at which the strides of "Walk" and "Run" are played as baked.
    static constexpr float StrideSpeed = 1.3f;
    static constexpr float RunStrideSpeed = 4.0f;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void Pose(const char* clip, float speed, float strideSpeed);
    // Looks for zombies: false once one has knocked it down.
    void WatchZombies();
    // Moves along the route at `speed`; true once at its end.
    bool FollowRoute(float speed, float dt);
    void PlanRoute(const engine::Vector3& target);
    void Fall(float dt);

    State _state = State::Waiting;
    float _wait = 0.0f;
    float _calm = 0.0f;
    float _replan = 0.0f;
    std::vector<engine::Vector3> _route;
    size_t _next = 0;
    float _fall = 0.0f;
    engine::Quaternion _fallFrom;
    engine::Quaternion _fallFacing;
    GameSession::Subscription _onShot;
    GameSession::Subscription _onBlast;
};
