/*
 * Picks the menu's buttons from Rescue progress: ByLevel holds the thresholds and Show applies
 * them to the buttons that are set.
 */
#include "game/ui/BottomMenuUI.h"

#include "game/models/GameModels.h"

BottomMenuUI::Shown BottomMenuUI::ByLevel(int level) {
    if (level < 1)
        return {};
    // The tests run upward, so each needs only its top level: 7 stops at the second, 8 reaches the
    // third and 51 passes them all.
    if (level == 1)
        return {false, false, true};
    if (level <= 7)
        return {true, false, true};
    if (level <= 50)
        return {true, true, true};
    return {true, true, false};
}

void BottomMenuUI::Show() {
    const Shown shown = ByLevel(GameModels::GetData().MaxLevelRescue);
    for (const auto& button : {ButtonWeapon, ButtonHangar, ButtonMap})
        if (button)
            button->SetActive(false);
    if (ButtonWeapon)
        ButtonWeapon->SetActive(shown.Weapon);
    if (ButtonHangar)
        ButtonHangar->SetActive(shown.Hangar);
    if (ButtonMap)
        ButtonMap->SetActive(shown.Map);
}
