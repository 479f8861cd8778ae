/*
 * Flips the stored vibration switch on a tap.
 */
#include "game/ui/SettingVibration_UI.h"

#include "game/sound/SoundManager.h"

void SettingVibration_UI::Show() {
    if (Icon)
        Icon->SetSprite(SoundManager::IsVibrationOn() ? VibrationOn : VibrationOff);
}

void SettingVibration_UI::OnClick() {
    if (SoundManager::IsVibrationOn())
        SoundManager::VibrationOff();
    else
        SoundManager::VibrationOn();
    // Drawn after the store changes, since Show reads it back.
    Show();
}
