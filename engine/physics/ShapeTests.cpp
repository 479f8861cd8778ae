// Exact ray and sphere tests against one collider, done by hand: the world finds candidates in
// Bullet's broadphase tree and answers most queries without Bullet's general convex-cast machinery,
// which costs several times more per candidate.
#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/detail/WorldImpl.h"

namespace engine::physics_detail {

namespace {

using Kind = Collider::Shape::Kind;

// Entry distance of a ray into a sphere centred at `c`, or false when it misses, starts inside or
// lies behind.
bool RaySphere(const btVector3& o, const btVector3& d, const btVector3& c, btScalar r, btScalar& t) {
    // Solves t² + 2bt + cc = 0, which holds only for a unit-length d. From (0, 0, -5) along +z at
    // a unit sphere on the origin: b = -5, cc = 24, disc = 1, t = 4.
    btVector3 oc = o - c;
    btScalar b = oc.dot(d);
    btScalar cc = oc.length2() - r * r;
    if (cc < 0)
        return false;
    btScalar disc = b * b - cc;
    if (disc < 0)
        return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

btVector3 AxisVector(int axis) {
    btVector3 v(0, 0, 0);
    v[axis] = 1;
    return v;
}

// Closest point of triangle abc to p (Ericson, Real-Time Collision Detection 5.1.5).
btVector3 ClosestOnTriangle(const btVector3& p, const btVector3& a, const btVector3& b, const btVector3& c) {
    // Tests the regions around the triangle in turn: corner a, corner b, edge ab, corner c, edge
    // ac, edge bc, then the face. The early returns matter, since later formulas rely on earlier
    // regions being ruled out.
    btVector3 ab = b - a, ac = c - a, ap = p - a;
    btScalar d1 = ab.dot(ap), d2 = ac.dot(ap);
    if (d1 <= 0 && d2 <= 0)
        return a;
    btVector3 bp = p - b;
    btScalar d3 = ab.dot(bp), d4 = ac.dot(bp);
    if (d3 >= 0 && d4 <= d3)
        return b;
    // For a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 0): d1 = 4, d3 = -12 and vc
    // = -128, so the answer lies 4/16 along ab, at (1, 0, 0).
    btScalar vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0)
        return a + ab * (d1 / (d1 - d3));
    btVector3 cp = p - c;
    btScalar d5 = ab.dot(cp), d6 = ac.dot(cp);
    if (d6 >= 0 && d5 <= d6)
        return c;
    btScalar vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0)
        return a + ac * (d2 / (d2 - d6));
    btScalar va = d3 * d6 - d5 * d4;
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0)
        return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    // Here p projects inside the face, and va, vb and vc divided by their sum are the weights of
    // a, b and c.
    btScalar denom = 1 / (va + vb + vc);
    return a + ab * (vb * denom) + ac * (vc * denom);
}

// Keeps the nearest front-facing triangle hit. Bullet stores what reportHit returns as the new
// m_hitFraction, so each accepted hit shortens the ray for later triangles, and returning the old
// fraction rejects a candidate.
struct MeshRay : btTriangleRaycastCallback {
    MeshRay(const btVector3& from, const btVector3& to)
        : btTriangleRaycastCallback(from, to, kF_FilterBackfaces) {}
    btScalar reportHit(const btVector3& n, btScalar fraction, int, int) override {
        if (fraction < m_hitFraction) {
            normal = n;
            hit = true;
            return fraction;
        }
        return m_hitFraction;
    }
    btVector3 normal{0, 1, 0};
    bool hit = false;
};

struct MeshSphere : btTriangleCallback {
    btVector3 center;
    btScalar r2 = 0;
    bool hit = false;
    void processTriangle(btVector3* tri, int, int) override {
        // Bullet goes on calling for the remaining triangles in the queried box, so later calls
        // return at once after a hit.
        if (hit)
            return;
        if ((ClosestOnTriangle(center, tri[0], tri[1], tri[2]) - center).length2() <= r2)
            hit = true;
    }
};

