/*
 * Draws antialiased shapes into a bitmap. Each shape passes a bounding box and an inside test to
 * Shape, which measures how much of each pixel is covered and lets Blend composite the colour.
 * Later shapes go over earlier ones, so the order of calls matters.
 */
#include "engine/ui/IconPainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Source-over with colours not multiplied by alpha, hence the division by outA. Opaque white at
// coverage 0.5 on a clear pixel gives alpha 0.5 and colour 0.5 / 0.5 = 1, so edges do not darken.
void IconPainter::Blend(int x, int y, const Color& c, float coverage) {
    if (x < 0 || y < 0 || x >= _bitmap.width || y >= _bitmap.height || coverage <= 0)
        return;
    Color dst = _bitmap.At(x, y).ToColor();
    float a = c.a * coverage;
    float outA = a + dst.a * (1 - a);
    Color out = outA > 0 ? Color{(c.r * a + dst.r * dst.a * (1 - a)) / outA,
                                 (c.g * a + dst.g * dst.a * (1 - a)) / outA,
                                 (c.b * a + dst.b * dst.a * (1 - a)) / outA, outA}
                         : Color::clear();
    _bitmap.At(x, y) = Color32::From(out);
}

// Tests 16 points per pixel, four by four. A left edge at x = 0.5 leaves two of the four columns
// inside pixel 0, so its coverage is 8/16. The box must enclose the shape, as pixels outside it
// are not visited; it is clipped to the bitmap.
void IconPainter::Shape(float x0, float y0, float x1, float y1,
                        const std::function<bool(float, float)>& inside, const Color& c) {
    int ix0 = std::max(0, static_cast<int>(std::floor(x0))),
        iy0 = std::max(0, static_cast<int>(std::floor(y0)));
    int ix1 = std::min(_bitmap.width - 1, static_cast<int>(std::ceil(x1)));
    int iy1 = std::min(_bitmap.height - 1, static_cast<int>(std::ceil(y1)));
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (inside(x + (sx + 0.5f) / 4.0f, y + (sy + 0.5f) / 4.0f))
                        ++hits;
            Blend(x, y, c, hits / 16.0f);
        }
}

void IconPainter::Rect(float x, float y, float w, float h, const Color& c) {
    Shape(
        x, y, x + w, y + h,
        [&](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; }, c);
}

void IconPainter::RoundedRect(float x, float y, float w, float h, float r, const Color& c) {
    // A larger radius would cross the clamp limits below, which std::clamp does not permit. A 10 x
    // 4 box with radius 5 uses 2.
    r = std::min({r, w * 0.5f, h * 0.5f});
    Shape(
        x, y, x + w, y + h,
        [&](float px, float py) {
            // The nearest point of the rectangle inset by r; only in the corners do both dx and dy
            // differ from zero.
            float cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
            float dx = px - cx, dy = py - cy;
            return px >= x && px < x + w && py >= y && py < y + h && dx * dx + dy * dy <= r * r;
        },
        c);
}

void IconPainter::Circle(Vector2 o, float r, const Color& c) {
    Ellipse(o, {r, r}, c);
}

void IconPainter::Ellipse(Vector2 o, Vector2 r, const Color& c) {
    Shape(
        o.x - r.x, o.y - r.y, o.x + r.x, o.y + r.y,
        [&](float px, float py) {
            float dx = (px - o.x) / r.x, dy = (py - o.y) / r.y;
            return dx * dx + dy * dy <= 1.0f;
        },
        c);
}

void IconPainter::Ring(Vector2 o, float inner, float outer, const Color& c) {
    Shape(
        o.x - outer, o.y - outer, o.x + outer, o.y + outer,
        [&](float px, float py) {
            float d = (px - o.x) * (px - o.x) + (py - o.y) * (py - o.y);
            return d <= outer * outer && d >= inner * inner;
        },
        c);
}

void IconPainter::Line(Vector2 a, Vector2 b, float width, const Color& c) {
    float h = width * 0.5f;
    Vector2 ab = b - a;
    // The floor avoids dividing by zero when both ends coincide; the line is then a round dot.
    float len2 = std::max(1e-6f, Vector2::Dot(ab, ab));
    Shape(
        std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::max(a.x, b.x) + h, std::max(a.y, b.y) + h,
        [&](float px, float py) {
            Vector2 p{px, py};
            // Clamping t to the segment gives round ends. From (0, 0) to (10, 0) with width 4,
            // (11, 0) is 1 from the end and inside, while (-3, 0) is 3 away and outside.
            float t = Mathf::Clamp01(Vector2::Dot(p - a, ab) / len2);
            return (p - (a + ab * t)).SqrMagnitude() <= h * h;
        },
        c);
}

void IconPainter::Polygon(const std::vector<Vector2>& pts, const Color& c) {
    if (pts.size() < 3)
        return;
    float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
    for (const Vector2& p : pts) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    Shape(
        x0, y0, x1, y1,
        [&](float px, float py) {
            bool in = false;
            // Even-odd rule: each edge crossed to the right of the point flips the result, so
            // doubly covered areas are holes. j starts at the last point to close the outline.
            // Horizontal edges fail the first test, which keeps the division from meeting zero.
            for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                const Vector2 &a = pts[i], &b = pts[j];
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x)
                    in = !in;
            }
            return in;
        },
        c);
}

void IconPainter::Star(Vector2 o, float outer, float inner, int points, const Color& c) {
    std::vector<Vector2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at a quarter turn, so the first tip points towards +y. Five points make ten
        // vertices 36 degrees apart, alternating outer and inner.
        float a = Mathf::PI * 0.5f + Mathf::PI * i / points;
        float r = i % 2 == 0 ? outer : inner;
        pts.push_back({o.x + std::cos(a) * r, o.y + std::sin(a) * r});
    }
    Polygon(pts, c);
}

}  // namespace engine
