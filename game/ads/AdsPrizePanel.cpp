#include "game/ads/AdsPrizePanel.h"

#include <string>

#include "game/ads/AdsBoxSlot.h"
#include "game/ui/PopupWin.h"

namespace {
// The way out comes back this long after a box is opened.
constexpr float ExitDelay = 2.5f;
}  // namespace

void AdsPrizePanel::Show() {
    UpdateBestPrize();
    for (AdsBoxSlot* slot : Slots()) slot->Config(this);
    if (PopupWin* popup = PopupWin::Existing())
        popup->HideButtonExit();
}

void AdsPrizePanel::UpdateBestPrize() {
    if (TxtBestPrize)
        TxtBestPrize->SetText(std::to_string(StoredBestPrize()));
}

void AdsPrizePanel::ShowWatchAds() {
    for (AdsBoxSlot* slot : Slots())
        if (!slot->IsOpened())
            slot->ShowWatchAds();
    if (PopupWin* popup = PopupWin::Existing())
        popup->ShowButtonExitByTime(ExitDelay);
}
