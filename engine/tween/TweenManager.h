#pragma once
// Owns every live tween and advances them once per frame, after the routines (phase 4 of
// engine/loop GameLoop::RunFrame). It is a global service of the loop's fixed list
// (engine/loop/EngineServices.h), and its tweens outlive scene changes unless their target dies.
//
// Per frame: each tween made before this frame moves by the frame's scaled time (or unscaled time for
// SetUpdate(true)), in creation order. Tweens made or killed during the pass (callbacks may do both)
// never change the list being walked: new ones wait for the next frame, killed ones are dropped after
// the pass.
#include <memory>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;

class TweenManager final : public FrameHooks {
public:
    static TweenManager& Instance();

    // Takes ownership of a new tween and hands back its handle.
    Tween Add(std::shared_ptr<detail::TweenCore> core);

    // Kills the tweens whose target is `target` (or a component of that game object); with `complete`
    // they first jump to their end value and call OnComplete. Returns how many were killed.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    int ActiveCount() const;

    Ease DefaultEase() const { return _defaultEase; }
    // The ease of tweens made from now on that do not set their own.
    void SetDefaultEase(Ease ease) { _defaultEase = ease; }

    void OnAfterRoutines() override;
    void OnReset() override { KillAll(); }

private:
    TweenManager() = default;
    void Compact();

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    Ease _defaultEase = Ease::OutQuad;
    int _passDepth = 0;
    int _nextId = 0;
};

}  // namespace engine
