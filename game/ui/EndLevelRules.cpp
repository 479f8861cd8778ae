/*
 * Decides what a finished level pays and which offer follows, from its arguments and the bonus
 * tables alone. ChooseWinOffer builds on ItemUnlock, so an offer on a win and an unlock follow the
 * same item order.
 */
#include "game/ui/EndLevelRules.h"

#include <cstdint>

#include "game/models/RewardUtils.h"
#include "game/models/SaturatingAdd.h"

namespace EndLevelRules {

using GameEnum::GameChildType;
using GameEnum::GameType;

std::optional<int> Prize(GameChildType childType, GameType gameType, int mapIndex, int kills,
                         int giantEnemyCount) {
    // The sub-mode is tested before the game type, so a Boss or Giant level is paid by its
    // sub-mode whatever type it belongs to.
    if (childType == GameChildType::Boss)
        return RewardUtils::GetBonusBoss(mapIndex);
    if (childType == GameChildType::Giant) {
        // The product is formed in 64 bits and then clamped to int: 3 giants pay 150, and a huge
        // count cannot overflow.
        return ClampToInt32(std::int64_t{CoinsPerGiant} * giantEnemyCount);
    }
    if (gameType == GameType::Matrix) {
        return ClampToInt32(std::int64_t{kills} + RewardUtils::GetBonusMatrix());
    }
    if (gameType == GameType::Rescue)
        return ClampToInt32(std::int64_t{kills} + RewardUtils::GetBonus(mapIndex));
    return std::nullopt;
}

WinOffer ItemUnlock(GameChildType childType, GameType gameType, int mapIndex, const MissionItems& items) {
    if (childType == GameChildType::KillAll) {
        if (items.Grips)
            return WinOffer::Grip;
        if (items.Guns)
            return WinOffer::Gun;
        if (items.Scopes)
            return WinOffer::Scope;
        return WinOffer::None;
    }
    if (childType == GameChildType::Hostage && gameType == GameType::Rescue) {
        if ((mapIndex == 1 || mapIndex == 5 || mapIndex == 9) && items.Guns)
            return WinOffer::Gun;
        if ((mapIndex == 2 || mapIndex == 6) && items.Scopes)
            return WinOffer::Scope;
    }
    return WinOffer::None;
}

WinOffer ChooseWinOffer(GameChildType childType, GameType gameType, int mapIndex, const MissionItems& items) {
    switch (childType) {
        case GameChildType::Hostage: {
            // Tested before the item lookup, so a Hostage wave of the Giant type opens no offer,
            // not even boxes.
            if (gameType == GameType::Giant)
                return WinOffer::None;
            const WinOffer item = ItemUnlock(childType, gameType, mapIndex, items);
            // Rescue map 5 with guns left gives Gun; the same map without guns, or map 3, gives
            // PrizeBoxes.
            return item != WinOffer::None ? item : WinOffer::PrizeBoxes;
        }
        case GameChildType::Ace:
        case GameChildType::Giant:
            return WinOffer::PrizeBoxes;
        case GameChildType::Boss:
            return WinOffer::BossBoxes;
        case GameChildType::KillAll:
            // Unlike a hostage level, a kill-all level without items left gives None and has no
            // boxes to fall back on.
            return ItemUnlock(childType, gameType, mapIndex, items);
    }
    return WinOffer::None;
}

}  // namespace EndLevelRules
