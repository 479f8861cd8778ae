/*
 * Keeps the hostage count on screen and turns its end into a lost level. Show takes the count from
 * the level's car list; each HostageLost event then lowers it, and at zero the session's LevelLost
 * is raised.
 */
#include "game/ui/GiantMode.h"

#include <string>

#include "game/actors/LevelGiant.h"
#include "game/session/GameSession.h"
#include "game/ui/TooltipUI.h"

void GiantMode::Show() {
    PanelMode::Show();
    LevelGiant* level = LevelGiant::Existing();
    _totalHostage = level ? static_cast<int>(level->CarList.size()) : 0;
    ShowCount();
    // Subscribes only once however often Show runs; a second handler would take two off the count
    // for one hostage.
    if (level && !_listening) {
        _listening = true;
        level->HostageLost += [self = engine::Ref<GiantMode>(this)] {
            if (!self)
                return;
            self->UpdateNumberHostage();
            if (TooltipUI* tooltip = TooltipUI::Existing())
                tooltip->Show("Hostage Dead");
        };
    }
}

void GiantMode::UpdateNumberHostage() {
    --_totalHostage;
    ShowCount();
    if (_totalHostage <= 0)
        GameSession::Current().LevelLost.Invoke();
}

void GiantMode::ShowCount() {
    if (engine::Text* text = TxtNumberHostage.Get())
        text->SetText(std::to_string(_totalHostage));
}
