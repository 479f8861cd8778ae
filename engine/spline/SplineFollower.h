#pragma once
// Moves its object along a SplinePath at a speed in units per second of game time, in Update.
//
// Each frame it travels speed x deltaTime along the path (toward the end for Direction::Forward, the
// start for Backward; a negative speed turns that round). On the way it fires every trigger of the path
// that it crosses in the trigger's direction, in path order, stopping at each one: a trigger that
// changes the speed (0 holds the follower in place) or turns following off takes effect for the rest of
// the frame. Reaching the end of an open path stops there and raises EndReached(1.0) once, until the
// follower leaves the end again; reaching the start going backwards raises BeginningReached(0.0). With
// Wrap::Loop it goes on from the other end, raising the event at each lap.
//
// Position is always applied. Rotation is applied only on the axes whose flag is set: the path's
// direction as Euler angles (plus RotationOffset) replaces the object's angle on that axis; with no
// flag set the follower never touches the rotation.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class SplinePath;

class SplineFollower : public Behaviour {
public:
    enum class Direction { Forward, Backward };
    enum class Wrap { Clamp, Loop };

    float FollowSpeed = 1.0f;
    bool Follow = true;
    Direction FollowDirection = Direction::Forward;
    Wrap WrapMode = Wrap::Clamp;
    // Where the follower is placed when it gets its path (and at its first frame, if it has one then).
    double StartPercent = 0.0;
    bool ApplyRotationX = false, ApplyRotationY = false, ApplyRotationZ = false;
    Vector3 RotationOffset;
    bool TriggersEnabled = true;

    Event<double> EndReached;
    Event<double> BeginningReached;

    // Assigns the path and places the object at StartPercent of it.
    void SetPath(SplinePath* path);
    SplinePath* path() const { return _path.Get(); }
    void SetApplyRotation(bool x, bool y, bool z);

    // Travels `distance` along the path now (negative: toward the start), with triggers and events.
    void Move(float distance);
    // Jumps without firing anything.
    void SetDistance(float distance);
    void SetPercent(double percent);
    float distance() const { return static_cast<float>(_distance); }
    double percent() const;

    void Start() override;
    void Update() override;

private:
    // Travels up to `delta` and stops at the first trigger crossed (which it fires); the fraction of
    // `delta` used.
    double Step(double delta);
    void Apply();

    Ref<SplinePath> _path;
    double _distance = 0;
    bool _atEnd = false, _atStart = false;
    bool _placed = false;
};

}  // namespace engine
