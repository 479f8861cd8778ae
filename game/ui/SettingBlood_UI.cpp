/*
 * Flips the saved blood switch on a tap and redraws the icon.
 */
#include "game/ui/SettingBlood_UI.h"

#include "game/models/GameSave.h"
#include "game/session/GameSession.h"

void SettingBlood_UI::Show() {
    if (Icon)
        Icon->SetSprite(GameSave::IsBloodOn() ? BloodOn : BloodOff);
}

void SettingBlood_UI::OnClick() {
    if (GameSave::IsBloodOn())
        GameSave::BloodOff();
    else
        GameSave::BloodOn();
    // The session holds its own flag, which must follow the save.
    GameSession::Current().IsBlood = GameSave::IsBloodOn();
    Show();
}
