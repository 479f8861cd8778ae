/*
 * Draws the current mission from the stored progress when the map opens, then either closes it or
 * hands over to PopupTryGun. Show redraws everything through Fill, so nothing is kept between
 * openings.
 */
#include "game/ui/PopupMap.h"

#include <string>

#include "game/models/MissionModels.h"
#include "game/sound/SoundUtils.h"
#include "game/ui/GameManager.h"
#include "game/ui/Menu_UI.h"
#include "game/ui/PopupTryGun.h"

void PopupMap::Show() {
    if (PopupBase)
        PopupBase->Show();
    SoundUtils::PopupShow();
    Fill();
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(false);
}

void PopupMap::Fill() {
    const int mission = MissionModels::GetData().MissionIndex;
    // The index counts from 0 and the title from 1: index 2 reads "MISSION 3".
    if (TxtMission)
        TxtMission->SetText("MISSION " + std::to_string(mission + 1));
    // Past the last mission there is no row: the description stays as it was.
    if (const MissionConfig* row = MissionModels::GetCurrentConfig(); row && TxtDescription)
        TxtDescription->SetText(row->Description);
    // At most one picture is on; a mission index past the list turns them all off.
    for (size_t i = 0; i < BossList.size(); ++i)
        if (engine::GameObject* boss = BossList[i].Get())
            boss->SetActive(static_cast<int>(i) == mission);
    // Slots are numbered from 1 within the mission, so the first gets 1.
    for (size_t i = 0; i < LevelSlotList.size(); ++i)
        if (LevelSlot* slot = LevelSlotList[i].Get())
            slot->Config(static_cast<int>(i) + 1);
}

// Exit closes the map at once, leaving no hide tween running under the gate.
void PopupMap::OnClickPlay() {
    if (PopupBase)
        PopupBase->Exit();
    GameManager::GameType = GameEnum::GameType::Rescue;
    PopupTryGun::Instance()->Show();
}

void PopupMap::Hide() {
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(true);
    if (PopupBase)
        PopupBase->Hide();
}
