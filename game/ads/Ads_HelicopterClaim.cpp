#include "game/ads/Ads_HelicopterClaim.h"

#include "game/models/HelicopterModels.h"
#include "game/ui/PopupWin.h"

void Ads_HelicopterClaim::Show(const HelicopterConfig& row) {
    _c = row;
    HelicopterModels::ResetProgressIndex();
    OnClickNoThanks();
}

void Ads_HelicopterClaim::OnClickNoThanks() {
    HelicopterModels::Open(_c.Id);
    gameObject()->SetActive(false);
    if (PopupWin* popup = PopupWin::Existing())
        popup->Init();
}
