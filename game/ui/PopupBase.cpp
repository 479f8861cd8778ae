/*
 * Runs a popup's two parts, body and overlay, each through its own tween slot, so that a new call
 * can kill what the last one left running. Show and Hide choose their steps by TweenType; Exit
 * ignores it and switches both parts off at once. Objects are activated before their show tween
 * and deactivated only when their hide tween completes. Either part may be unset, and the other
 * still plays.
 */
#include "game/ui/PopupBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace {

using engine::Graphic;
using engine::Transform;

Graphic* GraphicOf(Transform* t) {
    return t ? t->gameObject()->GetComponent<Graphic>() : nullptr;
}

void SetObjectActive(Transform* t, bool active) {
    if (t)
        t->gameObject()->SetActive(active);
}

// An opacity tween of the image on `t`; an object without one waits out the time instead, so the
// completion still comes when the scene forgot the image.
engine::Tween FadeTo(Transform* t, float to, float duration) {
    // No start value is given, so a fade begins at the image's present alpha: a Hide that
    // interrupts a Show goes down from wherever that had got to.
    if (Graphic* g = GraphicOf(t)) {
        return engine::Tweens::Fade([g] { return g->color().a; }, [g](float a) { g->SetAlpha(a); }, to,
                                    duration, g);
    }
    return engine::Tweens::Delay(
        duration, [] {}, t);
}

}  // namespace

void PopupBase::KillTweens() {
    _bodyTween.Kill();
    _fadeTween.Kill();
}

// The alpha is zeroed first because the last Hide may have been killed midway, leaving the image
// partly visible.
void PopupBase::FadeIn(Transform* target, engine::Ease ease) {
    SetObjectActive(target, true);
    if (Graphic* g = GraphicOf(target))
        g->SetAlpha(0.0f);
    _fadeTween = FadeTo(target, FadeValue, Time).SetEase(ease);
}

// The tween goes into the caller's slot, body or overlay, so that KillTweens can reach it and its
// completion.
void PopupBase::FadeOutAndDeactivate(Transform* target, engine::Tween& slot) {
    // The completion holds a Ref and not the raw pointer, as the object may be gone when the fade
    // ends.
    engine::Ref<Transform> ref = target;
    slot = FadeTo(target, 0.0f, Time).SetEase(CurveHide).OnComplete([ref] {
        SetObjectActive(ref.Get(), false);
    });
}

void PopupBase::Show() {
    KillTweens();
    Transform* body = PanelMain.Get();
    switch (TweenType) {
        case PopupTweenType::Scale:
        case PopupTweenType::Position: {
            if (body) {
                if (TweenType == PopupTweenType::Scale) {
                    // The start scale is set before the body is activated, so it does not appear
                    // at the size it had before.
                    body->SetLocalScale(Stats.From);
                    body->gameObject()->SetActive(true);
                    _bodyTween = engine::Tweens::Scale(body, Stats.To, Time).SetEase(CurveShow);
                } else {
                    body->SetLocalPosition(Stats.From);
                    body->gameObject()->SetActive(true);
                    _bodyTween = engine::Tweens::LocalMove(body, Stats.To, Time).SetEase(CurveShow);
                }
            }
            // The overlay runs beside the body tween but on CurveHide; in the Fade type both use
            // CurveShow.
            if (Fade)
                FadeIn(Fade.Get(), CurveHide);
            break;
        }
        case PopupTweenType::Static:
            SetObjectActive(Fade.Get(), true);
            SetObjectActive(body, true);
            break;
        case PopupTweenType::Fade:
            if (body) {
                body->gameObject()->SetActive(true);
                if (Graphic* g = GraphicOf(body))
                    g->SetAlpha(0.0f);
                _bodyTween = FadeTo(body, FadeValue, Time).SetEase(CurveShow);
            }
            if (Fade)
                FadeIn(Fade.Get(), CurveShow);
            break;
    }
    // True from the start of the show tween, not its end.
    _isShow = true;
}

// The second stage of a Scale or Position hide, with the overlay still at full strength when it
// begins. With Time at 0.3 the body moves for 0.3 s and the overlay fades for another 0.3 s, so
// the screen is clear after 0.6 s.
void PopupBase::HideBodyThenOverlay() {
    if (Fade)
        FadeOutAndDeactivate(Fade.Get(), _fadeTween);
    SetObjectActive(PanelMain.Get(), false);
}

void PopupBase::Hide() {
    // IsShow turns false here, while the parts may stay visible until their tweens end.
    _isShow = false;
    KillTweens();
    Transform* body = PanelMain.Get();
    switch (TweenType) {
        case PopupTweenType::Scale:
        case PopupTweenType::Position:
            // With no body there is no tween whose completion could start the overlay's fade, so
            // the second stage runs directly.
            if (!body) {
                HideBodyThenOverlay();
                break;
            }
            _bodyTween = TweenType == PopupTweenType::Scale
                             ? engine::Tweens::Scale(body, Stats.From, Time)
                             : engine::Tweens::LocalMove(body, Stats.From, Time);
            _bodyTween.SetEase(CurveHide).OnComplete([self = engine::Ref<PopupBase>(this)] {
                if (self)
                    self->HideBodyThenOverlay();
            });
            break;
        case PopupTweenType::Static:
            SetObjectActive(Fade.Get(), false);
            SetObjectActive(body, false);
            break;
        case PopupTweenType::Fade:
            if (body)
                FadeOutAndDeactivate(body, _bodyTween);
            if (Fade)
                FadeOutAndDeactivate(Fade.Get(), _fadeTween);
            break;
    }
}

void PopupBase::Exit() {
    _isShow = false;
    KillTweens();
    SetObjectActive(Fade.Get(), false);
    SetObjectActive(PanelMain.Get(), false);
}
