#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule along a local axis (0 x, 1 y, 2 z); `height` runs from cap tip to cap tip and is never
// less than twice the radius.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    CapsuleCollider(float radius, float height, int direction = 1, const Vector3& center = {})
        : _center(center), _radius(radius), _height(height), _direction(direction) {}

    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& c) {
        _center = c;
        ShapeChanged();
    }
    float radius() const { return _radius; }
    void SetRadius(float r) {
        _radius = r;
        ShapeChanged();
    }
    float height() const { return _height; }
    void SetHeight(float h) {
        _height = h;
        ShapeChanged();
    }
    int direction() const { return _direction; }
    void SetDirection(int d) {
        _direction = d;
        ShapeChanged();
    }

    Shape shape() const override {
        Shape s;
        s.kind = Shape::Kind::Capsule;
        s.center = _center;
        s.radius = _radius;
        s.height = _height;
        s.direction = _direction;
        return s;
    }

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

}  // namespace engine
