#pragma once
// Runs an AnimatorController on its object. Once per frame, after every Update (AnimationSystem),
// each layer:
//   1. advances its state (and the state it cross-fades to) by the frame time x the animator's and
//      the state's speed, sending the events passed, in time order, once per pass
//   2. finishes a cross-fade whose duration has run out
//   3. when not cross-fading, takes the first transition whose conditions hold (any-state ones
//      first), using up the triggers it tests
// and then the curves of the playing states, blended by cross-fade and layer weight, set their
// transforms. Play and CrossFade act at once. Parameters are addressed by StringToHash ids; an id
// the controller does not have reads as 0 / false and is ignored when set.
//
// Index of Animator
//   set-up        the controller, speed, update mode, events on or off
//   layers        count, index by name, weights
//   parameters    Set/Get of floats (also damped), bools, integers; triggers
//   playing       Play and CrossFade by state name or hash
//   queries       the current and next state of a layer, in transition, has state
//   driving       Update (the frame step, for AnimationSystem and tests), Rebind
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AnimationSystem;

enum class AnimatorUpdateMode { Normal, UnscaledTime };

class Animator final : public Behaviour {
public:
    Animator() = default;
    explicit Animator(AnimatorControllerRef controller);
    ~Animator() override;

    static int StringToHash(std::string_view name);

    const AnimatorControllerRef& runtimeAnimatorController() const { return _controller; }
    // Swaps the controller: states and parameters start again from the new one's defaults.
    void SetController(AnimatorControllerRef controller);
    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode m) { _updateMode = m; }
    bool fireEvents() const { return _fireEvents; }
    void SetFireEvents(bool f) { _fireEvents = f; }

    int layerCount() const { return static_cast<int>(_layers.size()); }
    // -1 for no such layer.
    int GetLayerIndex(std::string_view name) const;
    std::string GetLayerName(int layer) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    void SetFloat(int id, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    // Moves the parameter toward `value` by a critically damped step of `deltaTime` (Mathf::SmoothDamp
    // with `dampTime` as smoothing time), remembering its rate between calls.
    void SetFloat(int id, float value, float dampTime, float deltaTime);
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetFloat(StringToHash(name), value, dampTime, deltaTime);
    }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    void SetBool(int id, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    void SetInteger(int id, int value);
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    // A trigger stays set until a transition uses it, or it is reset.
    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    bool HasParameter(int id) const { return Find(id) != nullptr; }

    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();
    // Switches a layer (-1: the first layer having the state) to a state at once, at
    // `normalizedTime`; with KeepTime a state already playing goes on and another starts from 0.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = KeepTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    void Play(int stateHash, int layer = -1, float normalizedTime = KeepTime);
    // Fades a layer from what it plays into a state over `duration` seconds, the state starting at
    // `normalizedOffset`. The same state may be faded into again (it restarts).
    void CrossFade(std::string_view stateName, float duration, int layer = -1,
                   float normalizedOffset = 0.0f) {
        CrossFade(StringToHash(stateName), duration, layer, normalizedOffset);
    }
    void CrossFade(int stateHash, float duration, int layer = -1, float normalizedOffset = 0.0f);

    // During a cross-fade the current state is the one faded from, the next the one faded into.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateHash) const;

    // Advances by `deltaTime` seconds as the frame update does (before the animator speed).
    void Update(float deltaTime);
    // Finds the curves' transforms again (after children were added or renamed).
    void Rebind();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Param {
        int hash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
        float f = 0.0f;
        int i = 0;
        bool b = false;
        float rate = 0.0f;  // of damped floats
    };
    struct Target {
        Transform* transform = nullptr;
        CurveProperty property = CurveProperty::LocalPosition;
        Vector3 rest;  // the value before any animation
        Quaternion restRotation;
        Vector3 value;
        Quaternion rotation;
    };
    struct Binding {
        int target = 0;
        const TransformCurve* curve = nullptr;
    };
    struct ParamBinding {
        int param = 0;
        const ParameterCurve* curve = nullptr;
    };
    struct Condition {
        int param = -1;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        int from = -1;  // -1: any state
        int to = 0;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        float offset = 0.0f;
        bool canTransitionToSelf = false;
    };
    struct State {
        int hash = 0;
        const AnimatorState* def = nullptr;
        int speedParam = -1;
        std::vector<Binding> bindings;
        std::vector<ParamBinding> paramBindings;
    };
    struct Playhead {
        int state = -1;
        double time = 0.0;  // seconds into the state, not wrapped
        bool fresh = true;  // events at the start time are still due
    };
    struct Layer {
        std::string name;
        float weight = 1.0f;
        int defaultState = 0;
        std::vector<State> states;
        std::vector<Transition> transitions;
        Playhead current;
        Playhead next;
        bool fading = false;
        float fadeDuration = 0.0f;
        float fadeElapsed = 0.0f;
    };

    friend class AnimationSystem;
    void Build();
    void Reset();
    const Param* Find(int hash) const;
    Param* Find(int hash);
    int LayerOf(int stateHash, int layer) const;
    int StateIndex(const Layer& l, int stateHash) const;
    float StateSpeed(const State& s) const;
    bool Advance(Layer& l, Playhead& p, float dt);
    bool ConditionsHold(const Transition& t) const;
    bool ExitTimeReached(const Layer& l, const Transition& t, double before) const;
    void StartFade(Layer& l, int state, float duration, float normalizedOffset);
    void TakeTransition(Layer& l, double before);
    void ApplyPose();
    void ApplyParameterCurves();
    AnimatorStateInfo Info(const Layer& l, const Playhead& p) const;

    AnimatorControllerRef _controller;
    std::vector<Param> _params;
    std::vector<Layer> _layers;
    std::vector<Target> _targets;
    bool _bound = false;
    // Per-target sums while blending one layer (kept to avoid allocating every frame).
    std::vector<Vector3> _sum;
    std::vector<Quaternion> _sumRotation;
    std::vector<float> _sumWeight;
    std::vector<float> _paramSum;
    std::vector<float> _paramWeight;
    float _speed = 1.0f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _fireEvents = true;
    bool _resetOnEnable = false;
    unsigned _generation = 0;  // bumped by anything that replaces what a layer plays
    AnimationSystem* _system = nullptr;
};

}  // namespace engine
