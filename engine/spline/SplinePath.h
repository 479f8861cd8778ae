#pragma once
// A path through control points: a centripetal Catmull-Rom curve (no cusps or loops between points,
// whatever their spacing), parameterised by arc length through a lookup table, so "5 units along" and
// "50 percent" mean distance travelled. Points are world positions; the component's own transform does
// not move them. An open path passes through every point from the first to the last; a closed one also
// joins the last to the first.
//
// Triggers are marks at a percent of the path; a SplineFollower that crosses one in the trigger's
// direction fires it (see SplineFollower).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class SplineFollower;

struct SplineSample {
    Vector3 position;
    Vector3 tangent{0, 0, 1};  // unit direction of travel
    float distance = 0;        // from the start along the path
    double percent = 0;        // distance / length, in [0, 1]
};

enum class TriggerDirection { Forward, Backward, Both };

struct SplineTrigger {
    std::string name;
    double percent = 0;
    TriggerDirection direction = TriggerDirection::Forward;
    std::function<void(SplineFollower&)> action;
};

class SplinePath final : public Component {
public:
    // Consecutive points closer than 1e-4 are merged; a closed path needs three distinct points.
    void SetPoints(std::vector<Vector3> points, bool closed = false);
    const std::vector<Vector3>& points() const { return _points; }
    bool closed() const { return _closed; }

    float length() const { return _length; }
    SplineSample EvaluateAtDistance(float distance) const;
    SplineSample Evaluate(double percent) const;
    // The point of the path closest to `point`.
    SplineSample Project(const Vector3& point) const;
    // The path's direction at a distance as a rotation (forward along the path, up toward world up).
    Quaternion RotationAtDistance(float distance) const;

    // Triggers keep their percent when the points change.
    void AddTrigger(double percent, std::function<void(SplineFollower&)> action,
                    TriggerDirection direction = TriggerDirection::Forward, std::string name = {});
    void AddTriggerAtDistance(float distance, std::function<void(SplineFollower&)> action,
                              TriggerDirection direction = TriggerDirection::Forward, std::string name = {});
    // In order of percent.
    const std::vector<SplineTrigger>& triggers() const { return _triggers; }
    SplineTrigger* FindTrigger(std::string_view name);

private:
    struct Segment {
        Vector3 p0, p1, p2, p3;
        float t0, t1, t2, t3;  // centripetal knots
    };
    static constexpr int kSamplesPerSegment = 64;

    void Build();
    // Position (and derivative) on segment `s` at u in [0, 1].
    Vector3 SegmentPoint(const Segment& s, float u, Vector3* derivative) const;
    SplineSample SampleAt(double distance) const;

    std::vector<Vector3> _points;
    bool _closed = false;
    std::vector<Segment> _segments;
    std::vector<double> _table;     // arc length at sample j (segment j / N, u = (j % N) / N)
    std::vector<Vector3> _samples;  // curve position at sample j
    float _length = 0;
    std::vector<SplineTrigger> _triggers;
};

}  // namespace engine
