#pragma once
// A clip as the animation controller plays it: its length, whether it loops, the events it sends at
// given times, and optional keyframed curves that move transforms of the animated object (a path of
// child names, "" for the object itself).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

// Sent by name to the behaviours of the animated object (GameObject::SendMessage) when the clip's
// playhead passes `time` seconds, once per pass.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    MessageArg parameter;
};

struct Keyframe3 {
    float time = 0.0f;
    Vector3 value;
};

enum class CurveProperty { LocalPosition, LocalEulerAngles, LocalScale };

struct TransformCurve {
    std::string path;
    CurveProperty property = CurveProperty::LocalPosition;
    std::vector<Keyframe3> keys;  // by time; linear between keys, held before the first and after the last
};

struct FloatKeyframe {
    float time = 0.0f;
    float value = 0.0f;
};

// Drives a float parameter of the controller while the clip plays (hand-placement weights, action
// offsets): the parameter reads the curve's value blended like the pose, and keeps its last value
// when no playing clip has a curve for it.
struct ParameterCurve {
    std::string parameter;
    std::vector<FloatKeyframe> keys;
};

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<TransformCurve> curves;
    std::vector<ParameterCurve> parameterCurves;
};

}  // namespace engine
