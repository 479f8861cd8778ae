/*
 * Plays an object in with one tween and keeps that tween alive, so hiding runs it backwards
 * instead of building another.
 */
#include "game/ui/Animation_UI.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

void Animation_UI::Play(bool reverse) {
    if (reverse) {
        if (_tweener.IsActive()) {
            _tweener.SetEase(CurveHide);
            _tweener.PlayBackwards();
        }
        return;
    }
    // With auto-kill off, an earlier tween would otherwise live on and move the same transform.
    _tweener.Kill();
    engine::Transform* t = transform();
    if (TweenType == AnimationTweenType::Scale) {
        t->SetLocalScale(Stats.From);
        gameObject()->SetActive(true);
        _tweener = engine::Tweens::Scale(t, Stats.To, Time);
    } else {
        t->SetLocalPosition(Stats.From);
        gameObject()->SetActive(true);
        _tweener = engine::Tweens::LocalMove(t, Stats.To, Time);
    }
    // Kept at its end so the toggle can play it back.
    _tweener.SetEase(CurveShow).SetAutoKill(false);
}
