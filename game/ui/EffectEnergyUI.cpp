/*
 * Hides the energy icons at start; Show flies them at full size.
 */
#include "game/ui/EffectEnergyUI.h"

#include "game/ui/FlyIcons.h"

void EffectEnergyUI::Start() {
    FlyIcons::HideAll(CoinList);
}

void EffectEnergyUI::Show() {
    FlyIcons::Play(Panel, PointFly, CoinList, false);
}
