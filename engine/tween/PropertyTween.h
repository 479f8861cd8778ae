#pragma once
// A tween of one value read and written through a getter and a setter: positions, scales, rotations,
// sizes, opacities, fill amounts. The value is interpolated without clamping so that Back and Elastic
// eases overshoot as they should.
#include <functional>
#include <utility>

#include "engine/core/Math.h"
#include "engine/tween/TweenCore.h"

namespace engine::detail {

inline float Interpolate(float a, float b, float k) {
    return a + (b - a) * k;
}
inline Vector2 Interpolate(const Vector2& a, const Vector2& b, float k) {
    return a + (b - a) * k;
}
inline Vector3 Interpolate(const Vector3& a, const Vector3& b, float k) {
    return Vector3::LerpUnclamped(a, b, k);
}
inline Color Interpolate(const Color& a, const Color& b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a + (b.a - a.a) * k};
}
inline Quaternion Interpolate(const Quaternion& a, const Quaternion& b, float k) {
    return Quaternion::SlerpUnclamped(a, b, k);
}

// The end value of a relative tween: the start plus the change (a rotation applied after the start's).
inline float Offset(float start, float change) {
    return start + change;
}
inline Vector2 Offset(const Vector2& start, const Vector2& change) {
    return start + change;
}
inline Vector3 Offset(const Vector3& start, const Vector3& change) {
    return start + change;
}
inline Color Offset(const Color& start, const Color& change) {
    return start + change;
}
inline Quaternion Offset(const Quaternion& start, const Quaternion& change) {
    return start * change;
}

template <class T>
class PropertyTween final : public TweenCore {
public:
    PropertyTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration,
                  Object* target)
        : TweenCore(duration, target), _getter(std::move(getter)), _setter(std::move(setter)), _end(end) {}

protected:
    void Capture() override {
        if (_getter)
            _start = _getter();
        if (relative())
            _end = Offset(_start, _end);
    }
    void Apply(float k) override {
        if (_setter)
            _setter(Interpolate(_start, _end, k));
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
    T _end;
};

// Waits out its duration and changes nothing (delayed calls).
class EmptyTween final : public TweenCore {
public:
    using TweenCore::TweenCore;
};

}  // namespace engine::detail
