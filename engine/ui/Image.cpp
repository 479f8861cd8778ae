/*
 * Turns an image's settings into textured quads. The setters only store a value and call
 * SetVerticesDirty, and Populate later reads all of them together to append vertices. Populate
 * first fits the rectangle to the sprite's aspect if asked, then hands over to the sliced or
 * radial path, or emits a single quad, cropped for a partial straight fill. Without a sprite the
 * texture is plain white and the image shows just its colour.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

// Setting the sprite already held returns early, so a change made inside that same sprite does not
// mark the vertices dirty here.
void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == _sprite)
        return;
    _sprite = std::move(sprite);
    SetVerticesDirty();
}
void Image::SetType(ImageType t) {
    _type = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    _fillMethod = m;
    SetVerticesDirty();
}
// The clamp comes before the comparison, so setting 1.3 on a full image becomes 1 and returns
// without a rebuild.
void Image::SetFillAmount(float amount) {
    amount = Mathf::Clamp01(amount);
    if (amount == _fillAmount)
        return;
    _fillAmount = amount;
    SetVerticesDirty();
}
// Stored as given, because its meaning depends on the fill method. PopulateRadial clamps it to
// 0..3, while the straight fills take 1 as right or top and anything else as left or bottom.
void Image::SetFillOrigin(int origin) {
    _fillOrigin = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool v) {
    _fillClockwise = v;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool v) {
    _preserveAspect = v;
    SetVerticesDirty();
}

// Writes the size delta, which is the final size while the two anchors coincide; RectTransform
// adds the anchored span to it otherwise.
void Image::SetNativeSize() {
    if (!_sprite)
        return;
    if (RectTransform* rt = rectTransform())
        rt->SetSizeDelta({_sprite->rect().width, _sprite->rect().height});
}

Texture* Image::mainTexture() const {
    return _sprite ? _sprite->texture().get() : Texture::White().get();
}

void Image::Populate(const Rect& rectIn, std::vector<QuadVertex>& out) {
    Rect uv = _sprite ? _sprite->uvRect() : Rect{0, 0, 1, 1};
    Rect rect = rectIn;
    // Shrinks the longer side and centres the result. A 200 x 100 sprite wants 2; in a 300 x 100
    // rectangle (3) the width becomes 200 and x moves right by 50. The height tests keep both
    // divisions away from zero.
    if (_preserveAspect && _sprite && _sprite->rect().height > 0 && rect.height > 0) {
        float want = _sprite->rect().width / _sprite->rect().height, have = rect.width / rect.height;
        if (have > want) {
            float w = rect.height * want;
            rect.x += (rect.width - w) * 0.5f;
            rect.width = w;
        } else {
            float h = rect.width / want;
            rect.y += (rect.height - h) * 0.5f;
            rect.height = h;
        }
    }
    const Color32 c = Color32::From(color());
    if (_type == ImageType::Sliced && _sprite) {
        PopulateSliced(rect, uv, out);
        return;
    }
    // An empty fill emits no vertices at all. A full one passes both tests and ends at the plain
    // quad below, as does a sliced image without a sprite.
    if (_type == ImageType::Filled && _fillAmount <= 0.0f)
        return;
    if (_type == ImageType::Filled && _fillAmount < 1.0f) {
        if (_fillMethod == FillMethod::Radial360) {
            PopulateRadial(rect, uv, out);
            return;
        }
        // Positions and texture coordinates are cut by the same fraction, so the fill uncovers the
        // picture instead of squeezing it. At 0.25 from the right on a width of 200, the quad
        // covers the last 50 units and the last quarter of the texture.
        float a = _fillAmount;
        Vector2 p0{rect.x, rect.y}, p1{rect.x + rect.width, rect.y + rect.height};
        Vector2 t0{uv.x, uv.y}, t1{uv.x + uv.width, uv.y + uv.height};
        if (_fillMethod == FillMethod::Horizontal) {
            if (_fillOrigin == FillOrigin::Right) {
                p0.x = p1.x - rect.width * a;
                t0.x = t1.x - uv.width * a;
            } else {
                p1.x = p0.x + rect.width * a;
                t1.x = t0.x + uv.width * a;
            }
        } else {
            if (_fillOrigin == FillOrigin::Top) {
                p0.y = p1.y - rect.height * a;
                t0.y = t1.y - uv.height * a;
            } else {
                p1.y = p0.y + rect.height * a;
                t1.y = t0.y + uv.height * a;
            }
        }
        PushQuad(out, p0, p1, t0, t1, c);
        return;
    }
    PushQuad(out, {rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, {uv.x, uv.y},
             {uv.x + uv.width, uv.y + uv.height}, c);
}

// Cuts the rectangle and the texture at four lines per axis and emits up to nine cells: corners
// keep their border size, edges stretch along one axis and the middle along both. It needs a
// sprite, which Populate checks before calling.
void Image::PopulateSliced(const Rect& rect, Rect uv, std::vector<QuadVertex>& out) {
    const Vector4& b = _sprite->border();  // left, bottom, right, top in pixels
    const Rect& px = _sprite->rect();
    float l = b.x, r = b.z, bo = b.y, t = b.w;
    // Borders wider than the rectangle shrink together.
    float sx = l + r > rect.width && l + r > 0 ? rect.width / (l + r) : 1.0f;
    // With 24 px borders on a rectangle 32 high the scale is 32/48, so each border takes 16 and
    // the middle row has no height left. The texture cuts stay unscaled, so border art is
    // squeezed, not cropped.
    float sy = bo + t > rect.height && bo + t > 0 ? rect.height / (bo + t) : 1.0f;
    const float xs[4] = {rect.x, rect.x + l * sx, rect.x + rect.width - r * sx, rect.x + rect.width};
    const float ys[4] = {rect.y, rect.y + bo * sy, rect.y + rect.height - t * sy, rect.y + rect.height};
    const float us[4] = {uv.x, uv.x + uv.width * (l / px.width), uv.x + uv.width * (1 - r / px.width),
                         uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * (bo / px.height), uv.y + uv.height * (1 - t / px.height),
                         uv.y + uv.height};
    const Color32 c = Color32::From(color());
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Drops cells with no area, such as those of a zero border or a middle squeezed out by
            // the borders.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0)
                continue;
            PushQuad(out, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}, c);
        }
}

// Builds a fan of triangles from the centre to points along the rectangle's edge. Populate calls
// it only for amounts strictly between 0 and 1.
void Image::PopulateRadial(const Rect& rect, Rect uv, std::vector<QuadVertex>& out) {
    // Work in the unit square [-1, 1]^2 so the sweep is even on any aspect, then map to the rect.
    const float startAngle[4] = {-Mathf::PI * 0.5f, 0.0f, Mathf::PI * 0.5f, Mathf::PI};
    // Angles run counter-clockwise from the right with y up, so the entries are bottom, right,
    // top, left. The clamp keeps any stored origin inside the table.
    const float a0 = startAngle[std::clamp(_fillOrigin, 0, 3)];
    const float dir = _fillClockwise ? -1.0f : 1.0f;
    const float sweep = _fillAmount * 2.0f * Mathf::PI;
    // Pushes a direction out to the square's edge by dividing by its larger component: 45 degrees
    // gives (0.707, 0.707), which becomes (1, 1). The divisor cannot be zero, as sine and cosine
    // never vanish together.
    auto boundary = [](float angle) {
        float cx = std::cos(angle), cy = std::sin(angle);
        float s = 1.0f / std::max(std::fabs(cx), std::fabs(cy));
        return Vector2{cx * s, cy * s};
    };
    // Points along the edge: the start, every corner passed, the end.
    Vector2 pts[7];
    int n = 0;
    pts[n++] = boundary(a0);
    const float corner[4] = {Mathf::PI * 0.25f, Mathf::PI * 0.75f, Mathf::PI * 1.25f, Mathf::PI * 1.75f};
    float passed[4];
    int m = 0;
    for (float cAngle : corner) {
        // The corner's distance from the start, measured in the fill direction. Adding two full
        // turns keeps the fmod argument positive: clockwise from the top, the corner at 135
        // degrees gives -45 + 720, which wraps to 315.
        float rel = std::fmod((cAngle - a0) * dir + 4.0f * Mathf::PI, 2.0f * Mathf::PI);
        if (rel > 1e-5f && rel < sweep)
            passed[m++] = rel;
    }
    // The fan needs its points in sweep order, but the table is in angle order. Clockwise from the
    // top the distances come out as 45, 315, 225, 135 and must be sorted.
    for (int i = 1; i < m; ++i)
        for (int j = i; j > 0 && passed[j] < passed[j - 1]; --j) std::swap(passed[j], passed[j - 1]);
    for (int i = 0; i < m; ++i) pts[n++] = boundary(a0 + dir * passed[i]);
    pts[n++] = boundary(a0 + dir * sweep);
    const Color32 c = Color32::From(color());
    auto map = [&](Vector2 p) {
        float fx = (p.x + 1) * 0.5f, fy = (p.y + 1) * 0.5f;
        return QuadVertex{rect.x + rect.width * fx, rect.y + rect.height * fy, 0,
                          uv.x + uv.width * fx,     uv.y + uv.height * fy,     c};
    };
    QuadVertex centre = map({0, 0});
    // Each neighbouring pair of points makes one triangle. A half fill from the top passes two
    // corners, giving four points and three triangles.
    for (int i = 0; i + 1 < n; ++i) {
        // A triangle as a quad whose last corner repeats the third.
        QuadVertex b = map(pts[i]), d = map(pts[i + 1]);
        out.insert(out.end(), {centre, b, d, d});
    }
}

}  // namespace engine
