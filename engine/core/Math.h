/*
 * Defines plain value types whose short operations are inline and whose longer ones are in
 * Math.cpp. Vectors carry the data, quaternions turn them, and Matrix4x4::TRS joins position,
 * rotation and scale into one matrix for points and directions. Products of quaternions and of
 * matrices apply the right-hand operand first. Normalising a vector near zero length yields zero
 * and a quaternion near zero yields the identity, which callers can rely on instead of testing for
 * NaN. The fields are public and unchecked, so keeping a quaternion or direction at unit length is
 * up to whoever writes it.
 */
#pragma once
// Vectors, quaternions and matrices in the engine's convention: left-handed, Y up, Z forward, angles in
// degrees, Euler angles applied Z, then X, then Y. Matrices are column-major (m[column][row]) so they
// upload to GL unchanged.
//
// Index
//   Mathf        constants and scalar helpers: Clamp, Lerp, angles, MoveTowards, SmoothDamp
//   Vector2      2D points and sizes (the interface)
//   Vector3      positions, directions, scales; Dot, Cross, Lerp, Angle
//   Vector4      four floats (shader data)
//   Quaternion   rotations: Euler, AngleAxis, LookRotation, Slerp, rotating vectors
//   Color        linear RGBA floats, with Lerp and the named colours
//   Matrix4x4    column-major transforms: TRS, inverse, points and directions
//   Bounds       axis-aligned boxes
//   Ray          origin and normalised direction
//   Rect         2D rectangles (viewports, interface rectangles, UVs)
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;
// The default maxSpeed of SmoothDamp, where it makes the distance limit infinite and so without
// effect.
inline constexpr float Infinity = INFINITY;

// A NaN passes through, because both comparisons are false.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Equal ends return 0 instead of dividing by zero. The ends may run downwards: InverseLerp(10, 0,
// 2.5) is 0.75.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// floor rounds down, so negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp
// catches rounding just outside the range. length must not be zero.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// Difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    // From 350 to 10 the wrapped difference is 20 and stays; from 10 to 350 it is 340 and becomes
    // -20. Exactly 180 stays positive.
    float d = Repeat(target - current, 360.0f);
    return d > 180.0f ? d - 360.0f : d;
}
// Takes the shorter way round and does not wrap the result: halfway from 350 to 10 is 360, not 0.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself within reach prevents overshoot and lets callers compare for
    // equality on arrival.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// The tolerance is a millionth of the larger magnitude, but at least 8e-6, so values near zero can
// still match. At 1000 it is about 0.001.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
// Zero counts as positive, so the result is not 0 for a zero input.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Critically damped smoothing toward a target (the game engine's SmoothDamp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
}  // namespace Mathf

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Exact comparison of the components, without a tolerance; computed values that should match
    // may differ in the last bits.
    constexpr bool operator==(const Vector2&) const = default;
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    // Saves the square root; enough for comparing lengths, provided the other side is squared too.
    float SqrMagnitude() const { return x * x + y * y; }
    // At 1e-5 or shorter the direction is mostly rounding noise, so the result is zero, not a unit
    // vector.
    Vector2 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector2{}; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = Mathf::Clamp01(t); return a + (b - a) * t; }
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
};
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    constexpr bool operator==(const Vector3&) const = default;
    // Index 0 is x, 1 is y and other values reach z, so keep i within 0 to 2.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    // The result has length 1 or is exactly zero; LookRotation tests for the zero case to detect a
    // missing direction.
    Vector3 Normalized() const { float m = Magnitude(); return m > 1e-5f ? *this / m : Vector3{}; }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping the arguments flips the sign. Cross(up, forward) is right and
    // Cross(right, up) is forward, the orders LookRotation builds on.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // The second test avoids dividing by a zero length when maxDelta is negative. From the
        // origin towards (3, 4, 0) with maxDelta 1, m is 5 and the step is (0.6, 0.8, 0).
        if (m <= maxDelta || m < 1e-9f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
        float m = v.Magnitude();
        // Shortens without turning: (3, 4, 0) limited to 2 is scaled by 2 / 5 to (1.2, 1.6, 0).
        // Shorter vectors come back unchanged.
        return m > maxLength && m > 0 ? v * (maxLength / m) : v;
    }
    // Unsigned angle in degrees between two directions.
    static float Angle(const Vector3& a, const Vector3& b) {
        // Dividing by both lengths, under one square root, means the inputs need not be
        // normalised. The clamp below keeps rounding from taking acos out of its domain.
        float d = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
        if (d < 1e-15f) return 0.0f;
        return std::acos(Mathf::Clamp(Dot(a, b) / d, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Dividing by the squared length lets n have a length other than 1: (2, 3, 0) on (0, 2, 0) is
    // n * (6 / 4) = (0, 3, 0). A near-zero n gives zero, so ProjectOnPlane then returns v
    // unchanged.
    static Vector3 Project(const Vector3& v, const Vector3& n) {
        float s = n.SqrMagnitude();
        return s < 1e-15f ? Vector3{} : n * (Dot(v, n) / s);
    }
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& n) { return v - Project(v, n); }
    // Works per component, so the result may be neither input; Bounds uses this to grow its
    // corners.
    static Vector3 Min(const Vector3& a, const Vector3& b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vector3 Max(const Vector3& a, const Vector3& b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
};
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

// When a matrix multiplies it, w = 1 picks up the translation and the default w = 0 ignores it.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr bool operator==(const Vector4&) const = default;
};

// The default is the identity, not all zeros. Rotating a vector assumes unit length, so normalise
// after arithmetic that may drift.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    // Not commutative: a * b turns by b first, then by a.
    constexpr Quaternion operator*(const Quaternion& q) const {
        return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
                w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
    }
    constexpr Vector3 operator*(const Vector3& v) const {
        // v' = v + 2w(u x v) + 2u x (u x v), u the vector part.
        Vector3 u{x, y, z};
        // A quarter turn about Y has u = (0, 0.707, 0) and w = 0.707. For v = (0, 0, 1), t is
        // (1.414, 0, 0), the last cross product is (0, 0, -1), and the sum is (1, 0, 0): forward
        // turns to right.
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * w + Vector3::Cross(u, t);
    }
    // Compares components, so q and -q differ here although they rotate alike; Angle treats them
    // as equal.
    constexpr bool operator==(const Quaternion&) const = default;

    // For unit quaternions this is the cosine of half the angle between them, up to sign. A
    // negative value tells Slerp and Lerp to flip one side.
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    Quaternion Normalized() const {
        float m = std::sqrt(x * x + y * y + z * z + w * w);
        return m < 1e-12f ? identity() : Quaternion{x / m, y / m, z / m, w / m};
    }
    // Equals the inverse for unit length; Inverse also divides by the squared length and so
    // handles other lengths.
    constexpr Quaternion Conjugate() const { return {-x, -y, -z, w}; }
    static Quaternion Inverse(const Quaternion& q) {
        float n = Dot(q, q);
        return n < 1e-12f ? identity() : Quaternion{-q.x / n, -q.y / n, -q.z / n, q.w / n};
    }
    static Quaternion AngleAxis(float degrees, const Vector3& axis) {
        Vector3 a = axis.Normalized();
        // A quaternion stores half the angle: 90 degrees about Y gives sin 45 and cos 45, so y and
        // w are both about 0.707.
        float h = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(h);
        return {a.x * s, a.y * s, a.z * s, std::cos(h)};
    }
    // Rotation by z degrees about Z, then x about X, then y about Y.
    static Quaternion Euler(float ex, float ey, float ez) {
        // Read from right to left, because the rightmost rotation acts first. EulerAngles relies
        // on this exact order to take the angles apart again.
        return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
    }
    static Quaternion Euler(const Vector3& e) { return Euler(e.x, e.y, e.z); }
    // Euler angles in [0, 360) that rebuild this rotation through Euler().
    Vector3 EulerAngles() const;
    // Rotation whose forward is `forward` and whose up is as close to `up` as possible.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::up());
    // The turn of least angle between two directions; their lengths do not matter, and a zero
    // vector gives the identity.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    // A t outside 0 to 1 carries on past the ends along the same arc, where Slerp stops at them.
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    // Returns the target once it is within maxDegrees; a negative maxDegrees turns away from it.
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees);
    static float Angle(const Quaternion& a, const Quaternion& b);
};

