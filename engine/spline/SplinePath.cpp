/*
 * Turns control points into a smooth curve that can be asked for a place by distance. SetPoints
 * filters the points and calls Build, which makes a segment for each pair of neighbours, then
 * walks the curve once and stores sampled positions with the length so far. Position queries all
 * end in SampleAt, which finds the distance in that table, derives a segment and a fraction from
 * it, and has SegmentPoint compute the exact point and direction. Triggers sit in a separate list
 * sorted by percent, which a rebuild leaves alone.
 */
#include "engine/spline/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

// Gives a at ta and b at tb, and extrapolates outside them, which SegmentPoint relies on. With ta
// = 1, tb = 3 and t = 1.5 the weights are 0.75 and 0.25. ta and tb must differ; Knot sees to that.
Vector3 Blend(const Vector3& a, const Vector3& b, float ta, float tb, float t) {
    return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
}
// Derivative of Blend(a, b) where a and b themselves change with t at da and db.
Vector3 BlendDerivative(const Vector3& a, const Vector3& b, const Vector3& da, const Vector3& db, float ta,
                        float tb, float t) {
    // The first term comes from the shifting weights, the other two from the moving inputs.
    return (b - a) / (tb - ta) + da * ((tb - t) / (tb - ta)) + db * ((t - ta) / (tb - ta));
}

float Knot(const Vector3& a, const Vector3& b) {
    // Centripetal: the square root of the chord; never zero, so blends stay finite.
    return std::max(std::sqrt(Vector3::Distance(a, b)), 1e-4f);
}

}  // namespace

void SplinePath::SetPoints(std::vector<Vector3> points, bool closed) {
    _points.clear();
    // Each point is measured against the last one kept, so a run of tiny steps is thinned out
    // rather than dropped whole.
    for (const Vector3& p : points)
        if (_points.empty() || Vector3::Distance(_points.back(), p) >= 1e-4f)
            _points.push_back(p);
    // A loop given as A B C D A loses its final A, since the closing segment already joins D to A.
    if (closed && _points.size() > 1 && Vector3::Distance(_points.back(), _points.front()) < 1e-4f)
        _points.pop_back();
    // With fewer than three points left, a path asked to be closed becomes an open one.
    _closed = closed && _points.size() >= 3;
    Build();
}

// Everything derived is cleared first, so with fewer than two points the path has no segments and
// length 0, and SampleAt handles that case by itself.
void SplinePath::Build() {
    _segments.clear();
    _table.clear();
    _samples.clear();
    _length = 0;
    const size_t n = _points.size();
    if (n < 2)
        return;
    // Four points give three segments when open and four when closed.
    const size_t count = _closed ? n : n - 1;
    for (size_t i = 0; i < count; ++i) {
        Segment s;
        s.p1 = _points[i];
        s.p2 = _points[(i + 1) % n];
        if (_closed) {
            // Adding n before subtracting keeps the unsigned index from wrapping below zero at i =
            // 0.
            s.p0 = _points[(i + n - 1) % n];
            s.p3 = _points[(i + 2) % n];
        } else {
            // Mirrored end points make the curve start and end heading at its neighbour.
            s.p0 = i > 0 ? _points[i - 1] : _points[0] * 2.0f - _points[1];
            s.p3 = i + 2 < n ? _points[i + 2] : _points[n - 1] * 2.0f - _points[n - 2];
        }
        // Knots restart at 0 in each segment, as only their differences matter: chords of 4, 9 and
        // 4 give 0, 2, 5 and 7.
        s.t0 = 0;
        s.t1 = s.t0 + Knot(s.p0, s.p1);
        s.t2 = s.t1 + Knot(s.p1, s.p2);
        s.t3 = s.t2 + Knot(s.p2, s.p3);
        _segments.push_back(s);
    }
    const size_t samples = count * kSamplesPerSegment;
    _table.resize(samples + 1);
    _samples.resize(samples + 1);
    _samples[0] = _points[0];
    _table[0] = 0;
    for (size_t j = 1; j <= samples; ++j) {
        // j - 1 makes a shared sample the end of the earlier segment: j = 64 is segment 0 at u =
        // 1, and j = 65 is segment 1 at u = 1/64.
        size_t seg = std::min((j - 1) / kSamplesPerSegment, count - 1);
        float u = static_cast<float>(j - seg * kSamplesPerSegment) / kSamplesPerSegment;
        _samples[j] = SegmentPoint(_segments[seg], u, nullptr);
        // Length is the sum of straight chords between samples, so distances are only as fine as
        // the sampling.
        _table[j] = _table[j - 1] + Vector3::Distance(_samples[j - 1], _samples[j]);
    }
    _length = static_cast<float>(_table.back());
}

Vector3 SplinePath::SegmentPoint(const Segment& s, float u, Vector3* derivative) const {
    // Barry and Goldman's pyramid over the knots; at u = 0 and 1 it passes through p1 and p2.
    const float t = s.t1 + (s.t2 - s.t1) * u;
    const Vector3 a1 = Blend(s.p0, s.p1, s.t0, s.t1, t);
    const Vector3 a2 = Blend(s.p1, s.p2, s.t1, s.t2, t);
    const Vector3 a3 = Blend(s.p2, s.p3, s.t2, s.t3, t);
    const Vector3 b1 = Blend(a1, a2, s.t0, s.t2, t);
    const Vector3 b2 = Blend(a2, a3, s.t1, s.t3, t);
    // The derivative is taken by t, not u, so its size is no speed along u; SampleAt uses just its
    // direction.
    if (derivative) {
        const Vector3 da1 = (s.p1 - s.p0) / (s.t1 - s.t0);
        const Vector3 da2 = (s.p2 - s.p1) / (s.t2 - s.t1);
        const Vector3 da3 = (s.p3 - s.p2) / (s.t3 - s.t2);
        const Vector3 db1 = BlendDerivative(a1, a2, da1, da2, s.t0, s.t2, t);
        const Vector3 db2 = BlendDerivative(a2, a3, da2, da3, s.t1, s.t3, t);
        *derivative = BlendDerivative(b1, b2, db1, db2, s.t1, s.t2, t);
    }
    return Blend(b1, b2, s.t1, s.t2, t);
}

