/*
 * Rasterises triangles on the CPU into a grid of one-byte cells, through the view-projection
 * matrix taken once at construction. Add brings mesh triangles to clip space and hands them to
 * FillTriangle, which cuts them at the near plane, maps them to grid units and marks cells.
 * Fraction and Covers only read those marks, which build up from one Add to the next. ProjectBox
 * uses no grid: it cuts a box's twelve triangles the same way and takes the extremes of what
 * remains.
 */
#include "engine/render/ScreenCoverage.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {

// A triangle clipped against the near plane (z >= -w in clip space) is a polygon of at most four
// corners.
struct Clipped {
    std::array<Vector4, 4> points;
    int count = 0;
};

Vector4 Lerp(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}

// Walks the three edges in order, keeping each corner in front and adding a point where an edge
// crosses the plane, so the result stays in perimeter order and can be split as a fan. A triangle
// wholly behind gives a count of 0.
Clipped ClipNear(const Vector4& a, const Vector4& b, const Vector4& c) {
    Clipped out;
    const Vector4 in[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const Vector4& p = in[i];
        const Vector4& q = in[(i + 1) % 3];
        const float dp = p.z + p.w;
        const float dq = q.z + q.w;
        if (dp >= 0.0f)
            out.points[out.count++] = p;
        // The signed distances give the crossing: dp = 1 and dq = -3 put it at t = 0.25. The signs
        // differ here, so the divisor is never zero.
        if ((dp >= 0.0f) != (dq >= 0.0f))
            out.points[out.count++] = Lerp(p, q, dp / (dp - dq));
    }
    return out;
}

Vector4 ToClip(const Matrix4x4& m, const Vector3& p) {
    return m * Vector4{p.x, p.y, p.z, 1.0f};
}

// Normalised device coordinates of a clipped point (w is positive in front of the near plane).
Vector2 Ndc(const Vector4& p) {
    const float w = std::max(p.w, 1e-6f);
    return {p.x / w, p.y / w};
}

// Twice the signed area of a, b, p: its sign tells on which side of the line a-b the point lies.
float Edge(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Corner numbers are bit masks, 1 for high x, 2 for high y and 4 for high z, and must match the
// order in which ProjectBox fills its corners.
constexpr int BoxTriangles[12][3] = {{0, 1, 2}, {1, 3, 2}, {4, 6, 5}, {5, 6, 7}, {0, 4, 1}, {1, 4, 5},
                                     {2, 3, 6}, {3, 7, 6}, {0, 2, 4}, {2, 6, 4}, {1, 5, 3}, {3, 5, 7}};

}  // namespace

// At least one column and one row are kept, so Fraction never divides by zero.
ScreenCoverage::ScreenCoverage(const Camera& camera, int columns, int rows)
    : _viewProjection(camera.projectionMatrix() * camera.worldToCameraMatrix()),
      _pixels(camera.pixelRect()),
      _columns(std::max(1, columns)),
      _rows(std::max(1, rows)),
      _cells(static_cast<size_t>(_columns) * static_cast<size_t>(_rows), 0) {}

void ScreenCoverage::Add(MeshRenderer& renderer) {
    const auto& mesh = renderer.mesh();
    if (!mesh)
        return;
    const Matrix4x4 m = _viewProjection * renderer.transform()->localToWorldMatrix();
    const auto& v = mesh->vertices;
    const auto& idx = mesh->indices;
    // Leftover indices that don't make a full triple are ignored.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size())
            continue;
        FillTriangle(ToClip(m, v[idx[i]]), ToClip(m, v[idx[i + 1]]), ToClip(m, v[idx[i + 2]]));
    }
}

