#pragma once
// What one camera's picture holds of some meshes, worked out on the CPU from their triangles: the
// pixel rectangle a box projects to, and a coarse grid of the screen marked where added meshes
// cover it. For automation and tests that ask what a player sees; nothing here draws, so it answers
// the same with or without a graphics context.
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class MeshRenderer;

class ScreenCoverage {
public:
    // A grid of `columns` x `rows` cells over the camera's pixel rectangle, seen through its view
    // pose and lens as they are now.
    ScreenCoverage(const Camera& camera, int columns, int rows);

    // Marks the cells whose centre a triangle of the renderer's mesh covers (the parts in front of
    // the near plane). A renderer without a mesh adds nothing.
    void Add(MeshRenderer& renderer);

    // The share of cells covered, in [0, 1].
    float Fraction() const;
    // Whether the cell under `pixel` (origin top left) is covered; false off the screen.
    bool Covers(Vector2 pixel) const;

    // The pixel rectangle (origin top left, clipped to the camera's pixel rectangle) of a box given
    // in the local space of `localToWorld`; nothing when no part of it is in front of the camera
    // and on the screen.
    static std::optional<Rect> ProjectBox(const Camera& camera, const Matrix4x4& localToWorld,
                                          const Bounds& box);

private:
    void FillTriangle(const Vector4& a, const Vector4& b, const Vector4& c);

    Matrix4x4 _viewProjection;
    Rect _pixels;
    int _columns;
    int _rows;
    std::vector<unsigned char> _cells;
};

}  // namespace engine
