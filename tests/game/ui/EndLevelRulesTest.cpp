/*
 * Tests the end-of-level rules as tables, without any popup or scene objects. The first table
 * checks the prize, which depends on its arguments and on progress read from the save record; the
 * second checks the offer after a win and the item unlocked by a skip, which depend on arguments
 * alone. Each row carries a name that is printed when it fails, so one run reports every broken
 * rule.
 */
#include <gtest/gtest.h>

#include <optional>

#include "game/ui/EndLevelRules.h"
#include "tests/game/models/ModelsFixture.h"

using EndLevelRules::MissionItems;
using EndLevelRules::WinOffer;
using GameEnum::GameChildType;
using GameEnum::GameType;

namespace {

using EndLevelRulesTest = ModelsTest;

// One prize row. An empty Prize means that nothing is paid, which is not the same as a prize of 0:
// the comparison with the returned optional tells the two apart.
struct PrizeCase {
    const char* Name;
    GameChildType Child;
    GameType Type;
    int MapIndex;
    int Kills;
    int GiantEnemies;
    std::optional<int> Prize;
};

// Stored state for every case: mission index 2, Matrix progress 4 (before the win advances it).
TEST_F(EndLevelRulesTest, WinPrizeTable) {
    Start();
    // The mission index and the Matrix level are not arguments of Prize(), so they are set in the
    // record. They give the 120 (60 x 2) in the boss rows and the 240 (60 x 4) in the Matrix row.
    Record().MissionData->MissionIndex = 2;
    Record().GameData->MaxLevelMatrix = 4;
    // Inputs that a rule must ignore are filled in on purpose: the first boss row has 33 kills yet
    // pays 280, and the first giant row has 99 kills yet pays 50 x 7 = 350. Map index 11 has no
    // bonus, so its 5 kills pay 5.
    const PrizeCase cases[] = {
        {"boss: map bonus + 60 per mission + 60", GameChildType::Boss, GameType::Rescue, 10, 33, 0,
         100 + 120 + 60},
        {"boss wins over the game type", GameChildType::Boss, GameType::Giant, 4, 0, 0, 50 + 120 + 60},
        {"giant sub-mode: 50 per listed enemy", GameChildType::Giant, GameType::Rescue, 7, 99, 7, 350},
        {"giant sub-mode of a Giant wave", GameChildType::Giant, GameType::Giant, 3, 5, 2, 100},
        {"matrix: kills + 60 per stored level", GameChildType::Hostage, GameType::Matrix, 3, 12, 0, 12 + 240},
        {"rescue: kills + map bonus", GameChildType::Hostage, GameType::Rescue, 1, 17, 0, 17 + 20},
        {"rescue kill-all", GameChildType::KillAll, GameType::Rescue, 4, 30, 0, 30 + 50},
        {"rescue map index outside 1..10", GameChildType::Ace, GameType::Rescue, 11, 5, 0, 5},
        {"giant wave of a hostage level pays none", GameChildType::Hostage, GameType::Giant, 1, 40, 0,
         std::nullopt},
        {"giant wave of a kill-all level pays none", GameChildType::KillAll, GameType::Giant, 1, 40, 0,
         std::nullopt},
    };
    for (const PrizeCase& c : cases) {
        EXPECT_EQ(EndLevelRules::Prize(c.Child, c.Type, c.MapIndex, c.Kills, c.GiantEnemies), c.Prize)
            << c.Name;
    }
}

// Win is the offer shown after a win, Skip the item opened when the level is skipped. In these
// rows Skip equals Win for a gun, scope or grip and is None for the box offers.
struct OfferCase {
    const char* Name;
    GameChildType Child;
    GameType Type;
    int MapIndex;
    MissionItems Items;
    WinOffer Win;
    WinOffer Skip;
};

// Uses plain TEST because both functions get all they need as arguments. The suite name must stay
// different from EndLevelRulesTest, since GoogleTest does not allow one suite to mix fixture
// classes.
TEST(EndLevelRules, OfferAndSkipUnlockTable) {
    // The flags are set by position: guns, scopes, grips. Reordering the members of MissionItems
    // would silently change what these rows mean.
    const MissionItems all{true, true, true};
    const MissionItems none{};
    const MissionItems scopesOnly{false, true, false};
    const MissionItems gunsAndScopes{true, true, false};
    // Kill-all levels try grips, then guns, then scopes, and end at None, while a Rescue hostage
    // map without a fitting item falls back to the prize boxes.
    const OfferCase cases[] = {
        {"hostage map 5 with guns", GameChildType::Hostage, GameType::Rescue, 5, all, WinOffer::Gun,
         WinOffer::Gun},
        {"hostage map 3", GameChildType::Hostage, GameType::Rescue, 3, all, WinOffer::PrizeBoxes,
         WinOffer::None},
        {"hostage map 1 without guns", GameChildType::Hostage, GameType::Rescue, 1, scopesOnly,
         WinOffer::PrizeBoxes, WinOffer::None},
        {"hostage map 6 with scopes", GameChildType::Hostage, GameType::Rescue, 6, scopesOnly,
         WinOffer::Scope, WinOffer::Scope},
        {"hostage map 2 without scopes", GameChildType::Hostage, GameType::Rescue, 2, none,
         WinOffer::PrizeBoxes, WinOffer::None},
        {"matrix hostage", GameChildType::Hostage, GameType::Matrix, 5, all, WinOffer::PrizeBoxes,
         WinOffer::None},
        {"giant-type hostage", GameChildType::Hostage, GameType::Giant, 5, all, WinOffer::None,
         WinOffer::None},
        {"ace", GameChildType::Ace, GameType::Rescue, 3, all, WinOffer::PrizeBoxes, WinOffer::None},
        {"giant sub-mode", GameChildType::Giant, GameType::Rescue, 7, all, WinOffer::PrizeBoxes,
         WinOffer::None},
        {"boss", GameChildType::Boss, GameType::Rescue, 10, all, WinOffer::BossBoxes, WinOffer::None},
        {"kill-all: grips first", GameChildType::KillAll, GameType::Rescue, 4, all, WinOffer::Grip,
         WinOffer::Grip},
        {"kill-all: then guns", GameChildType::KillAll, GameType::Matrix, 4, gunsAndScopes, WinOffer::Gun,
         WinOffer::Gun},
        {"kill-all: then scopes", GameChildType::KillAll, GameType::Rescue, 8, scopesOnly, WinOffer::Scope,
         WinOffer::Scope},
        {"kill-all: nothing left", GameChildType::KillAll, GameType::Rescue, 8, none, WinOffer::None,
         WinOffer::None},
    };
    for (const OfferCase& c : cases) {
        EXPECT_EQ(EndLevelRules::ChooseWinOffer(c.Child, c.Type, c.MapIndex, c.Items), c.Win) << c.Name;
        EXPECT_EQ(EndLevelRules::ItemUnlock(c.Child, c.Type, c.MapIndex, c.Items), c.Skip) << c.Name;
    }
}

}  // namespace