void ScreenCoverage::FillTriangle(const Vector4& a, const Vector4& b, const Vector4& c) {
    const Clipped polygon = ClipNear(a, b, c);
    if (polygon.count < 3)
        return;
    // Grid coordinates: x to the right, y down from the top row.
    auto grid = [this](const Vector4& p) {
        const Vector2 n = Ndc(p);
        return Vector2{(n.x * 0.5f + 0.5f) * static_cast<float>(_columns),
                       (0.5f - n.y * 0.5f) * static_cast<float>(_rows)};
    };
    // With 40 x 20 cells the centre of the view lands at (20, 10), and the top edge at y = 0.
    const Vector2 first = grid(polygon.points[0]);
    for (int k = 1; k + 1 < polygon.count; ++k) {
        const Vector2 p1 = grid(polygon.points[k]);
        const Vector2 p2 = grid(polygon.points[k + 1]);
        const float area = Edge(first, p1, p2);
        if (std::fabs(area) < 1e-9f)
            continue;
        // The bounding box is cut to the grid; a triangle wholly to one side leaves an empty range
        // or cells that fail the edge tests.
        const int x0 = std::max(0, static_cast<int>(std::floor(std::min({first.x, p1.x, p2.x}))));
        const int x1 = std::min(_columns - 1, static_cast<int>(std::ceil(std::max({first.x, p1.x, p2.x}))));
        const int y0 = std::max(0, static_cast<int>(std::floor(std::min({first.y, p1.y, p2.y}))));
        const int y1 = std::min(_rows - 1, static_cast<int>(std::ceil(std::max({first.y, p1.y, p2.y}))));
        // Multiplying by the sign accepts both windings, so back faces cover cells too.
        const float sign = area > 0 ? 1.0f : -1.0f;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                const Vector2 centre{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                if (Edge(first, p1, centre) * sign >= 0 && Edge(p1, p2, centre) * sign >= 0 &&
                    Edge(p2, first, centre) * sign >= 0) {
                    _cells[static_cast<size_t>(y) * static_cast<size_t>(_columns) + static_cast<size_t>(x)] =
                        1;
                }
            }
        }
    }
}

float ScreenCoverage::Fraction() const {
    const auto covered = std::count(_cells.begin(), _cells.end(), static_cast<unsigned char>(1));
    return static_cast<float>(covered) / static_cast<float>(_cells.size());
}

bool ScreenCoverage::Covers(Vector2 pixel) const {
    // Pixels from the top of the screen; the camera's rectangle counts from the bottom.
    const float top = static_cast<float>(Screen::height()) - (_pixels.y + _pixels.height);
    const float gx = (pixel.x - _pixels.x) / _pixels.width * static_cast<float>(_columns);
    const float gy = (pixel.y - top) / _pixels.height * static_cast<float>(_rows);
    // Tested before the casts, since truncation would turn -0.5 into cell 0. The negated form also
    // turns away NaN, as 0 / 0 gives for a rectangle without width.
    if (!(gx >= 0 && gy >= 0 && gx < static_cast<float>(_columns) && gy < static_cast<float>(_rows)))
        return false;
    return _cells[static_cast<size_t>(gy) * static_cast<size_t>(_columns) + static_cast<size_t>(gx)] != 0;
}

std::optional<Rect> ScreenCoverage::ProjectBox(const Camera& camera, const Matrix4x4& localToWorld,
                                               const Bounds& box) {
    const Matrix4x4 m = camera.projectionMatrix() * camera.worldToCameraMatrix() * localToWorld;
    const Vector3 lo = box.Min();
    const Vector3 hi = box.Max();
    std::array<Vector4, 8> corners;
    for (int i = 0; i < 8; ++i) {
        corners[i] = ToClip(m, {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z});
    }
    // Starts inside out, so the first point sets both extremes.
    Vector2 min{1e9f, 1e9f};
    Vector2 max{-1e9f, -1e9f};
    bool any = false;
    for (const auto& t : BoxTriangles) {
        // Whole triangles are cut rather than corners dropped: where the box straddles the near
        // plane, the cut points reach further out than the corners left in front.
        const Clipped polygon = ClipNear(corners[t[0]], corners[t[1]], corners[t[2]]);
        for (int k = 0; k < polygon.count; ++k) {
            const Vector2 n = Ndc(polygon.points[k]);
            min = {std::min(min.x, n.x), std::min(min.y, n.y)};
            max = {std::max(max.x, n.x), std::max(max.y, n.y)};
            any = true;
        }
    }
    if (!any)
        return std::nullopt;
    const Rect r = camera.pixelRect();
    const float top = static_cast<float>(Screen::height()) - (r.y + r.height);
    // From normalised device coordinates to pixels from the top left, kept inside the picture.
    const float left = std::clamp(r.x + (min.x * 0.5f + 0.5f) * r.width, r.x, r.x + r.width);
    const float right = std::clamp(r.x + (max.x * 0.5f + 0.5f) * r.width, r.x, r.x + r.width);
    // The y axis flips here, so the highest point, max.y, gives the upper edge.
    const float upper = std::clamp(top + (0.5f - max.y * 0.5f) * r.height, top, top + r.height);
    const float lower = std::clamp(top + (0.5f - min.y * 0.5f) * r.height, top, top + r.height);
    // A box wholly off one side has both edges clamped to the same border: x from 1.2 to 1.5 in a
    // 1920 wide rectangle at 0 becomes 1920 and 1920, a width of 0.
    if (right - left <= 0.0f || lower - upper <= 0.0f)
        return std::nullopt;
    return Rect{left, upper, right - left, lower - upper};
}

}  // namespace engine
