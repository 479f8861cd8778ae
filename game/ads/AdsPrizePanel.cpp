/*
 * Fills the best prize label and hands the panel to its slots; once a box is opened, the unopened
 * slots switch to their advertisement before BoxOpened is raised.
 */
#include "game/ads/AdsPrizePanel.h"

#include <string>

#include "game/ads/AdsBoxSlot.h"

void AdsPrizePanel::Show() {
    UpdateBestPrize();
    for (AdsBoxSlot* slot : Slots()) slot->Config(this);
}

void AdsPrizePanel::UpdateBestPrize() {
    if (TxtBestPrize)
        TxtBestPrize->SetText(std::to_string(StoredBestPrize()));
}

void AdsPrizePanel::ShowWatchAds() {
    for (AdsBoxSlot* slot : Slots())
        if (!slot->IsOpened())
            slot->ShowWatchAds();
    BoxOpened.Invoke();
}
