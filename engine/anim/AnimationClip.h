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

struct AnimationClip {
    std::string name;
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<TransformCurve> curves;
};

}  // namespace engine
