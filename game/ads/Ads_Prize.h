#pragma once
// The prize boxes after an ordinary level: the mission's Prizes range, doubled for the Giant game
// type, the best prize stored as BestPrize, reward identifier OpenPrize.
#include <vector>

#include "game/ads/AdsPrizePanel.h"
#include "game/ads/AdsPrizeSlot.h"

class Ads_Prize : public AdsPrizePanel {
public:
    std::vector<engine::Ref<AdsPrizeSlot>> PrizeSlots;

    std::array<int, 2> PrizeRange(const MissionConfig& row) const override { return row.Prizes; }
    bool DoublesForGiant() const override { return true; }
    int RewardId() const override;
    int StoredBestPrize() const override;
    void StoreBestPrize(int prize) const override;
    std::vector<AdsBoxSlot*> Slots() const override;
};
