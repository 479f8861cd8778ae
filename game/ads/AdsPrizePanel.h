#pragma once
// What the two prize panels share: one free box, the others for rewarded advertisements, the best
// prize label, and BoxOpened, on which the win popup gives its way out back. Ads_Prize and
// Ads_Boss differ only in their prize range, the Giant doubling, the stored best prize and the
// reward identifier.
#include <array>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/MonoBase.h"
#include "game/models/MissionConfig.h"

class AdsBoxSlot;

class AdsPrizePanel : public MonoBase {
public:
    engine::Ref<engine::Text> TxtBestPrize;
    // A box was opened and its prize paid (the coins through the session).
    engine::Event<> BoxOpened;

    void Show();
    void UpdateBestPrize();
    // After a box is opened: the closed boxes offer their advertisement, and BoxOpened is raised.
    void ShowWatchAds();

    virtual std::array<int, 2> PrizeRange(const MissionConfig& row) const = 0;
    virtual bool DoublesForGiant() const = 0;
    virtual int RewardId() const = 0;
    virtual int StoredBestPrize() const = 0;
    virtual void StoreBestPrize(int prize) const = 0;
    virtual std::vector<AdsBoxSlot*> Slots() const = 0;
};
