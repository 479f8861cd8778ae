#pragma once
// The controller asset an Animator runs: parameters, and layers of states joined by transitions.
// Built in code by the template builders and shared between animators (it is never changed while
// in use). Names are matched through Animator::StringToHash.
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

// A transition out of `from` ("" for any state) into `to`, taken on the first animator update at
// which every condition holds and, with an exit time, the source has played to that fraction of its
// length. Triggers among the conditions are used up when it is taken.
struct AnimatorStateTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // fraction of the source's length (each loop, when below 1 and looping)
    float duration = 0.1f;  // seconds of cross-fade
    float offset = 0.0f;    // where the target starts, as a fraction of its length
    bool canTransitionToSelf = false;  // for transitions from any state
};

struct AnimatorState {
    std::string name;
    AnimationClip motion;
    float speed = 1.0f;
    std::string speedParameter;  // a float parameter multiplying the speed, if named
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 1.0f;  // the first layer always weighs 1
    std::string defaultState;    // "" for the first state
    std::vector<AnimatorState> states;
    std::vector<AnimatorStateTransition> transitions;
};

struct AnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

}  // namespace engine
