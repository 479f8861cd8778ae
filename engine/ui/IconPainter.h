#pragma once
// Anti-aliased shape drawing into a bitmap (4 x 4 samples a pixel), in pixel units with y up, for
// the icons drawn at start-up. Shapes blend over what is there ("over" compositing).
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

class IconPainter {
public:
    explicit IconPainter(Bitmap& target) : _bitmap(target) {}

    void Rect(float x, float y, float w, float h, const Color& c);
    void RoundedRect(float x, float y, float w, float h, float radius, const Color& c);
    void Circle(Vector2 centre, float radius, const Color& c);
    void Ring(Vector2 centre, float inner, float outer, const Color& c);
    void Ellipse(Vector2 centre, Vector2 radii, const Color& c);
    // A stroke with round ends.
    void Line(Vector2 a, Vector2 b, float width, const Color& c);
    // Even-odd fill of a closed polygon.
    void Polygon(const std::vector<Vector2>& points, const Color& c);
    // A star of `points` tips.
    void Star(Vector2 centre, float outer, float inner, int points, const Color& c);
    // Any shape: `inside(x, y)` for sample points within the box.
    void Shape(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside,
               const Color& c);

private:
    void Blend(int x, int y, const Color& c, float coverage);
    Bitmap& _bitmap;
};

}  // namespace engine
