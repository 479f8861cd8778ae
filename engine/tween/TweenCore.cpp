/*
 * Runs one tween as a small state machine over _position. Advance spends frame time on the delay,
 * reads the start value once, then lets MoveTo shift the position, write the value and fire
 * callbacks. The value is derived afresh from the position, so loops, yoyo and backward play share
 * one path. Controls edit the same state from outside or from inside a callback, and _version
 * tells a running step that this happened. _killed is final: no control clears it.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine::detail {

namespace {
// Clocks are sums of float frame times; a tween whose end is within this of the clock counts as ended,
// so that a 1 s tween ends on the 60th frame of 1/60 s whatever the rounding.
constexpr double kEps = 1e-6;
}  // namespace

TweenCore::TweenCore(float duration, Object* target)
    : _duration(duration > 0.0f ? duration : 0.0f), _createdFrame(Time::frameCount()) {
    if (!target)
        return;
    // Tells a tween made without a target from one whose target has since been destroyed;
    // TargetGone needs both facts.
    _hasTarget = true;
    _target = Ref<Object>(target);
    if (auto* c = dynamic_cast<Component*>(target))
        _owner = Ref<Object>(c->gameObject());
}

double TweenCore::FullDuration() const {
    if (_loops < 0)
        return std::numeric_limits<double>::infinity();
    return static_cast<double>(_duration) * _loops;
}

long TweenCore::LoopIndex(double at) const {
    if (_duration <= 0.0f)
        return 0;
    long i = static_cast<long>(std::floor((at + kEps) / _duration));
    // Keeps the very end inside the last loop: two 1 s loops at position 2.0 give index 1, not 2,
    // so the end value is shown.
    if (_loops >= 0 && i > _loops - 1)
        i = _loops - 1;
    return i < 0 ? 0 : i;
}

// Needs a duration above 0. Forward play counts with floor and backward with ceil, so a boundary
// already reached is not counted again on leaving it. With 1 s loops, 0.5 to 2.25 passes 2 ends,
// and 1.5 back to 0 also passes 2.
long TweenCore::StepsBetween(double from, double to) const {
    const double d = _duration;
    if (to >= from) {
        double a = std::floor((from + kEps) / d), b = std::floor((to + kEps) / d);
        if (_loops >= 0) {
            a = std::min(a, static_cast<double>(_loops));
            b = std::min(b, static_cast<double>(_loops));
        }
        return static_cast<long>(b - a);
    }
    return static_cast<long>(std::ceil((from - kEps) / d) - std::ceil((to - kEps) / d));
}

void TweenCore::ApplyAt(double at) {
    if (!_started || TargetGone())
        return;
    float t = 1.0f;
    long loop = 0;
    if (_duration > 0.0f) {
        loop = LoopIndex(at);
        double local = (at - static_cast<double>(loop) * _duration) / _duration;
        t = static_cast<float>(local < 0.0 ? 0.0 : (local > 1.0 ? 1.0 : local));
    }
    // Mirrors time before easing, so the way back retraces the same curve: with 1 s loops,
    // position 1.25 shows the value of 0.75.
    if (_loopType == LoopType::Yoyo && loop % 2 == 1)
        t = 1.0f - t;
    Apply(Eases::Evaluate(_ease, t));
}

bool TweenCore::Fire(const std::function<void()>& fn, unsigned version) {
    if (fn)
        fn();
    return !_killed && _version == version;
}

// Must run once per tween, because Capture adds a relative change into the end value in place.
// Restart and Rewind therefore leave _started set.
void TweenCore::Begin() {
    _started = true;
    Capture();
}

void TweenCore::Advance(double dt) {
    if (_killed || !_playing)
        return;
    // A tween starts on the frame after the one that made it, like a routine's wait.
    if (_createdFrame == Time::frameCount())
        return;
    if (TargetGone()) {
        _killed = true;  // the target was destroyed: end without callbacks
        return;
    }
    const unsigned v = _version;
    if (!_backwards && _delayElapsed < _delay) {
        _delayElapsed += dt;
        if (_delayElapsed < _delay - kEps)
            return;
        // Time left over from the delay goes into the first step: delay 0.3 with 0.31 elapsed
        // moves the tween by about 0.01.
        dt = std::max(0.0, _delayElapsed - _delay);
        _delayElapsed = _delay;
    }
    if (!_started) {
        Begin();
        if (!Fire(_onStart, v))
            return;
    }
    MoveTo(_backwards ? _position - dt : _position + dt, v);
}

void TweenCore::MoveTo(double to, unsigned version) {
    const bool forward = !_backwards;
    bool ends;
    if (forward) {
        const double full = FullDuration();
        ends = to >= full - kEps;
        if (ends)
            to = full;
    } else {
        ends = to <= kEps;
        if (ends)
            to = 0;
    }
    // Counted before _position is overwritten. A long frame may pass several loop ends: the value
    // is written once, but OnStepComplete fires for each.
    const long steps = _duration <= 0.0f ? (ends ? 1 : 0) : StepsBetween(_position, to);
    _position = to;
    ApplyAt(_position);
    if (!Fire(_onUpdate, version))
        return;
    for (long i = 0; i < steps; ++i)
        if (!Fire(_onStepComplete, version))
            return;
    if (!ends)
        return;
    // Cleared before the last callbacks, so one that restarts the tween is not undone here; the
    // version check then also skips the auto-kill.
    _playing = false;
    if (!forward) {
        Fire(_onRewind, version);
        return;
    }
    _complete = true;
    if (!Fire(_onComplete, version))
        return;
    if (_autoKill)
        _killed = true;
}

void TweenCore::Play() {
    ++_version;
    if (_backwards ? (_started && _position <= 0.0) : _complete)
        return;
    _playing = true;
}

void TweenCore::Pause() {
    ++_version;
    _playing = false;
}

void TweenCore::PlayForward() {
    ++_version;
    _backwards = false;
    if (!_complete)
        _playing = true;
}

void TweenCore::PlayBackwards() {
    ++_version;
    _backwards = true;
    _playing = _position > 0.0;
    if (_playing)
        _complete = false;
}

void TweenCore::Restart(bool includeDelay) {
    ++_version;
    _position = 0;
    _complete = false;
    _backwards = false;
    _playing = true;
    _delayElapsed = includeDelay ? 0.0 : _delay;
    ApplyAt(0);
}

void TweenCore::Rewind() {
    ++_version;
    _position = 0;
    _complete = false;
    _backwards = false;
    _playing = false;
    _delayElapsed = 0;
    ApplyAt(0);
}

void TweenCore::Complete() {
    if (_killed || _complete)
        return;
    if (TargetGone()) {
        _killed = true;
        return;
    }
    const unsigned v = ++_version;
    // A tween completed during its delay still needs its start value for a relative end or an
    // overshooting ease. OnStart is not called on this path.
    if (!_started)
        Begin();
    _delayElapsed = _delay;
    _backwards = false;
    if (_loops >= 0) {
        // The end of the last loop is not always the end value: with two yoyo loops it is the
        // start value.
        _position = FullDuration();
        ApplyAt(_position);
    } else {
        // An endless tween completes at the end value of its forward leg.
        _position = _duration;
        Apply(Eases::Evaluate(_ease, 1.0f));
    }
    _playing = false;
    _complete = true;
    if (!Fire(_onComplete, v))
        return;
    if (_autoKill)
        _killed = true;
}

void TweenCore::Kill(bool complete) {
    if (_killed)
        return;
    if (complete)
        Complete();
    // Also covers auto-kill being off and an OnComplete that restarted the tween.
    _killed = true;
    ++_version;
}

}  // namespace engine::detail
