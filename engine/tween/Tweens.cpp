/*
 * Builds the ready-made tweens: each factory pairs a getter with a setter, wraps them in a tween
 * core and hands it to the TweenManager, which returns the handle. Nothing is read or written at
 * that moment; the getter runs when the tween begins and the setter on its steps. Transform
 * factories first check for null, then pass the transform as the tween's target as well. Kill and
 * IsTweening find tweens by that same target.
 */
#include "engine/tween/Tweens.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tweens {

namespace {

// The template argument is spelled out by callers because a lambda cannot be deduced as a
// std::function. The duration and target go to the core unchanged, and a duration of 0 or less is
// treated there as 0.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, const T& to, float duration,
           Object* target) {
    return TweenManager::Instance().Add(std::make_shared<detail::PropertyTween<T>>(
        std::move(getter), std::move(setter), to, duration, target));
}

// On null the factories return an empty handle after this warning. Chained set-up calls on it do
// nothing, so an OnComplete given to it never runs.
bool Check(const Transform* t, const char* what) {
    if (t)
        return true;
    Log::Warn("tween {}: no transform", what);
    return false;
}

// One axis of a vector property; the other axes are read fresh at every step.
template <class Get, class Set>
Tween Axis(Transform* t, int axis, float to, float duration, Get get, Set set) {
    // The lambdas hold a raw pointer. Passing t as the target too is what protects them: the core
    // checks that the target still exists before it calls either one.
    return Make<float>([t, axis, get] { return (t->*get)()[axis]; },
                       [t, axis, get, set](float v) {
                           // Writing back a fresh copy lets tweens of different axes run side by
                           // side. With position (1, 2, 3), axis 1 and v = 5, the setter gets (1,
                           // 5, 3).
                           Vector3 p = (t->*get)();
                           p[axis] = v;
                           (t->*set)(p);
                       },
                       to, duration, t);
}

Tween WorldAxis(Transform* t, int axis, float to, float duration) {
    if (!Check(t, "move"))
        return {};
    return Axis(t, axis, to, duration, &Transform::position, &Transform::SetPosition);
}

Tween LocalAxis(Transform* t, int axis, float to, float duration) {
    if (!Check(t, "local move"))
        return {};
    return Make<float>([t, axis] { return t->localPosition()[axis]; },
                       [t, axis](float v) {
                           // Reads the whole local position again, so an X tween keeps what a Y
                           // tween wrote in the same frame.
                           Vector3 p = t->localPosition();
                           p[axis] = v;
                           t->SetLocalPosition(p);
                       },
                       to, duration, t);
}

Tween ScaleAxis(Transform* t, int axis, float to, float duration) {
    if (!Check(t, "scale"))
        return {};
    return Make<float>([t, axis] { return t->localScale()[axis]; },
                       [t, axis](float v) {
                           Vector3 s = t->localScale();
                           s[axis] = v;
                           t->SetLocalScale(s);
                       },
                       to, duration, t);
}

// Picks what is interpolated. Fast turns the angles into one quaternion and slerps towards it;
// other modes interpolate the three angles as plain numbers. The choice also decides what
// SetRelative does: a rotation multiplied onto the start, or angles added to it.
Tween EulerTween(Transform* t, const Vector3& euler, float duration, RotateMode mode, bool local) {
    if (!Check(t, "rotate"))
        return {};
    // A quaternion holds an orientation, not a number of turns, so an end of 360 degrees is the
    // same orientation as 0.
    if (mode == RotateMode::Fast) {
        if (local)
            return Make<Quaternion>([t] { return t->localRotation(); },
                                    [t](Quaternion q) { t->SetLocalRotation(q); }, Quaternion::Euler(euler),
                                    duration, t);
        return Make<Quaternion>([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); },
                                Quaternion::Euler(euler), duration, t);
    }
    // Angles are kept as given, so whole turns count: from 0 to 720 on one axis, the halfway value
    // is 360. The start is whatever Euler angles the transform reports when the tween begins.
    if (local)
        return Make<Vector3>([t] { return t->localEulerAngles(); },
                             [t](Vector3 e) { t->SetLocalEulerAngles(e); }, euler, duration, t);
    return Make<Vector3>([t] { return t->eulerAngles(); }, [t](Vector3 e) { t->SetEulerAngles(e); }, euler,
                         duration, t);
}

}  // namespace

// Writes all three axes on each step, so an axis tween running on the same transform is
// overwritten or overwrites it, depending on which was created later.
Tween Move(Transform* t, const Vector3& to, float duration) {
    if (!Check(t, "move"))
        return {};
    return Make<Vector3>([t] { return t->position(); }, [t](Vector3 p) { t->SetPosition(p); }, to, duration,
                         t);
}
Tween MoveX(Transform* t, float to, float duration) {
    return WorldAxis(t, 0, to, duration);
}
Tween MoveY(Transform* t, float to, float duration) {
    return WorldAxis(t, 1, to, duration);
}
Tween MoveZ(Transform* t, float to, float duration) {
    return WorldAxis(t, 2, to, duration);
}

