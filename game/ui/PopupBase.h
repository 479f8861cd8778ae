#pragma once
// Brings a dialog's body, and the optional dim overlay behind it, on and off screen with tweens. It
// knows nothing of the dialog's content; each dialog calls Show, Hide or Exit on its own PopupBase.
//
//   type      Show                                   Hide
//   Scale     body scale From -> To, overlay 0 ->    body scale -> From; then the overlay fades out
//             FadeValue, both over Time              over one more Time and the body goes at once
//   Position  the same with the body's local position
//   Static    overlay and body on at once            overlay and body off at once
//   Fade      body image and overlay 0 -> FadeValue  both fade to 0 over Time, each off at its end
//
// Tweens run on scaled game time. Each call first kills the tweens this popup started earlier, so a
// Show during a running Hide is not switched off by the Hide's completion.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/foundation/MonoBase.h"
#include "game/ui/PopupTweenType.h"
#include "game/ui/TweenStats.h"

class PopupBase : public MonoBase {
public:
    engine::Ref<engine::Transform> PanelMain;
    engine::Ref<engine::Transform> Fade;
    float FadeValue = 0.8f;
    PopupTweenType TweenType = PopupTweenType::Scale;
    float Time = 0.3f;
    TweenStats Stats{{0.5f, 0.5f, 0.5f}, {1, 1, 1}};
    engine::Ease CurveShow = engine::Ease::OutBack;
    engine::Ease CurveHide = engine::Ease::InBack;

    void Show();
    void Hide();
    void Exit();
    bool IsShow() const { return _isShow; }

private:
    void KillTweens();
    void FadeIn(engine::Transform* target, engine::Ease ease);
    void FadeOutAndDeactivate(engine::Transform* target, engine::Tween& slot);
    void HideBodyThenOverlay();

    bool _isShow = false;
    engine::Tween _bodyTween;
    engine::Tween _fadeTween;
};
