/*
 * Hides the coin icons at start; Show flies them, shrinking.
 */
#include "game/ui/EffectCoinUI.h"

#include "game/ui/FlyIcons.h"

void EffectCoinUI::Start() {
    FlyIcons::HideAll(CoinList);
}

void EffectCoinUI::Show() {
    FlyIcons::Play(Panel, PointFly, CoinList, true);
}
