/*
 * Computes coin bonuses from a map table, the stored mission index and the stored Matrix level.
 */
#include "game/models/RewardUtils.h"

#include <array>
#include <cstdint>

#include "game/models/GameModels.h"
#include "game/models/MissionModels.h"
#include "game/models/SaturatingAdd.h"

namespace RewardUtils {
namespace {

constexpr std::array<int, 10> MapBonus = {20, 25, 60, 50, 35, 40, 80, 60, 50, 100};
constexpr int BonusPerStep = 60;

}  // namespace

int GetBonus(int index) {
    return index >= 1 && index <= static_cast<int>(MapBonus.size()) ? MapBonus[index - 1] : 0;
}

int GetBonusBoss(int index) {
    const std::int64_t missions = MissionModels::GetData().MissionIndex;
    // The 64-bit missions widens the sum, so it cannot overflow before the clamp. Map 10 in
    // mission 2 gives 100 + 120 + 60 = 280.
    return ClampToInt32(GetBonus(index) + BonusPerStep * missions + BonusPerStep);
}

int GetBonusMatrix() {
    return ClampToInt32(std::int64_t{BonusPerStep} * GameModels::GetData().MaxLevelMatrix);
}

}  // namespace RewardUtils