Tween LocalMove(Transform* t, const Vector3& to, float duration) {
    if (!Check(t, "local move"))
        return {};
    return Make<Vector3>([t] { return t->localPosition(); }, [t](Vector3 p) { t->SetLocalPosition(p); }, to,
                         duration, t);
}
Tween LocalMoveX(Transform* t, float to, float duration) {
    return LocalAxis(t, 0, to, duration);
}
Tween LocalMoveY(Transform* t, float to, float duration) {
    return LocalAxis(t, 1, to, duration);
}
Tween LocalMoveZ(Transform* t, float to, float duration) {
    return LocalAxis(t, 2, to, duration);
}

Tween Rotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
    return EulerTween(t, euler, duration, mode, false);
}
Tween LocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode) {
    return EulerTween(t, euler, duration, mode, true);
}

// Takes the end orientation directly and interpolates like RotateMode::Fast, with no Euler angles
// involved.
Tween RotateQuaternion(Transform* t, const Quaternion& to, float duration) {
    if (!Check(t, "rotate"))
        return {};
    return Make<Quaternion>([t] { return t->rotation(); }, [t](Quaternion q) { t->SetRotation(q); }, to,
                            duration, t);
}

Tween LocalRotateQuaternion(Transform* t, const Quaternion& to, float duration) {
    if (!Check(t, "rotate"))
        return {};
    return Make<Quaternion>([t] { return t->localRotation(); }, [t](Quaternion q) { t->SetLocalRotation(q); },
                            to, duration, t);
}

Tween Scale(Transform* t, const Vector3& to, float duration) {
    if (!Check(t, "scale"))
        return {};
    return Make<Vector3>([t] { return t->localScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, to,
                         duration, t);
}
// Sets the three axes to the same end value. With SetRelative the number is added, not multiplied:
// 0.5 on a scale of (1, 2, 1) ends at (1.5, 2.5, 1.5).
Tween Scale(Transform* t, float to, float duration) {
    return Scale(t, Vector3(to, to, to), duration);
}
Tween ScaleX(Transform* t, float to, float duration) {
    return ScaleAxis(t, 0, to, duration);
}
Tween ScaleY(Transform* t, float to, float duration) {
    return ScaleAxis(t, 1, to, duration);
}
Tween ScaleZ(Transform* t, float to, float duration) {
    return ScaleAxis(t, 2, to, duration);
}

// The target is what ties the tween to an object's lifetime. Without one, Kill(target) cannot find
// the tween and it keeps calling the setter until it ends or is killed, so whatever the callables
// capture must live that long.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         Object* target) {
    return Make<float>(std::move(getter), std::move(setter), to, duration, target);
}
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to,
         float duration, Object* target) {
    return Make<Vector2>(std::move(getter), std::move(setter), to, duration, target);
}
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& to,
         float duration, Object* target) {
    return Make<Vector3>(std::move(getter), std::move(setter), to, duration, target);
}
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& to, float duration,
         Object* target) {
    return Make<Color>(std::move(getter), std::move(setter), to, duration, target);
}

// Size, Fade and FillAmount behave exactly as To; the caller's getter and setter decide which
// property changes, and no range is enforced, so an overshooting ease can pass values beyond the
// end.
Tween Size(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to,
           float duration, Object* target) {
    return To(std::move(getter), std::move(setter), to, duration, target);
}
Tween Fade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
           Object* target) {
    return To(std::move(getter), std::move(setter), to, duration, target);
}
Tween FillAmount(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 Object* target) {
    return To(std::move(getter), std::move(setter), to, duration, target);
}

// The getter returns the fixed start, so no outside state is read. From 2 to 10 with a linear
// ease, onValue gets 6 halfway. It is first called when the tween is advanced, not here.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue, Object* target) {
    return Make<float>([from] { return from; }, std::move(onValue), to, duration, target);
}

// The wait is the tween's duration, not its delay, so SetDelay on the handle adds to it. The
// action sits in the OnComplete slot: setting OnComplete on the returned handle replaces it. A
// plain Kill drops the action, while Kill(true) or Complete runs it at once.
Tween Delay(float seconds, std::function<void()> action, Object* target) {
    Tween t = TweenManager::Instance().Add(std::make_shared<detail::EmptyTween>(seconds, target));
    t.OnComplete(std::move(action));
    return t;
}

// A null target matches nothing and returns 0, so tweens made without a target are not reached
// from here.
int Kill(const Object* target, bool complete) {
    return TweenManager::Instance().Kill(target, complete);
}
bool IsTweening(const Object* target) {
    return TweenManager::Instance().IsTweening(target);
}

}  // namespace engine::Tweens