// Clips a local ray to a box; false when it misses.
bool ClipToBox(const btVector3& o, const btVector3& d, const btVector3& lo, const btVector3& hi, btScalar& t0,
               btScalar& t1) {
    // Narrows the caller's [t0, t1] one axis at a time, so both must be set beforehand. With o.z =
    // -5, d.z = 1 and a box from -1 to 1, the range 0 to 100 becomes 4 to 6.
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i])
                return false;
            continue;
        }
        btScalar inv = 1 / d[i];
        btScalar a = (lo[i] - o[i]) * inv, b = (hi[i] - o[i]) * inv;
        if (a > b)
            std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        if (t0 > t1)
            return false;
    }
    return true;
}

}  // namespace

// Nearest entry of a ray into one part, solved in the part's local frame. dir must have unit
// length, so that t is a distance and the sphere and capsule equations hold. Rays starting inside
// a box, sphere or capsule miss it. Use t and n only when the result is true, as t may be written
// on a miss.
bool RayPart(const Part& p, const btVector3& from, const btVector3& dir, btScalar maxT, btScalar& t,
             btVector3& n) {
    const btTransform world = p.WorldPose();
    const btMatrix3x3& basis = world.getBasis();
    btVector3 o = (from - world.getOrigin()) * basis;  // basis transposed times the offset
    btVector3 d = dir * basis;
    btVector3 ln;
    switch (p.kind) {
        case Kind::Box: {
            const btVector3& h = p.halfExtents;
            // tmin starts far below zero so that a start inside the box shows up as a negative
            // entry. For half extents of 1, o = (0, 0, -5) and d = (0, 0, 1), the z slab gives 4
            // and 6: t = 4, with local normal (0, 0, -1).
            btScalar tmin = -BT_LARGE_FLOAT, tmax = maxT;
            int axis = -1;
            btScalar sign = 0;
            for (int i = 0; i < 3; ++i) {
                if (std::fabs(d[i]) < 1e-12f) {
                    if (o[i] < -h[i] || o[i] > h[i])
                        return false;
                    continue;
                }
                btScalar inv = 1 / d[i];
                btScalar t1 = (-h[i] - o[i]) * inv, t2 = (h[i] - o[i]) * inv;
                if (t1 > t2)
                    std::swap(t1, t2);
                if (t1 > tmin) {
                    tmin = t1;
                    axis = i;
                    sign = d[i] > 0 ? -1 : 1;
                }
                tmax = std::min(tmax, t2);
                if (tmin > tmax)
                    return false;
            }
            // axis remains -1 when no slab was crossed, as with a zero direction; a negative tmin
            // means the box is behind or around the start.
            if (axis < 0 || tmin < 0)
                return false;
            t = tmin;
            ln = btVector3(0, 0, 0);
            ln[axis] = sign;
            break;
        }
        case Kind::Sphere: {
            if (!RaySphere(o, d, btVector3(0, 0, 0), p.radius, t) || t > maxT)
                return false;
            ln = (o + d * t) / p.radius;
            break;
        }
        case Kind::Capsule: {
            btVector3 e = AxisVector(p.axis);
            btScalar hh = p.halfHeight, r = p.radius;
            // Nearest point of the core segment to the start. Without this check, a ray starting
            // mid-capsule would hit a cap sphere from within: with hh = 2 and r = 1, going along
            // the axis from the centre would report t = 1.
            btScalar along = std::clamp(o[p.axis], -hh, hh);
            if ((o - e * along).length2() < r * r)
                return false;  // starts inside
            btScalar best = BT_LARGE_FLOAT, cand;
            if (RaySphere(o, d, e * -hh, r, cand))
                best = std::min(best, cand);
            if (RaySphere(o, d, e * hh, r, cand))
                best = std::min(best, cand);
            // The straight part: a ray against an infinite cylinder, kept where it lies between the caps.
            btVector3 ba = e * (2 * hh), oa = o + e * hh;
            btScalar baba = ba.dot(ba), bard = ba.dot(d), baoa = ba.dot(oa), rdoa = d.dot(oa),
                     oaoa = oa.dot(oa);
            // Close to zero when the ray runs along the axis, where only the caps can be entered,
            // and exactly zero for a capsule with no straight part, which then acts as a sphere.
            btScalar a = baba - bard * bard;
            if (a > 1e-9f) {
                btScalar b = baba * rdoa - baoa * bard;
                btScalar c = baba * oaoa - baoa * baoa - r * r * baba;
                btScalar h = b * b - a * c;
                if (h >= 0) {
                    btScalar tc = (-b - std::sqrt(h)) / a;
                    // Position along the axis scaled by its length, so 0 to baba spans the
                    // straight part. For a y axis, hh = 1, r = 0.5 and a ray from (-3, 0, 0) along
                    // +x: a = 4, b = -12, c = 35, tc = 2.5 and y = 2, within 0 to 4.
                    btScalar y = baoa + tc * bard;
                    if (tc >= 0 && y > 0 && y < baba)
                        best = std::min(best, tc);
                }
            }
            // best keeps its huge starting value when nothing was hit, so this one test covers
            // misses and distant hits, provided maxT is below BT_LARGE_FLOAT.
            if (best > maxT)
                return false;
            t = best;
            btVector3 q = o + d * t;
            // Measuring from the nearest point of the core segment gives the right normal on both
            // the caps and the side.
            btScalar s = std::clamp(q[p.axis], -hh, hh);
            ln = (q - e * s).normalized();
            break;
        }
        case Kind::Mesh: {
            auto* mesh = static_cast<btBvhTriangleMeshShape*>(p.shape.get());
            btVector3 lo, hi;
            mesh->getAabb(btTransform::getIdentity(), lo, hi);
            // Widened so a flat mesh still leaves the triangle test a segment that crosses it.
            btVector3 pad(0.01f, 0.01f, 0.01f);
            lo -= pad;
            hi += pad;
            btScalar t0 = 0, t1 = maxT;
            if (!ClipToBox(o, d, lo, hi, t0, t1))
                return false;
            btVector3 a = o + d * t0, b = o + d * t1;
            MeshRay cb(a, b);
            mesh->performRaycast(&cb, a, b);
            if (!cb.hit)
                return false;
            // The hit fraction refers to the clipped segment, not the whole ray: with t0 = 4, t1 =
            // 6 and fraction 0.5, t is 5.
            t = t0 + (t1 - t0) * cb.m_hitFraction;
            ln = cb.normal.normalized();
            break;
        }
    }
    n = basis * ln;
    return true;
}

