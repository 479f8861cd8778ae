#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` centred on `center`, in the object's local axes and scale.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    BoxCollider(const Vector3& center, const Vector3& size) : _center(center), _size(size) {}

    const Vector3& center() const { return _center; }
    void SetCenter(const Vector3& c) {
        _center = c;
        ShapeChanged();
    }
    const Vector3& size() const { return _size; }
    void SetSize(const Vector3& s) {
        _size = s;
        ShapeChanged();
    }

    Shape shape() const override {
        Shape s;
        s.kind = Shape::Kind::Box;
        s.center = _center;
        s.size = _size;
        return s;
    }

private:
    Vector3 _center;
    Vector3 _size{1, 1, 1};
};

}  // namespace engine
