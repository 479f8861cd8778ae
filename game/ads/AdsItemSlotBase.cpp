/*
 * Updates the win popup's coin total, if a popup exists.
 */
#include "game/ads/AdsItemSlotBase.h"

#include "game/ui/PopupWin.h"

void AdsItemSlotBase::RefreshWinCoins() {
    if (PopupWin* popup = PopupWin::Existing())
        popup->UpdateTotalMoney();
}
