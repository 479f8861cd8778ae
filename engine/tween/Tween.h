#pragma once
// A handle to one running tween. Handles are cheap to copy and never dangle: once the tween is
// killed (by Kill, by completing with auto-kill on, or because its target was destroyed) every call
// on a handle does nothing and IsActive() is false. The set-up calls chain:
//
//     Tweens::Move(t, target, 1.0f).SetEase(Ease::Linear).SetDelay(0.3f).OnComplete([] { ... });
//
// A tween starts on the frame after the one that made it, waits its delay, then runs its loops; it is
// advanced once per frame after the routines (engine/loop GameLoop::RunFrame, phase 4), on scaled time
// unless SetUpdate(true) makes it independent of the time scale. The default ease is
// TweenManager::DefaultEase() (OutQuad unless changed).
#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : _core(core) {}

    Tween& SetEase(Ease ease);
    // Seconds of the tween's clock before it reads its start value and begins.
    Tween& SetDelay(float seconds);
    // `loops` runs of the tween (-1: endless). A tween of zero duration runs once.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // true: runs on unscaled time, so it keeps going while the time scale is 0.
    Tween& SetUpdate(bool independentOfTimeScale);
    // false: the tween stays alive at its end (for PlayBackwards, Restart) until killed.
    Tween& SetAutoKill(bool autoKill);
    // The end value is a change added to the start value read when the tween begins.
    Tween& SetRelative(bool relative = true);

    // When the delay is over and the start value has been read.
    Tween& OnStart(std::function<void()> fn);
    // After every step that changed the value.
    Tween& OnUpdate(std::function<void()> fn);
    // At the end of every loop, in either direction.
    Tween& OnStepComplete(std::function<void()> fn);
    // When the last loop ends playing forward (or Complete / Kill(true) is called).
    Tween& OnComplete(std::function<void()> fn);
    // When playing backwards reaches the start.
    Tween& OnRewind(std::function<void()> fn);

    void Play();
    void Pause();
    void PlayForward();
    void PlayBackwards();
    // Back to the start value and playing forward again (start values are not read again).
    void Restart(bool includeDelay = true);
    // Back to the start value, paused.
    void Rewind();
    // Jumps to the end value and calls OnComplete.
    void Complete();
    void Kill(bool complete = false);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    bool IsBackwards() const;
    float Duration() const;
    // Seconds played, loops included, delay excluded.
    float Elapsed() const;
    int CompletedLoops() const;
    explicit operator bool() const { return IsActive(); }

private:
    detail::TweenCore* Live() const;
    std::weak_ptr<detail::TweenCore> _core;
};

}  // namespace engine