// Overlap test in the part's local frame; exact touching counts.
bool SpherePart(const Part& p, const btVector3& center, btScalar radius) {
    const btTransform world = p.WorldPose();
    btVector3 c = (center - world.getOrigin()) * world.getBasis();
    switch (p.kind) {
        case Kind::Box: {
            const btVector3& h = p.halfExtents;
            // A centre inside the box clamps to itself, giving distance 0, so it overlaps whatever
            // the radius.
            btVector3 q(std::clamp(c.x(), -h.x(), h.x()), std::clamp(c.y(), -h.y(), h.y()),
                        std::clamp(c.z(), -h.z(), h.z()));
            return (c - q).length2() <= radius * radius;
        }
        case Kind::Sphere: {
            btScalar r = p.radius + radius;
            return c.length2() <= r * r;
        }
        case Kind::Capsule: {
            btVector3 q(0, 0, 0);
            q[p.axis] = std::clamp(c[p.axis], -p.halfHeight, p.halfHeight);
            btScalar r = p.radius + radius;
            return (c - q).length2() <= r * r;
        }
        case Kind::Mesh: {
            // Tests the surface only: a sphere wholly inside a closed mesh, touching no triangle,
            // does not overlap.
            MeshSphere cb;
            cb.center = c;
            cb.r2 = radius * radius;
            btVector3 e(radius, radius, radius);
            static_cast<btBvhTriangleMeshShape*>(p.shape.get())->processAllTriangles(&cb, c - e, c + e);
            return cb.hit;
        }
    }
    return false;
}

