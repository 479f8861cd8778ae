/*
 * Describes a sphere by a centre and radius that shape() copies, unscaled, into a fresh Shape on
 * each call; both setters store the new value before calling ShapeChanged(), so a shape() call
 * made from there already sees it.
 */
#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere; its radius grows with the largest axis of the object's scale.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float radius, const Vector3& center = {}) : _center(center), _radius(radius) {}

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

    Shape shape() const override {
        Shape s;
        s.kind = Shape::Kind::Sphere;
        s.center = _center;
        s.radius = _radius;
        return s;
    }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

}  // namespace engine
