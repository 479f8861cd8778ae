#pragma once
// The menu's drop-down settings: the gear turns half round and the panel grows down to show the
// sound and vibration switches; pressed again, it folds up. The switches hide the moment folding
// starts, and a fold started before the panel finished opening keeps them hidden.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/SettingSound_UI.h"
#include "game/ui/SettingVibration_UI.h"

class PopupSetting : public SingletonGame<PopupSetting> {
public:
    static constexpr float TweenTime = 0.2f;
    static constexpr engine::Vector2 OpenSize{84.02f, 253.71f};
    static constexpr engine::Vector2 ClosedSize{84.02f, 80.0f};

    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::GameObject> Setting;
    engine::Ref<engine::Transform> SettingImg;
    engine::Ref<SettingSound_UI> Sound;
    engine::Ref<SettingVibration_UI> Vibration;

    // Opens the panel, or closes it when open.
    void Show();
    void Hide();
    bool IsShow() const { return _isShow; }

private:
    void Turn(float degrees);
    void Grow(engine::Vector2 size, bool showSwitches);

    bool _isShow = false;
    engine::Tween _gearTween;
    engine::Tween _sizeTween;
};