namespace {

void Circle(const btTransform& w, const btVector3& center, const btVector3& u, const btVector3& v, btScalar r,
            const Color& color, std::vector<DebugLine>& out, int from = 0, int to = 16) {
    constexpr int kSegments = 16;
    // The angle runs from u towards v, so segments 0 to 8 draw the half on the +v side and 8 to 16
    // the half on the -v side.
    for (int i = from; i < to; ++i) {
        btScalar a0 = SIMD_2_PI * i / kSegments, a1 = SIMD_2_PI * (i + 1) / kSegments;
        btVector3 p0 = center + (u * std::cos(a0) + v * std::sin(a0)) * r;
        btVector3 p1 = center + (u * std::cos(a1) + v * std::sin(a1)) * r;
        out.push_back({FromBt(w * p0), FromBt(w * p1), color});
    }
}

}  // namespace

void OutlinePart(const Part& p, const Color& color, std::vector<DebugLine>& out) {
    const btTransform w = p.WorldPose();
    switch (p.kind) {
        case Kind::Box: {
            const btVector3& h = p.halfExtents;
            // Bits 0, 1 and 2 of i pick the positive side in x, y and z: corner 5 is (+x, -y, +z).
            auto corner = [&](int i) {
                return w * btVector3(i & 1 ? h.x() : -h.x(), i & 2 ? h.y() : -h.y(), i & 4 ? h.z() : -h.z());
            };
            // Joins corners that differ in one bit, starting from the one with the bit clear, so
            // each of the 12 edges is drawn once.
            for (int i = 0; i < 8; ++i)
                for (int bit = 1; bit < 8; bit <<= 1)
                    if (!(i & bit))
                        out.push_back({FromBt(corner(i)), FromBt(corner(i | bit)), color});
            break;
        }
        case Kind::Sphere: {
            btVector3 o(0, 0, 0), x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
            Circle(w, o, x, y, p.radius, color, out);
            Circle(w, o, y, z, p.radius, color, out);
            Circle(w, o, z, x, p.radius, color, out);
            break;
        }
        case Kind::Capsule: {
            btVector3 e = AxisVector(p.axis), u = AxisVector((p.axis + 1) % 3),
                      v = AxisVector((p.axis + 2) % 3);
            btVector3 top = e * p.halfHeight, bottom = -top;
            Circle(w, top, u, v, p.radius, color, out);
            Circle(w, bottom, u, v, p.radius, color, out);
            // With e as the second axis, the first half of the circle bulges out beyond the top;
            // the bottom uses the second half to bulge the other way.
            Circle(w, top, u, e, p.radius, color, out, 0, 8);
            Circle(w, top, v, e, p.radius, color, out, 0, 8);
            Circle(w, bottom, u, e, p.radius, color, out, 8, 16);
            Circle(w, bottom, v, e, p.radius, color, out, 8, 16);
            for (const btVector3& side : {u, -u, v, -v})
                out.push_back(
                    {FromBt(w * (top + side * p.radius)), FromBt(w * (bottom + side * p.radius)), color});
            break;
        }
        case Kind::Mesh: {
            const auto& vs = p.meshVertices;
            auto at = [&](int i) { return FromBt(w * btVector3(vs[i * 3], vs[i * 3 + 1], vs[i * 3 + 2])); };
            // Writing the bound as i + 2 avoids unsigned wraparound on an empty list and ignores
            // an incomplete last triple: 7 indices give 2 triangles.
            for (size_t i = 0; i + 2 < p.meshIndices.size(); i += 3) {
                Vector3 a = at(p.meshIndices[i]), b = at(p.meshIndices[i + 1]), c = at(p.meshIndices[i + 2]);
                out.push_back({a, b, color});
                out.push_back({b, c, color});
                out.push_back({c, a, color});
            }
            break;
        }
    }
}

}  // namespace engine::physics_detail
