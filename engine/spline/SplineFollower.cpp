/*
 * Keeps an object at a distance along a path and moves it in steps that end at a trigger or at an
 * end of the path. Update and Move hand the travel still due to Step, which returns the fraction
 * it used, and repeat with the rest until a step returns 1. Jumps and steps both write _distance
 * and then call Apply, which turns it into a position and rotation on the transform. _atEnd and
 * _atStart remember that an end event was raised, so an open path does not repeat it while the
 * follower stays there.
 */
#include "engine/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/spline/SplinePath.h"

namespace engine {

namespace {
constexpr double kEps = 1e-6;
// More triggers than this crossed in one frame wait for the next frame.
constexpr int kMaxStopsPerMove = 1024;
}  // namespace

// StartPercent is read here, so set it first: Start leaves an object that is already placed alone.
// A null path leaves the object where it stands.
void SplineFollower::SetPath(SplinePath* path) {
    _path = Ref<SplinePath>(path);
    _placed = false;
    if (!path)
        return;
    SetPercent(StartPercent);
}

void SplineFollower::SetApplyRotation(bool x, bool y, bool z) {
    ApplyRotationX = x;
    ApplyRotationY = y;
    ApplyRotationZ = z;
    // Before the first placement, Apply would pull the object to distance 0.
    if (_placed)
        Apply();
}

double SplineFollower::percent() const {
    SplinePath* p = _path.Get();
    return p && p->length() > 0 ? std::clamp(_distance / p->length(), 0.0, 1.0) : 0.0;
}

void SplineFollower::SetPercent(double percent) {
    SplinePath* p = _path.Get();
    SetDistance(p ? static_cast<float>(std::clamp(percent, 0.0, 1.0) * p->length()) : 0.0f);
}

void SplineFollower::SetDistance(float distance) {
    SplinePath* p = _path.Get();
    if (!p)
        return;
    const double length = p->length();
    double d = distance;
    if (WrapMode == Wrap::Loop && length > 0) {
        // fmod keeps the sign of its input, hence the correction below: on a length of 10, 23
        // becomes 3 and -3 becomes 7.
        d = std::fmod(d, length);
        if (d < 0)
            d += length;
    } else {
        d = std::clamp(d, 0.0, length);
    }
    _distance = d;
    // A jump re-arms both events, so a follower placed right at the end raises EndReached on its
    // next forward step.
    _atEnd = _atStart = false;
    _placed = true;
    Apply();
}

void SplineFollower::Start() {
    if (!_placed && _path)
        SetPercent(StartPercent);
}

void SplineFollower::Update() {
    if (!Follow || !_path)
        return;
    double timeLeft = Time::deltaTime();
    for (int i = 0; i < kMaxStopsPerMove && timeLeft > 0; ++i) {
        // Tested on each pass, because a trigger's action or an event handler may have stopped or
        // disabled the follower during the last step.
        if (!Follow || !isActiveAndEnabled())
            break;
        const double sign = FollowDirection == Direction::Forward ? 1.0 : -1.0;
        const double delta = static_cast<double>(FollowSpeed) * sign * timeLeft;
        if (delta == 0)
            break;
        const double used = Step(delta);
        if (used >= 1.0)
            break;
        // With 0.1 s left and a trigger 40% of the way, 0.06 s remain. Keeping time rather than
        // distance lets a speed set by the trigger apply to the rest.
        timeLeft *= 1.0 - used;
    }
}

// Works on distance alone, so Follow, FollowSpeed and FollowDirection have no say. Move(10) with a
// trigger 4 units ahead gets 0.4 from Step and goes on with 6.
void SplineFollower::Move(float distance) {
    double remaining = distance;
    for (int i = 0; i < kMaxStopsPerMove && remaining != 0; ++i) {
        const double used = Step(remaining);
        if (used >= 1.0)
            break;
        remaining *= 1.0 - used;
    }
}

double SplineFollower::Step(double delta) {
    SplinePath* p = _path.Get();
    // Returning 1 when no travel is possible ends the caller's loop.
    if (!p || delta == 0)
        return 1.0;
    const double length = p->length();
    if (length <= 0)
        return 1.0;
    _placed = true;
    const bool forward = delta > 0;
    const double from = _distance;
    const double to = std::clamp(from + delta, 0.0, length);

    if (TriggersEnabled) {
        const auto& triggers = p->triggers();
        const SplineTrigger* hit = nullptr;
        double at = 0;
        if (forward) {
            // AddTrigger keeps the list sorted by percent, so the first match is the nearest one
            // ahead; going backward, the list is read from its other end.
            for (const auto& t : triggers) {
                const double d = t.percent * length;
                // The margin after `from` keeps a trigger the follower has just stopped at from
                // firing again when the next step starts there.
                if (t.direction != TriggerDirection::Backward && d > from + kEps && d <= to + kEps) {
                    hit = &t;
                    at = d;
                    break;
                }
            }
        } else {
            for (auto it = triggers.rbegin(); it != triggers.rend(); ++it) {
                const double d = it->percent * length;
                if (it->direction != TriggerDirection::Forward && d < from - kEps && d >= to - kEps) {
                    hit = &*it;
                    at = d;
                    break;
                }
            }
        }
        if (hit) {
            // The object is put at the trigger before the action runs, so the action sees it
            // there.
            _distance = std::clamp(at, 0.0, length);
            _atEnd = _atStart = false;
            Apply();
            // The action may add triggers to the path: call a copy.
            auto action = hit->action;
            if (action)
                action(*this);
            // Never report the whole move used, so a trigger at the very end still lets the end event
            // fire in this frame.
            return std::clamp((at - from) / delta, 0.0, 1.0 - kEps);
        }
    }

    _distance = to;
    // Only moving away from an end by more than kEps re-arms that end's event.
    if (to < length - kEps)
        _atEnd = false;
    if (to > kEps)
        _atStart = false;
    Apply();
    if (forward && to >= length - kEps) {
        // The step ends at the seam and the caller's next one covers the rest: on a length of 10,
        // from 8 by 5 uses 0.4 and leaves 3 to travel from 0.
        if (WrapMode == Wrap::Loop) {
            _distance = 0;
            Apply();
            EndReached.Invoke(1.0);
            return std::clamp((length - from) / delta, 0.0, 1.0 - kEps);
        }
        if (!_atEnd) {
            // Set before the event, so a handler that moves the follower forward again does not
            // raise it a second time.
            _atEnd = true;
            EndReached.Invoke(1.0);
        }
    } else if (!forward && to <= kEps) {
        if (WrapMode == Wrap::Loop) {
            _distance = length;
            Apply();
            BeginningReached.Invoke(0.0);
            // Both values are positive here: from 2 by -5 gives 0.4.
            return std::clamp(from / -delta, 0.0, 1.0 - kEps);
        }
        if (!_atStart) {
            _atStart = true;
            BeginningReached.Invoke(0.0);
        }
    }
    return 1.0;
}

void SplineFollower::Apply() {
    SplinePath* p = _path.Get();
    if (!p)
        return;
    const SplineSample s = p->EvaluateAtDistance(static_cast<float>(_distance));
    Transform* t = transform();
    t->SetPosition(s.position);
    if (!ApplyRotationX && !ApplyRotationY && !ApplyRotationZ)
        return;
    const Quaternion look =
        Quaternion::LookRotation(s.tangent, Vector3::up()) * Quaternion::Euler(RotationOffset);
    // With all three axes taken from the path, the rotation is set directly, with no detour
    // through Euler angles.
    if (ApplyRotationX && ApplyRotationY && ApplyRotationZ) {
        t->SetRotation(look);
        return;
    }
    const Vector3 pathAngles = look.EulerAngles();
    // Unflagged axes keep the object's own angle: with only Y set, (10, 20, 0) on a path facing
    // (5, 90, 0) becomes (10, 90, 0).
    Vector3 angles = t->eulerAngles();
    if (ApplyRotationX)
        angles.x = pathAngles.x;
    if (ApplyRotationY)
        angles.y = pathAngles.y;
    if (ApplyRotationZ)
        angles.z = pathAngles.z;
    t->SetRotation(Quaternion::Euler(angles));
}

}  // namespace engine
