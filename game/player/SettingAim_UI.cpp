/*
 * Marks the stored aim side, and on a click moves the mark, stores the side and announces the
 * change.
 */
#include "game/player/SettingAim_UI.h"

#include "game/models/GameSave.h"
#include "game/player/OutsideCalls.h"

void SettingAim_UI::Show() {
    Choose(GameSave::IsAimLeft() ? LeftAim.Get() : RightAim.Get());
}

void SettingAim_UI::OnClickLeft() {
    Choose(LeftAim);
    // Stored before ChangeAim is invoked, so a listener that reads the save finds the new side.
    GameSave::AimLeft();
    OutsideCalls::ChangeAim.Invoke();
}

void SettingAim_UI::OnClickRight() {
    Choose(RightAim);
    GameSave::AimRight();
    OutsideCalls::ChangeAim.Invoke();
}

void SettingAim_UI::Choose(engine::Image* chosen) {
    if (LeftAim)
        LeftAim->SetSprite(AimNotChooseSprite);
    if (RightAim)
        RightAim->SetSprite(AimNotChooseSprite);
    if (chosen != nullptr)
        chosen->SetSprite(AimChooseSprite);
}
