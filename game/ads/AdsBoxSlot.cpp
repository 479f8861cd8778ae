/*
 * Runs a prize box from set-up to payout. Config draws the prize and shows it on the closed box;
 * the free click and the watch-ad reward both lead to OpenBox, which pays that same amount,
 * reports it to the panel and then calls the panel's ShowWatchAds.
 */
#include "game/ads/AdsBoxSlot.h"

#include <string>

#include "engine/core/Random.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsPrizePanel.h"
#include "game/models/MissionModels.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

namespace {
void SetObjectActive(const engine::Ref<engine::GameObject>& g, bool active) {
    if (g)
        g->SetActive(active);
}
}  // namespace

// With {100, 20} the draw is 80 to 119, or 160 to 238 when doubled; doubling follows the draw, so
// a doubled prize is even.
int AdsBoxSlot::DrawPrize(const std::array<int, 2>& range, bool doubled) {
    const int prize = engine::Random::Range(range[0] - range[1], range[0] + range[1]);
    return doubled ? 2 * prize : prize;
}

void AdsBoxSlot::Config(AdsPrizePanel* p) {
    _p = p;
    _opened = false;
    SetObjectActive(PanelBox, true);
    SetObjectActive(ButtonFree, true);
    SetObjectActive(PanelResult, false);
    SetObjectActive(TickIcon, false);
    if (ButtonWatchAds)
        ButtonWatchAds->gameObject()->SetActive(false);

    const MissionConfig* row = MissionModels::GetCurrentConfig();
    _c = row ? *row : MissionConfig{};
    _money = DrawPrize(p->PrizeRange(_c),
                       p->DoublesForGiant() && GameSession::Current().GameType == GameEnum::GameType::Giant);
    if (TxtMoney)
        TxtMoney->SetText(std::to_string(_money));

    // Config may run again on the same slot; a second handler would ask for an advertisement twice
    // per click.
    if (ButtonWatchAds && !_listening) {
        _listening = true;
        ButtonWatchAds->ClickCallback += [self = engine::Ref<AdsBoxSlot>(this)] {
            if (!self || !self->_p)
                return;
            const int wanted = self->_p->RewardId();
            // The ads manager keeps this callback and passes the id of its current request, so the
            // box opens only for the id asked here.
            AdsManager::Instance()->ShowRewardVideo(wanted, [self, wanted](int id) {
                if (self && id == wanted)
                    self->OpenBox();
            });
        };
    }
}

void AdsBoxSlot::OnClickFree() {
    OpenBox();
}

void AdsBoxSlot::OpenBox() {
    if (_opened || !_p)
        return;
    // Set before the payment, so a free click followed by a late reward pays once.
    _opened = true;
    SetObjectActive(PanelBox, false);
    SetObjectActive(PanelResult, true);
    SetObjectActive(TickIcon, true);
    SetObjectActive(ButtonFree, false);
    if (ButtonWatchAds)
        ButtonWatchAds->gameObject()->SetActive(false);

    GameSession::Current().ChangeCurrency(Currency::Money, _money);
    _p->StoreBestPrize(_money);
    _p->UpdateBestPrize();

    _p->ShowWatchAds();
    SoundUtils::PrizeOpen();
}

void AdsBoxSlot::ShowWatchAds() {
    if (ButtonWatchAds)
        ButtonWatchAds->gameObject()->SetActive(true);
}
