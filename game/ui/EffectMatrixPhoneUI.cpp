/*
 * Hides the phone icons at start; Show flies them at full size.
 */
#include "game/ui/EffectMatrixPhoneUI.h"

#include "game/ui/FlyIcons.h"

void EffectMatrixPhoneUI::Start() {
    FlyIcons::HideAll(CoinList);
}

void EffectMatrixPhoneUI::Show() {
    FlyIcons::Play(Panel, PointFly, CoinList, false);
}
