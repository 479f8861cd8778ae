/*
 * Plays the layered state machines of a controller and writes the blended result to transforms and
 * float parameters. Build turns the controller's names into indices, Reset sets the defaults, and
 * the first pose after a Build resolves curve paths through Rebind. Update then goes layer by
 * layer: it moves the playheads, sends the events they pass, and finishes or starts a fade; after
 * the last layer it blends parameter curves, then transforms. Event receivers may call back into
 * the animator, so whatever replaces a playhead raises _generation, which tells a running Advance
 * to let go of its layer.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

using Type = AnimatorControllerParameterType;

// A negative clip length counts as zero. Callers treat zero as a clip without duration: its
// normalized time is 0 and its exit time is reached at once.
float Length(const AnimatorState& s) {
    return std::max(0.0f, s.motion.length);
}

// Linear between keys, held outside them.
Vector3 Sample(const TransformCurve& c, float t) {
    // The curve must have a key, or front and back are undefined; Rebind leaves out curves without
    // keys.
    const auto& k = c.keys;
    if (t <= k.front().time)
        return k.front().value;
    if (t >= k.back().time)
        return k.back().value;
    // Finds the first key later than t. The two returns above ensure that it is neither the first
    // key nor the end, so the key before it exists. With keys at 0, 1 and 3 and t = 2, b is the
    // key at 3, a the one at 1, and the factor is (2 - 1) / 2 = 0.5.
    auto it =
        std::upper_bound(k.begin(), k.end(), t, [](float x, const Keyframe3& key) { return x < key.time; });
    const Keyframe3& b = *it;
    const Keyframe3& a = *(it - 1);
    float span = b.time - a.time;
    return Vector3::LerpUnclamped(a.value, b.value, span > 0 ? (t - a.time) / span : 0.0f);
}

// Same lookup as for transform curves, again with at least one key required; Build binds no
// parameter curve without keys.
float Sample(const ParameterCurve& c, float t) {
    const auto& k = c.keys;
    if (t <= k.front().time)
        return k.front().value;
    if (t >= k.back().time)
        return k.back().value;
    auto it = std::upper_bound(k.begin(), k.end(), t,
                               [](float x, const FloatKeyframe& key) { return x < key.time; });
    const FloatKeyframe& b = *it;
    const FloatKeyframe& a = *(it - 1);
    float span = b.time - a.time;
    return Mathf::LerpUnclamped(a.value, b.value, span > 0 ? (t - a.time) / span : 0.0f);
}

}  // namespace

int Animator::StringToHash(std::string_view name) {
    // This is 32-bit FNV-1a. Unsigned arithmetic makes the product wrap instead of overflow, and
    // reading unsigned chars keeps bytes above 127 from being sign-extended into the upper bits.
    uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    // Large hashes come out as negative ints, so a negative id is a valid one and cannot stand for
    // "none".
    return static_cast<int>(h);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    return Animator::StringToHash(name) == shortNameHash;
}

Animator::Animator(AnimatorControllerRef controller) : _controller(std::move(controller)) {
    Build();
}

Animator::~Animator() {
    // The system holds raw pointers and would walk a dangling one. _system is already null if
    // OnDisable ran or the system was destroyed first.
    if (_system)
        _system->Remove(this);
}

void Animator::OnEnable() {
    if (!_system)
        gameObject()->scene()->Service<AnimationSystem>().Add(this);
    // Like a fresh object, a re-enabled animator starts again from its controller's defaults.
    if (_resetOnEnable)
        Reset();
    _resetOnEnable = false;
}

void Animator::OnDisable() {
    if (_system)
        _system->Remove(this);
    // Makes the next OnEnable call Reset, so parameters set or states played while the animator is
    // disabled are lost when it is enabled again.
    _resetOnEnable = true;
}

void Animator::SetController(AnimatorControllerRef controller) {
    _controller = std::move(controller);
    Build();
}

void Animator::Build() {
    // An Advance further up the call stack may hold references into the layers cleared below; the
    // new generation makes it return before it touches them again.
    ++_generation;
    _params.clear();
    _layers.clear();
    _targets.clear();
    _bound = false;
    if (!_controller)
        return;
    const AnimatorController& c = *_controller;
    // _params keeps the order of the controller's parameters, one entry for each, because Reset
    // reads the defaults by the same index.
    for (const auto& p : c.parameters) {
        Param q;
        q.hash = StringToHash(p.name);
        q.type = p.type;
        _params.push_back(q);
    }
    auto paramIndex = [&](const std::string& name) {
        int h = StringToHash(name);
        for (size_t i = 0; i < _params.size(); ++i)
            if (_params[i].hash == h)
                return static_cast<int>(i);
        return -1;
    };
    for (size_t li = 0; li < c.layers.size(); ++li) {
        const AnimatorControllerLayer& def = c.layers[li];
        Layer l;
        l.name = def.name;
        for (const AnimatorState& s : def.states) {
            State st;
            st.hash = StringToHash(s.name);
            // States and curve bindings point into the controller instead of copying from it, so
            // its vectors must not change while an animator uses it.
            st.def = &s;
            // An unknown speed parameter gives -1 just like an empty name, and the state then
            // plays at its plain speed.
            st.speedParam = s.speedParameter.empty() ? -1 : paramIndex(s.speedParameter);
            for (const ParameterCurve& pc : s.motion.parameterCurves) {
                int pi = paramIndex(pc.parameter);
                // Curves for a missing parameter, for one that is not a float, or without keys are
                // dropped silently; Sample depends on the last check.
                if (pi >= 0 && _params[static_cast<size_t>(pi)].type == Type::Float && !pc.keys.empty())
                    st.paramBindings.push_back({pi, &pc});
            }
            l.states.push_back(st);
        }
        // Leaving out empty layers guarantees that a playhead has a state to point at. Layer
        // indices count the layers that remain: if the second of three is empty, the third gets
        // index 1.
        if (l.states.empty()) {
            Log::Warn("animator controller '{}': layer '{}' has no states", c.name, def.name);
            continue;
        }
        // An unknown default state falls back to the first one.
        int d = def.defaultState.empty() ? 0 : StateIndex(l, StringToHash(def.defaultState));
        l.defaultState = d < 0 ? 0 : d;
        for (const AnimatorStateTransition& t : def.transitions) {
            Transition tr;
            tr.from = t.from.empty() ? -1 : StateIndex(l, StringToHash(t.from));
            tr.to = StateIndex(l, StringToHash(t.to));
            // A transition needs a known target, a source that is known or empty (from any state),
            // and an exit time or a condition; with neither of these it would fire at the first
            // chance. Unknown condition parameters rule it out too, since ConditionsHold indexes
            // _params without checking.
            bool ok =
                tr.to >= 0 && (t.from.empty() || tr.from >= 0) && (t.hasExitTime || !t.conditions.empty());
            for (const AnimatorCondition& cond : t.conditions) {
                Condition k{paramIndex(cond.parameter), cond.mode, cond.threshold};
                ok = ok && k.param >= 0;
                tr.conditions.push_back(k);
            }
            if (!ok) {
                Log::Warn("animator controller '{}': transition '{}' -> '{}' on layer '{}' cannot be taken",
                          c.name, t.from, t.to, def.name);
                continue;
            }
            tr.hasExitTime = t.hasExitTime;
            tr.exitTime = t.exitTime;
            tr.duration = t.duration;
            tr.offset = t.offset;
            tr.canTransitionToSelf = t.canTransitionToSelf;
            l.transitions.push_back(std::move(tr));
        }
        _layers.push_back(std::move(l));
    }
    Reset();
}

void Animator::Reset() {
    // Bindings and the rest pose survive a Reset: the rest values stay those read by the last
    // Rebind, not the ones the transforms have now.
    ++_generation;
    if (!_controller)
        return;
    for (size_t i = 0; i < _params.size(); ++i) {
        const AnimatorControllerParameter& def = _controller->parameters[i];
        _params[i].f = def.defaultFloat;
        _params[i].i = def.defaultInt;
        _params[i].b = def.defaultBool;
        _params[i].rate = 0.0f;
    }
    size_t li = 0;
    // Skips the same empty layers as Build, so that li stays in step with _layers.
    for (const AnimatorControllerLayer& def : _controller->layers) {
        if (def.states.empty())
            continue;
        Layer& l = _layers[li];
        l.weight = li == 0 ? 1.0f : def.defaultWeight;
        // The playhead starts fresh, so an event at time 0 is sent by the first step.
        l.current = Playhead{l.defaultState, 0.0, true};
        l.fading = false;
        ++li;
    }
}

void Animator::Rebind() {
    _targets.clear();
    // Set before the early return, so an animator without an object does not come back here for
    // each pose.
    _bound = true;
    if (!gameObject())
        return;
    for (Layer& l : _layers)
        for (State& s : l.states) {
            s.bindings.clear();
            for (const TransformCurve& c : s.def->motion.curves) {
                if (c.keys.empty())
                    continue;
                // A path that leads nowhere is skipped without a warning. A child added later
                // under that path is driven only after another Rebind.
                Transform* t = c.path.empty() ? transform() : transform()->Find(c.path);
                if (!t)
                    continue;
                int index = -1;
                // Curves for the same property of the same transform share one target, whichever
                // state or layer they come from; this is what lets them blend with each other.
                for (size_t i = 0; i < _targets.size(); ++i)
                    if (_targets[i].transform == t && _targets[i].property == c.property)
                        index = static_cast<int>(i);
                if (index < 0) {
                    Target target;
                    target.transform = t;
                    target.property = c.property;
                    // The values found now become the rest pose that ApplyPose starts from.
                    // Rotation targets use restRotation instead; their rest value does not reach
                    // the transform.
                    target.rest =
                        c.property == CurveProperty::LocalScale ? t->localScale() : t->localPosition();
                    target.restRotation = t->localRotation();
                    index = static_cast<int>(_targets.size());
                    _targets.push_back(target);
                }
                s.bindings.push_back({index, &c});
            }
        }
    // Scratch slots, one for each parameter and each target, sized here so that posing need not
    // allocate.
    _paramSum.assign(_params.size(), 0.0f);
    _paramWeight.assign(_params.size(), 0.0f);
    _sum.assign(_targets.size(), Vector3{});
    _sumRotation.assign(_targets.size(), Quaternion::identity());
    _sumWeight.assign(_targets.size(), 0.0f);
}

// -- parameters ------------------------------------------------------------------------------------

const Animator::Param* Animator::Find(int hash) const {
    for (const Param& p : _params)
        if (p.hash == hash)
            return &p;
    return nullptr;
}

Animator::Param* Animator::Find(int hash) {
    for (Param& p : _params)
        if (p.hash == hash)
            return &p;
    return nullptr;
}

void Animator::SetFloat(int id, float value) {
    // An unknown id or a parameter of another type is ignored, here as in the other setters; the
    // getters return 0 or false for them.
    if (Param* p = Find(id); p && p->type == Type::Float) {
        p->f = value;
        // Drops the velocity left by damped calls, so the next one starts from standstill.
        p->rate = 0.0f;
    }
}

void Animator::SetFloat(int id, float value, float dampTime, float deltaTime) {
    Param* p = Find(id);
    if (!p || p->type != Type::Float)
        return;
    if (dampTime <= 0.0f) {
        SetFloat(id, value);
        return;
    }
    // The velocity is kept in the parameter between calls, so a damped change has to be repeated,
    // usually once per frame, until the value arrives.
    p->f = Mathf::SmoothDamp(p->f, value, p->rate, dampTime, deltaTime);
}

float Animator::GetFloat(int id) const {
    const Param* p = Find(id);
    return p && p->type == Type::Float ? p->f : 0.0f;
}

void Animator::SetBool(int id, bool value) {
    if (Param* p = Find(id); p && p->type == Type::Bool)
        p->b = value;
}

bool Animator::GetBool(int id) const {
    const Param* p = Find(id);
    return p && (p->type == Type::Bool || p->type == Type::Trigger) && p->b;
}

void Animator::SetInteger(int id, int value) {
    if (Param* p = Find(id); p && p->type == Type::Int)
        p->i = value;
}

int Animator::GetInteger(int id) const {
    const Param* p = Find(id);
    return p && p->type == Type::Int ? p->i : 0;
}

void Animator::SetTrigger(int id) {
    // The trigger stays set until a transition that tests it is taken, or until ResetTrigger or
    // Reset clears it.
    if (Param* p = Find(id); p && p->type == Type::Trigger)
        p->b = true;
}

void Animator::ResetTrigger(int id) {
    if (Param* p = Find(id); p && p->type == Type::Trigger)
        p->b = false;
}

// -- layers and states -----------------------------------------------------------------------------

int Animator::GetLayerIndex(std::string_view name) const {
    for (size_t i = 0; i < _layers.size(); ++i)
        if (_layers[i].name == name)
            return static_cast<int>(i);
    return -1;
}

std::string Animator::GetLayerName(int layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].name : std::string{};
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < layerCount() ? _layers[static_cast<size_t>(layer)].weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Layer 0 is refused: it is the base the others blend over and counts as full weight in
    // blending.
    if (layer > 0 && layer < layerCount())
        _layers[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

int Animator::StateIndex(const Layer& l, int stateHash) const {
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].hash == stateHash)
            return static_cast<int>(i);
    return -1;
}

int Animator::LayerOf(int stateHash, int layer) const {
    // A given layer is used only if it has the state; a negative one searches the layers in order,
    // and the first match wins.
    if (layer >= 0)
        return layer < layerCount() && StateIndex(_layers[static_cast<size_t>(layer)], stateHash) >= 0 ? layer
                                                                                                       : -1;
    for (size_t i = 0; i < _layers.size(); ++i)
        if (StateIndex(_layers[i], stateHash) >= 0)
            return static_cast<int>(i);
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return layer >= 0 && layer < layerCount() &&
           StateIndex(_layers[static_cast<size_t>(layer)], stateHash) >= 0;
}

float Animator::StateSpeed(const State& s) const {
    float speed = s.def->speed;
    // The parameter scales the state's own speed: speed 2 with a parameter of 0.5 plays at 1. A
    // negative product makes the state stand still, because Advance clamps the step at zero.
    if (s.speedParam >= 0)
        speed *= _params[static_cast<size_t>(s.speedParam)].f;
    return speed;
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int li = LayerOf(stateHash, layer);
    if (li < 0) {
        Log::Warn("animator on '{}': no state {} on layer {}",
                  gameObject() ? gameObject()->name() : std::string{}, stateHash, layer);
        return;
    }
    Layer& l = _layers[static_cast<size_t>(li)];
    int si = StateIndex(l, stateHash);
    ++_generation;
    // KeepTime leaves a state that is already playing where it is. If the state is being faded
    // into, the fade ends at once and the state keeps its time; otherwise, as when it is being
    // faded out, it starts from 0.
    if (normalizedTime == KeepTime) {
        if (l.fading && l.next.state == si) {
            l.current = l.next;
            l.fading = false;
            return;
        }
        if (!l.fading && l.current.state == si)
            return;
        normalizedTime = 0.0f;
    }
    l.fading = false;
    // Playheads count seconds, so the normalized start is scaled by the length: 0.25 of a 2 second
    // clip is 0.5.
    l.current = Playhead{
        si, static_cast<double>(normalizedTime) * Length(*l.states[static_cast<size_t>(si)].def), true};
}

void Animator::CrossFade(int stateHash, float duration, int layer, float normalizedOffset) {
    int li = LayerOf(stateHash, layer);
    if (li < 0) {
        Log::Warn("animator on '{}': no state {} on layer {}",
                  gameObject() ? gameObject()->name() : std::string{}, stateHash, layer);
        return;
    }
    Layer& l = _layers[static_cast<size_t>(li)];
    StartFade(l, StateIndex(l, stateHash), duration, normalizedOffset);
}

// Starts a fade of `duration` seconds, or switches at once if that is zero or less. A layer holds
// just two playheads, so interrupting a fade drops its old source and the pose can jump.
void Animator::StartFade(Layer& l, int state, float duration, float normalizedOffset) {
    ++_generation;
    Playhead p{state,
               static_cast<double>(normalizedOffset) * Length(*l.states[static_cast<size_t>(state)].def),
               true};
    if (duration <= 0.0f) {
        l.current = p;
        l.fading = false;
        return;
    }
    // Interrupting a fade: what was being faded into becomes what is faded from.
    if (l.fading)
        l.current = l.next;
    l.next = p;
    l.fading = true;
    l.fadeDuration = duration;
    l.fadeElapsed = 0.0f;
}

AnimatorStateInfo Animator::Info(const Layer& l, const Playhead& p) const {
    AnimatorStateInfo info;
    const State& s = l.states[static_cast<size_t>(p.state)];
    float len = Length(*s.def);
    info.shortNameHash = s.hash;
    info.length = len;
    info.loop = s.def->motion.loop;
    info.speed = StateSpeed(s);
    // Not wrapped: a 2 second clip at 5 seconds reports 2.5, the whole part being the passes done.
    // Clips that do not loop go beyond 1 as well.
    info.normalizedTime = len > 0 ? static_cast<float>(p.time / len) : 0.0f;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    return Info(l, l.current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount())
        return {};
    const Layer& l = _layers[static_cast<size_t>(layer)];
    return l.fading ? Info(l, l.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && layer < layerCount() && _layers[static_cast<size_t>(layer)].fading;
}

// -- the update ------------------------------------------------------------------------------------

// Moves a playhead on and sends the events it passes. False when an event's receiver destroyed
// this animator or replaced what it plays; the caller must then stop touching the layer.
bool Animator::Advance(Layer& l, Playhead& p, float dt) {
    const AnimationClip& clip = l.states[static_cast<size_t>(p.state)].def->motion;
    // Time keeps growing over loops and past the end; wrapping or clamping is left to whoever
    // samples it. A negative step counts as zero, so playheads do not run backwards.
    const double from = p.time, to = from + std::max(0.0f, dt);
    // A step covers the times after `from` up to and including `to`, so an event on the border of
    // two steps is sent once. The first step of a fresh playhead includes its start as well, or an
    // event exactly there would be lost.
    const bool includeFrom = p.fresh;
    p.time = to;
    p.fresh = false;
    // The playhead has moved even if events are switched off, so those passed meanwhile are not
    // sent later.
    if (!_fireEvents || clip.events.empty() || (to <= from && !includeFrom))
        return true;

    std::vector<const AnimationEvent*> due;
    const double len = std::max(0.0f, clip.length);
    auto passes = [&](double t) { return (t > from || (includeFrom && t >= from)) && t <= to; };
    if (!clip.loop || len <= 0.0) {
        // Events placed after the end are not sent. The sort is stable, so events at the same time
        // go out in the order of the clip's list.
        for (const AnimationEvent& e : clip.events)
            if (e.time <= len && passes(e.time))
                due.push_back(&e);
        std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    } else {
        // Once per pass over the clip; a very long step is capped at 256 passes.
        const long first = static_cast<long>(std::floor(from / len));
        const long last = std::min(first + 255, static_cast<long>(std::floor(to / len)));
        std::vector<const AnimationEvent*> ordered;
        for (const AnimationEvent& e : clip.events) ordered.push_back(&e);
        std::stable_sort(ordered.begin(), ordered.end(), [](auto* a, auto* b) { return a->time < b->time; });
        // Tests each event at its time in each pass touched. With length 2 and a step from 1.5 to
        // 4.5, k runs from 0 to 2; an event at 0.5 is tried at 0.5, 2.5 and 4.5 and sent for the
        // last two.
        for (long k = first; k <= last; ++k)
            for (const AnimationEvent* e : ordered)
                if (passes(static_cast<double>(k) * len + e->time))
                    due.push_back(e);
    }
    if (due.empty())
        return true;
    Ref<Animator> self(this);
    const unsigned generation = _generation;
    GameObject* g = gameObject();
    for (const AnimationEvent* e : due) {
        g->SendMessage(e->functionName, e->parameter);
        // The reference must be tested first, since _generation is gone with a destroyed animator.
        // Stopping here drops the remaining events, whose pointers may lead into a controller that
        // was just replaced.
        if (!self || _generation != generation)
            return false;
    }
    return true;
}

bool Animator::ConditionsHold(const Transition& t) const {
    for (const Condition& c : t.conditions) {
        const Param& p = _params[static_cast<size_t>(c.param)];
        // Ints are compared as floats, which is exact up to 16777216. If and IfNot read the flag
        // shared by bools and triggers instead.
        float v = p.type == Type::Int ? static_cast<float>(p.i) : p.f;
        bool ok = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                ok = p.b;
                break;
            case AnimatorConditionMode::IfNot:
                ok = !p.b;
                break;
            case AnimatorConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                ok = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
        }
        if (!ok)
            return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const Layer& l, const Transition& t, double before) const {
    const AnimatorState& s = *l.states[static_cast<size_t>(l.current.state)].def;
    double len = Length(s);
    // A clip without length has no passes to measure, so it may be left at once.
    if (len <= 0)
        return true;
    double now = l.current.time / len, was = before / len;
    // In a loop an exit time below 1 counts once per pass, in the update that crosses it. With
    // length 2 and exit time 0.75, a step from 3.4 to 3.6 goes from 1.7 to 1.8 passes; less 0.75
    // that is 0.95 to 1.05, so the floor changes. Conditions that become true later wait for the
    // next pass.
    if (s.motion.loop && t.exitTime < 1.0f)
        return now >= t.exitTime && std::floor(now - t.exitTime) != std::floor(was - t.exitTime);
    // Here the exit time stays reached once passed, so conditions may become true afterwards.
    return now >= t.exitTime;
}

void Animator::TakeTransition(Layer& l, double before) {
    for (int pass = 0; pass < 2; ++pass) {
        for (const Transition& t : l.transitions) {
            // The first round looks at transitions from any state, the second at those leaving the
            // current one. The first match in controller order wins.
            if (pass == 0 ? t.from != -1 : t.from != l.current.state)
                continue;
            // Without this a condition that stays true would keep restarting the state it leads
            // to.
            if (t.from == -1 && t.to == l.current.state && !t.canTransitionToSelf)
                continue;
            if (!ConditionsHold(t))
                continue;
            if (t.hasExitTime && !ExitTimeReached(l, t, before))
                continue;
            // Triggers are used up only by the transition taken; those of rejected ones stay set.
            // Parameters are shared between layers, so a lower layer can use up a trigger before a
            // higher one sees it.
            for (const Condition& c : t.conditions) {
                Param& p = _params[static_cast<size_t>(c.param)];
                if (p.type == Type::Trigger)
                    p.b = false;
            }
            StartFade(l, t.to, t.duration, t.offset);
            return;
        }
    }
}

// Blends the parameter curves of the playing states like the pose: by cross-fade within a layer,
// then by layer weight over the layers below.
void Animator::ApplyParameterCurves() {
    for (size_t li = 0; li < _layers.size(); ++li) {
        const Layer& l = _layers[li];
        const float layerWeight = li == 0 ? 1.0f : l.weight;
        if (layerWeight <= 0.0f)
            continue;
        // The share of the state being faded into: 0.1 of 0.4 seconds gives 0.25, leaving 0.75 for
        // the current one. Without a fade it is 0 and the current state counts fully.
        const float f =
            l.fading && l.fadeDuration > 0 ? Mathf::Clamp01(l.fadeElapsed / l.fadeDuration) : 0.0f;
        const Playhead* plays[2] = {&l.current, &l.next};
        const float weights[2] = {1.0f - f, f};
        bool any = false;
        for (int k = 0; k < (l.fading ? 2 : 1); ++k) {
            const State& s = l.states[static_cast<size_t>(plays[k]->state)];
            if (s.paramBindings.empty() || weights[k] <= 0.0f)
                continue;
            // The sums are cleared when the first state with parameter curves turns up, so layers
            // without any skip the work.
            if (!any) {
                std::fill(_paramSum.begin(), _paramSum.end(), 0.0f);
                std::fill(_paramWeight.begin(), _paramWeight.end(), 0.0f);
                any = true;
            }
            const float len = Length(*s.def);
            const double tt = plays[k]->time;
            // Looping clips wrap, so 5 seconds into a 2 second clip reads at 1; others hold their
            // end.
            const float at =
                static_cast<float>(s.def->motion.loop && len > 0 ? std::fmod(tt, static_cast<double>(len))
                                                                 : std::min(tt, static_cast<double>(len)));
            for (const ParamBinding& b : s.paramBindings) {
                _paramSum[static_cast<size_t>(b.param)] += Sample(*b.curve, at) * weights[k];
                _paramWeight[static_cast<size_t>(b.param)] += weights[k];
            }
        }
        if (!any)
            continue;
        for (size_t i = 0; i < _params.size(); ++i) {
            const float w = _paramWeight[i];
            if (w <= 0.0f)
                continue;
            // The share that no curve covers is filled with the parameter's present value. If only
            // the state fading in at 0.25 has a curve, reading 8 over a present 4, the layer gives
            // 8 * 0.25 + 4 * 0.75 = 5, and a layer weight of 0.5 makes that 4.5.
            const float layer = _paramSum[i] + _params[i].f * std::max(0.0f, 1.0f - w);
            _params[i].f = Mathf::Lerp(_params[i].f, layer, layerWeight);
        }
    }
}

void Animator::Update(float deltaTime) {
    if (_layers.empty())
        return;
    Ref<Animator> self(this);
    const float step = deltaTime * _speed;
    // The size is read again on each round because an event receiver may rebuild the layers.
    for (size_t li = 0; li < _layers.size(); ++li) {
        Layer& l = _layers[li];
        // Taken before Advance moves the playhead; ExitTimeReached needs both ends of the step.
        const double before = l.current.time;
        if (!Advance(l, l.current, step * StateSpeed(l.states[static_cast<size_t>(l.current.state)]))) {
            if (!self)
                return;
            // A receiver changed what is played, so this layer's fade and transitions wait for the
            // next update.
            continue;
        }
        if (l.fading) {
            if (!Advance(l, l.next, step * StateSpeed(l.states[static_cast<size_t>(l.next.state)]))) {
                if (!self)
                    return;
                continue;
            }
            // The fade follows the animator's speed but not the states' own, so it ends even if
            // both states stand still.
            l.fadeElapsed += std::max(0.0f, step);
            // The tolerance lets a sum of float steps that lands just below the duration finish
            // the fade without another update.
            if (l.fadeElapsed >= l.fadeDuration - 1e-5f) {
                l.current = l.next;
                l.fading = false;
            }
        }
        // No transition starts during a fade; Play and CrossFade can still interrupt one. A state
        // entered here is posed at its start and moves from the next update on.
        if (!l.fading)
            TakeTransition(l, before);
    }
    ApplyPose();
}

void Animator::ApplyPose() {
    if (!_bound)
        Rebind();
    // Runs before the check for targets, as a controller may have parameter curves and move no
    // transforms.
    ApplyParameterCurves();
    if (_targets.empty())
        return;
    // Starting from rest keeps layer blends from piling up over frames. It also puts targets that
    // no playing state drives back to rest, over changes made elsewhere.
    for (Target& t : _targets) {
        t.value = t.rest;
        t.rotation = t.restRotation;
    }
    for (size_t li = 0; li < _layers.size(); ++li) {
        const Layer& l = _layers[li];
        const float layerWeight = li == 0 ? 1.0f : l.weight;
        if (layerWeight <= 0.0f)
            continue;
        const float f =
            l.fading && l.fadeDuration > 0 ? Mathf::Clamp01(l.fadeElapsed / l.fadeDuration) : 0.0f;
        // Clearing the weights is enough: a weight of 0 marks the slot as unused, and the first
        // curve to reach it replaces the old sum.
        std::fill(_sumWeight.begin(), _sumWeight.end(), 0.0f);
        const Playhead* plays[2] = {&l.current, &l.next};
        const float weights[2] = {1.0f - f, f};
        for (int k = 0; k < (l.fading ? 2 : 1); ++k) {
            if (weights[k] <= 0.0f)
                continue;
            const State& s = l.states[static_cast<size_t>(plays[k]->state)];
            const float len = Length(*s.def);
            double tt = plays[k]->time;
            float at =
                static_cast<float>(s.def->motion.loop && len > 0 ? std::fmod(tt, static_cast<double>(len))
                                                                 : std::min(tt, static_cast<double>(len)));
            for (const Binding& b : s.bindings) {
                size_t i = static_cast<size_t>(b.target);
                Vector3 v = Sample(*b.curve, at);
                float& w = _sumWeight[i];
                if (_targets[i].property == CurveProperty::LocalEulerAngles) {
                    Quaternion q = Quaternion::Euler(v);
                    // Rotations cannot be summed like vectors, so each one is slerped in by its
                    // part of the weight so far. With 0.75 then 0.25, the second gets 0.25 / (0.75
                    // + 0.25) = 0.25.
                    _sumRotation[i] =
                        w == 0.0f ? q : Quaternion::Slerp(_sumRotation[i], q, weights[k] / (w + weights[k]));
                } else {
                    _sum[i] = (w == 0.0f ? Vector3{} : _sum[i]) + v * weights[k];
                }
                w += weights[k];
            }
        }
        // What a layer's states leave out (a curve only one of them has) keeps the value from below.
        for (size_t i = 0; i < _targets.size(); ++i) {
            float w = _sumWeight[i];
            if (w <= 0.0f)
                continue;
            Target& t = _targets[i];
            if (t.property == CurveProperty::LocalEulerAngles) {
                Quaternion layer = Quaternion::Slerp(t.rotation, _sumRotation[i], std::min(w, 1.0f));
                t.rotation = Quaternion::Slerp(t.rotation, layer, layerWeight);
            } else {
                // Below full weight the rest comes from the layers underneath, or from the rest
                // pose, before the layer's own weight is applied.
                Vector3 layer = _sum[i] + t.value * std::max(0.0f, 1.0f - w);
                t.value = Vector3::Lerp(t.value, layer, layerWeight);
            }
        }
    }
    // Unchanged values are not written, so a still pose makes no setter calls.
    for (Target& t : _targets) {
        switch (t.property) {
            case CurveProperty::LocalPosition:
                if (t.transform->localPosition() != t.value)
                    t.transform->SetLocalPosition(t.value);
                break;
            case CurveProperty::LocalEulerAngles:
                if (t.transform->localRotation() != t.rotation)
                    t.transform->SetLocalRotation(t.rotation);
                break;
            case CurveProperty::LocalScale:
                if (t.transform->localScale() != t.value)
                    t.transform->SetLocalScale(t.value);
                break;
        }
    }
}

}  // namespace engine
