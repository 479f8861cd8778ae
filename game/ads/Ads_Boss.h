#pragma once
// The prize boxes after a boss level: the mission's BossPrizes range, never doubled, the best prize
// stored as BestPrizeBoss, reward identifier OpenPrizeBoss.
#include <vector>

#include "game/ads/AdsBossSlot.h"
#include "game/ads/AdsPrizePanel.h"

class Ads_Boss : public AdsPrizePanel {
public:
    std::vector<engine::Ref<AdsBossSlot>> BossSlots;

    std::array<int, 2> PrizeRange(const MissionConfig& row) const override { return row.BossPrizes; }
    bool DoublesForGiant() const override { return false; }
    int RewardId() const override;
    int StoredBestPrize() const override;
    void StoreBestPrize(int prize) const override;
    std::vector<AdsBoxSlot*> Slots() const override;
};
