#pragma once
// The fixed part of a won level's coin reward; the win popup adds the level's kills to it.

namespace RewardUtils {

// The map bonus of map index 1 to 10; any other index gives 0.
int GetBonus(int index);
// The map bonus plus 60 per mission already passed plus 60.
int GetBonusBoss(int index);
// 60 per stored next Matrix level (read before the win advances it).
int GetBonusMatrix();

}  // namespace RewardUtils
