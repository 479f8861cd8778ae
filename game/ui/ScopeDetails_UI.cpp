/*
 * Fills and toggles the scope stats panel; each widget is optional, so a missing reference skips
 * only its own step.
 */
#include "game/ui/ScopeDetails_UI.h"

#include <string>

void ScopeDetails_UI::Show(const ScopeConfig& config) {
    if (Panel)
        Panel->SetActive(true);
    if (TxtName)
        TxtName->SetText(config.Name);
    if (TxtDamage)
        TxtDamage->SetText(std::to_string(config.Damage));
}

void ScopeDetails_UI::Hide() {
    if (Panel)
        Panel->SetActive(false);
}
