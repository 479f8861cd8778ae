#pragma once
// The state of one tween, owned by the TweenManager and reached by users through Tween handles.
// Subclasses say what is animated: they read the start value when the tween begins (after its delay)
// and write the value for an eased fraction of the change.
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
class TweenManager;

enum class LoopType {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run back from the end value to the start value
};

namespace detail {

class TweenCore {
public:
    TweenCore(float duration, Object* target);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // One step of the frame: `dt` seconds of the tween's clock (scaled or not).
    void Advance(double dt);

    // Controls. Each bumps the version, so a step in progress stops after a callback that used one.
    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    void Restart(bool includeDelay);
    void Rewind();
    void Complete();
    void Kill(bool complete);

    bool killed() const { return _killed; }
    bool unscaled() const { return _unscaled; }
    bool Matches(const Object* o) const { return o && (_target.Get() == o || _owner.Get() == o); }

protected:
    // Reads the start value (and for a relative tween turns the change into an end value).
    virtual void Capture() {}
    // Writes the value at eased fraction `k` of the change (k may leave [0, 1] for Back and Elastic).
    virtual void Apply(float /*k*/) {}
    bool relative() const { return _relative; }

private:
    friend class engine::Tween;
    friend class engine::TweenManager;

    bool TargetGone() const { return _hasTarget && !_target; }
    void Begin();
    void MoveTo(double to, unsigned version);
    void ApplyAt(double at);
    double FullDuration() const;
    long LoopIndex(double at) const;
    // Loop ends passed between two positions in the direction of play.
    long StepsBetween(double from, double to) const;
    // Calls a callback; false when the callback used a control or killed the tween.
    bool Fire(const std::function<void()>& fn, unsigned version);

    int _id = 0;
    float _duration = 0;
    float _delay = 0;
    Ease _ease = Ease::OutQuad;
    int _loops = 1;  // -1: endless
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _autoKill = true;
    bool _relative = false;
    long _createdFrame = 0;
    Ref<Object> _target;
    Ref<Object> _owner;  // the game object of a component target
    bool _hasTarget = false;

    std::function<void()> _onStart, _onUpdate, _onStepComplete, _onComplete, _onRewind;

    bool _killed = false;
    bool _playing = true;
    bool _started = false;  // start values read
    bool _complete = false;
    bool _backwards = false;
    double _delayElapsed = 0;
    double _position = 0;  // seconds into the tween, loops included, delay excluded
    unsigned _version = 0;
};

}  // namespace detail
}  // namespace engine