// The default is opaque black, unlike clear(), which has zero alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Alpha is scaled too, and neither this nor the sum is clamped, so results may pass 1.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    static Color Lerp(const Color& x, const Color& y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
    // From 0xRRGGBB.
    static constexpr Color Hex(uint32_t rgb, float alpha = 1.0f) {
        // 0xFF8000 gives red 255 / 255 = 1, green 128 / 255, about 0.502, and blue 0. Bits above
        // the low 24 are ignored; alpha comes from the argument.
        return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
};

struct Matrix4x4 {
    // Starts as the identity. The last column, m[3][0] to m[3][2], holds the translation.
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};  // m[column][row]
    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(const Vector3& t, const Quaternion& r, const Vector3& s);
    static Matrix4x4 Translate(const Vector3& t) { return TRS(t, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Scale(const Vector3& s) { return TRS(Vector3::zero(), Quaternion::identity(), s); }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    // Applies translation and, when w calls for it, the perspective divide. Use MultiplyVector for
    // directions and offsets, which must not move with the origin.
    Vector3 MultiplyPoint(const Vector3& p) const;
    Vector3 MultiplyVector(const Vector3& v) const;
    Vector4 operator*(const Vector4& v) const;
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
    // Sixteen consecutive floats, column after column; the pointer is good as long as this matrix
    // lives.
    const float* Data() const { return &m[0][0]; }
};

// Axis-aligned box.
struct Bounds {
    // A default box is a single point at the origin. Encapsulating into it keeps the origin
    // inside, so start from the first point's position when the origin does not belong.
    Vector3 center;
    Vector3 extents;  // half size
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    // Points on the faces count as inside, so a box of zero size still contains its centre.
    bool Contains(const Vector3& p) const {
        Vector3 a = Min(), b = Max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y && p.z >= a.z && p.z <= b.z;
    }
    void Encapsulate(const Vector3& p) {
        // Both corners are worked out before center and extents change, since Min and Max read
        // both. A box with centre 0 and extents 1 taking in (3, 0, 0) gets centre (1, 0, 0) and
        // extents (2, 1, 1).
        Vector3 a = Vector3::Min(Min(), p), b = Vector3::Max(Max(), p);
        center = (a + b) * 0.5f;
        extents = (b - a) * 0.5f;
    }
};

// A ray: origin and a normalised direction.
struct Ray {
    Vector3 origin;
    // Writing this field directly skips the constructor's normalising, and GetPoint then no longer
    // measures true distance.
    Vector3 direction{0, 0, 1};
    Ray() = default;
    // A direction of near-zero length becomes zero, and GetPoint then returns the origin for
    // finite distances.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    // All four edges are inside, so a point on a border shared by two rectangles is in both. A
    // negative width or height contains nothing.
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

}  // namespace engine
