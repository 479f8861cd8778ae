#pragma once
// What a won or skipped level pays and unlocks, as plain functions of the level and the mission.
#include <optional>

#include "game/foundation/GameEnum.h"

namespace EndLevelRules {

// The follow-up offer a win opens.
enum class WinOffer { None, PrizeBoxes, BossBoxes, Gun, Scope, Grip };

// Which kinds of item the current mission still has to offer.
struct MissionItems {
    bool Guns = false;
    bool Scopes = false;
    bool Grips = false;
};

// Coins paid for a giant-sub-mode level per enemy of its list.
inline constexpr int CoinsPerGiant = 50;

// The prize of a win; nothing when the level's kind pays none (a Giant-type wave of another
// sub-mode than Boss and Giant). Reads the map bonus tables (and the save record for the boss
// and Matrix bonuses), so it is to be asked before the win advances the progress.
std::optional<int> Prize(GameEnum::GameChildType childType, GameEnum::GameType gameType, int mapIndex,
                         int kills, int giantEnemyCount);

// The kind of mission item a level hands out, on a win as an offer and on a skip as unlocks: a
// kill-all level its grips, else guns, else scopes; a Rescue hostage level its guns on maps 1, 5
// and 9, its scopes on maps 2 and 6.
WinOffer ItemUnlock(GameEnum::GameChildType childType, GameEnum::GameType gameType, int mapIndex,
                    const MissionItems& items);

// The offer a win opens: the mission item where there is one, else the prize boxes (boss boxes on
// a boss level), except where the level kind offers nothing.
WinOffer ChooseWinOffer(GameEnum::GameChildType childType, GameEnum::GameType gameType, int mapIndex,
                        const MissionItems& items);

}  // namespace EndLevelRules
