#include "game/ads/AdsManager.h"

#include "engine/core/Log.h"

void AdsManager::ShowRewardVideo(int id, std::function<void(int)>) {
    engine::Log::Debug("no rewarded advertisement ready for reward {}", id);
}

void AdsManager::ShowInterNoCapping() {}
