#include "game/ui/PopupSetting.h"

#include "engine/tween/Tweens.h"
#include "game/sound/SoundUtils.h"

void PopupSetting::Show() {
    if (Sound)
        Sound->Show();
    if (Vibration)
        Vibration->Show();
    SoundUtils::PopupShow();
    if (_isShow) {
        Hide();
        return;
    }
    Turn(180);
    Grow(OpenSize, true);
    _isShow = true;
}

// Marks the panel closed too, so the next press opens it whoever closed it.
void PopupSetting::Hide() {
    _isShow = false;
    Turn(0);
    if (Setting)
        Setting->SetActive(false);
    Grow(ClosedSize, false);
}

void PopupSetting::Turn(float degrees) {
    _gearTween.Kill();
    if (SettingImg)
        _gearTween = engine::Tweens::LocalRotate(SettingImg.Get(), {0, 0, degrees}, TweenTime);
}

void PopupSetting::Grow(engine::Vector2 size, bool showSwitches) {
    // A fold replaces an unfinished opening, whose completion would show the switches again.
    _sizeTween.Kill();
    engine::RectTransform* content = Content.Get();
    if (!content)
        return;
    _sizeTween = engine::Tweens::Size([content] { return content->sizeDelta(); },
                                      [content](engine::Vector2 v) { content->SetSizeDelta(v); }, size,
                                      TweenTime, content);
    if (showSwitches)
        _sizeTween.OnComplete([setting = Setting] {
            if (setting)
                setting->SetActive(true);
        });
}