SplineSample SplinePath::SampleAt(double distance) const {
    SplineSample out;
    // A single point answers with its position and the default tangent; no points at all give a
    // default sample.
    if (_segments.empty()) {
        if (!_points.empty())
            out.position = _points[0];
        return out;
    }
    const double length = _table.back();
    // On a closed path the full length wraps to 0, so Evaluate(1) reports percent 0 there, but 1
    // on an open path.
    if (_closed && length > 0) {
        distance = std::fmod(distance, length);
        if (distance < 0)
            distance += length;
    } else {
        distance = std::clamp(distance, 0.0, length);
    }
    // The last table entry at or before the distance, and how far into the next one it is.
    auto it = std::upper_bound(_table.begin(), _table.end(), distance);
    size_t j = it == _table.begin() ? 0 : static_cast<size_t>(it - _table.begin()) - 1;
    // At the full length of an open path upper_bound returns the end; stepping back keeps j + 1
    // valid and makes f equal 1.
    j = std::min(j, _table.size() - 2);
    const double span = _table[j + 1] - _table[j];
    const double f = span > 0 ? std::clamp((distance - _table[j]) / span, 0.0, 1.0) : 0.0;
    const double at = static_cast<double>(j) + f;
    // Sample 96.5 is segment 1 at u = 32.5 / 64. The cap serves the very end: with two segments,
    // 128 / 64 would be segment 2, but becomes segment 1 at u = 1.
    const size_t seg = std::min(static_cast<size_t>(at / kSamplesPerSegment), _segments.size() - 1);
    const float u =
        static_cast<float>((at - static_cast<double>(seg * kSamplesPerSegment)) / kSamplesPerSegment);
    Vector3 d;
    out.position = SegmentPoint(_segments[seg], u, &d);
    Vector3 tangent = d.Normalized();
    // A unit vector has squared length 1, so less than 0.5 means the derivative gave no direction;
    // the chord between the samples stands in.
    if (tangent.SqrMagnitude() < 0.5f)
        tangent = (_samples[j + 1] - _samples[j]).Normalized();
    out.tangent = tangent;
    out.distance = static_cast<float>(distance);
    out.percent = length > 0 ? distance / length : 0.0;
    return out;
}

SplineSample SplinePath::EvaluateAtDistance(float distance) const {
    return SampleAt(distance);
}

SplineSample SplinePath::Evaluate(double percent) const {
    return SampleAt(std::clamp(percent, 0.0, 1.0) * (_table.empty() ? 0.0 : _table.back()));
}

// Tries each stored chord, 64 per segment, then evaluates the curve at the distance found. The
// result lies on the curve, but the nearest spot was judged on the chords. Of equally near places
// the first along the path wins.
SplineSample SplinePath::Project(const Vector3& point) const {
    if (_segments.empty())
        return SampleAt(0);
    double best = std::numeric_limits<double>::infinity();
    double bestDistance = 0;
    for (size_t j = 0; j + 1 < _samples.size(); ++j) {
        const Vector3 a = _samples[j], ab = _samples[j + 1] - a;
        const float len2 = ab.SqrMagnitude();
        // How far along the chord the point's foot falls, held to the chord: for one from x = 0 to
        // 10 and a point at x = 3, 30 / 100 = 0.3.
        const float f = len2 > 0 ? Mathf::Clamp01(Vector3::Dot(point - a, ab) / len2) : 0.0f;
        const double d2 = (a + ab * f - point).SqrMagnitude();
        if (d2 < best) {
            best = d2;
            bestDistance = _table[j] + (_table[j + 1] - _table[j]) * f;
        }
    }
    return SampleAt(bestDistance);
}

Quaternion SplinePath::RotationAtDistance(float distance) const {
    return Quaternion::LookRotation(SampleAt(distance).tangent, Vector3::up());
}

void SplinePath::AddTrigger(double percent, std::function<void(SplineFollower&)> action,
                            TriggerDirection direction, std::string name) {
    SplineTrigger t{std::move(name), std::clamp(percent, 0.0, 1.0), direction, std::move(action)};
    // upper_bound inserts after equal percents, so triggers at the same place stay in the order
    // they were added.
    auto at = std::upper_bound(_triggers.begin(), _triggers.end(), t.percent,
                               [](double p, const SplineTrigger& o) { return p < o.percent; });
    _triggers.insert(at, std::move(t));
}

void SplinePath::AddTriggerAtDistance(float distance, std::function<void(SplineFollower&)> action,
                                      TriggerDirection direction, std::string name) {
    // Uses the length at the time of the call, so set the points first; with no length the trigger
    // lands at 0. Distance 5 on a length of 20 is stored as 0.25 and moves to 10 if the length
    // becomes 40.
    AddTrigger(_length > 0 ? distance / static_cast<double>(_length) : 0.0, std::move(action), direction,
               std::move(name));
}

// Returns the first match in path order; an empty name finds the first unnamed trigger. The
// pointer leads into the list, so adding a trigger may invalidate it, and changing percent through
// it would break the sorting.
SplineTrigger* SplinePath::FindTrigger(std::string_view name) {
    for (auto& t : _triggers)
        if (t.name == name)
            return &t;
    return nullptr;
}

}  // namespace engine
