#pragma once
// Making tweens. Each call starts a tween at once and returns its handle (see Tween.h); a tween of a
// transform is killed silently when that transform's object is destroyed. The generic forms animate
// any value through a getter and a setter, so other modules (the interface's rectangle sizes, image
// opacities and fill amounts) plug in without this module knowing them; pass their component as
// `target` so the tween dies with it and Kill(target) finds it.
//
// Start values are read when a tween begins (after its delay), not when it is made.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;

enum class RotateMode {
    Fast,           // the shortest turn to the end rotation (never more than 180 degrees)
    FastBeyond360,  // Euler angles interpolated as numbers: from 0 to 360 is a full turn
};

namespace Tweens {

Tween Move(Transform* t, const Vector3& to, float duration);
Tween MoveX(Transform* t, float to, float duration);
Tween MoveY(Transform* t, float to, float duration);
Tween MoveZ(Transform* t, float to, float duration);
Tween LocalMove(Transform* t, const Vector3& to, float duration);
Tween LocalMoveX(Transform* t, float to, float duration);
Tween LocalMoveY(Transform* t, float to, float duration);
Tween LocalMoveZ(Transform* t, float to, float duration);

// To Euler angles in degrees (Z, then X, then Y, as everywhere in the engine).
Tween Rotate(Transform* t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform* t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween RotateQuaternion(Transform* t, const Quaternion& to, float duration);
Tween LocalRotateQuaternion(Transform* t, const Quaternion& to, float duration);

// Local scale.
Tween Scale(Transform* t, const Vector3& to, float duration);
Tween Scale(Transform* t, float to, float duration);
Tween ScaleX(Transform* t, float to, float duration);
Tween ScaleY(Transform* t, float to, float duration);
Tween ScaleZ(Transform* t, float to, float duration);

// Any value through a getter and a setter.
Tween To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
         Object* target = nullptr);
Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to,
         float duration, Object* target = nullptr);
Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, const Vector3& to,
         float duration, Object* target = nullptr);
Tween To(std::function<Color()> getter, std::function<void(Color)> setter, const Color& to, float duration,
         Object* target = nullptr);

// Named forms of To for the interface's values.
Tween Size(std::function<Vector2()> getter, std::function<void(Vector2)> setter, const Vector2& to,
           float duration, Object* target = nullptr);
Tween Fade(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
           Object* target = nullptr);
Tween FillAmount(std::function<float()> getter, std::function<void(float)> setter, float to, float duration,
                 Object* target = nullptr);

// A number from `from` to `to`, handed to `onValue` at every step.
Tween Value(float from, float to, float duration, std::function<void(float)> onValue,
            Object* target = nullptr);

// Calls `action` after `seconds` (scaled unless SetUpdate(true)); killing the handle cancels it.
Tween Delay(float seconds, std::function<void()> action, Object* target = nullptr);

// See TweenManager::Kill.
int Kill(const Object* target, bool complete = false);
bool IsTweening(const Object* target);

}  // namespace Tweens
}  // namespace engine
