#pragma once
// A show-and-hide tween for a toggle: Play(false) grows (or slides) the object in from Stats.From to
// Stats.To; Play(true) plays that same tween back to where it came from.
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/foundation/MonoBase.h"
#include "game/ui/TweenStats.h"

enum class AnimationTweenType : int { Scale = 0, Position = 1 };

class Animation_UI : public MonoBase {
public:
    AnimationTweenType TweenType = AnimationTweenType::Scale;
    float Time = 0.25f;
    TweenStats Stats{{0, 0, 0}, {1, 1, 1}};
    engine::Ease CurveShow = engine::Ease::OutBack;
    engine::Ease CurveHide = engine::Ease::InBack;

    void Play(bool reverse);
    bool IsPlayed() const { return _tweener.IsActive() && !_tweener.IsBackwards(); }

private:
    engine::Tween _tweener;
};
