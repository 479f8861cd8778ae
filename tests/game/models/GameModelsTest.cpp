/*
 * Checks the currencies, level counters and best prizes held in the game part of the save record.
 * Each test loads a first-run record with Start(), often edits it to reach a rare state, calls a
 * setter and then compares the record in memory, the stored text or the number of store writes.
 * The currency test runs every start and amount pair against every currency, and the level tests
 * show which game type also moves the mission map.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/foundation/GameEnum.h"
#include "game/foundation/JsonUtils.h"
#include "game/models/GameModels.h"
#include "tests/game/models/ModelsFixture.h"

using GameEnum::GameType;

namespace {

// Pairs a setter with a pointer to the member it changes, so one loop body can set up, call and
// check any of the currencies.
struct CurrencyCase {
    const char* Name;
    void (*Add)(int);
    int GameData::*Field;
};

const CurrencyCase Currencies[] = {
    {"Money", GameModels::SetMoney, &GameData::Money},
    {"Energy", GameModels::SetEnergy, &GameData::Energy},
    {"MatrixPhone", GameModels::SetMatrixPhone, &GameData::MatrixPhone},
};

struct AddCase {
    int Start;
    int Amount;
    int Expected;
};

// Expected is the sum limited to 0..INT_MAX. INT_MAX - 10 + 100 would overflow an int and must
// give INT_MAX, while 5 + INT_MIN is negative and must give 0.
const AddCase AddCases[] = {
    {300, -500, 0},                // clamped at 0, not -200
    {0, 0, 0},                     // no change, still saved
    {100, 50, 150},                // plain add
    {300, -300, 0},                // exactly to 0
    {INT_MAX - 10, 100, INT_MAX},  // saturates instead of wrapping negative
    {INT_MAX, INT_MAX, INT_MAX},
    {5, INT_MIN, 0},
};

}  // namespace

using GameModelsTest = ModelsTest;

TEST_F(GameModelsTest, CurrenciesAddSignedAmountsWithinZeroAndTheLimitAndSave) {
    Start();
    for (const CurrencyCase& currency : Currencies) {
        for (const AddCase& c : AddCases) {
            SCOPED_TRACE(testing::Message() << currency.Name << " " << c.Start << " + " << c.Amount);
            // The start value goes straight into the record without a save, so the single extra
            // write expected below belongs to the setter alone.
            Record().GameData.value().*currency.Field = c.Start;
            const int writes = Writes();
            currency.Add(c.Amount);
            EXPECT_EQ(GameModels::GetData().*currency.Field, c.Expected);
            EXPECT_EQ(Writes(), writes + 1);
            // Reading the stored text back proves that the new amount reached the store and not
            // just the record in memory.
            EXPECT_EQ(
                JsonUtils::ParserDataFromJsonString<VeskConfig>(Stored()).GameData.value().*currency.Field,
                c.Expected);
        }
    }
}

TEST_F(GameModelsTest, IsEnoughMoneyIncludesTheExactPrice) {
    Start();
    // SetMoney adds, and the first-run balance is 0, so the balance becomes exactly 420.
    GameModels::SetMoney(420);
    EXPECT_TRUE(GameModels::IsEnoughMoney(420));
    EXPECT_FALSE(GameModels::IsEnoughMoney(421));
    EXPECT_TRUE(GameModels::IsEnoughMoney(0));
}

TEST_F(GameModelsTest, RescueLevelAdvanceMovesTheMapAndWrapsToTheNextMission) {
    Start();
    Record().GameData->MaxLevelRescue = 20;
    // Level 20 is map 10 of mission 1, the last map there, so one advance gives level 21 at map 1
    // of mission 2.
    Record().MissionData = MissionData{10, 1};
    GameModels::SetMaxLevel(GameType::Rescue);
    EXPECT_EQ(GameModels::GetData().MaxLevelRescue, 21);
    EXPECT_EQ(Record().MissionData, (MissionData{1, 2}));
    EXPECT_EQ(GameModels::GetData().MaxLevelGiant, 1);
    EXPECT_EQ(GameModels::GetData().MaxLevelMatrix, 1);
    EXPECT_EQ(JsonUtils::ParserDataFromJsonString<VeskConfig>(Stored()), Record());
}

TEST_F(GameModelsTest, GiantAndMatrixAdvanceOnlyTheirOwnCounter) {
    Start();
    GameModels::SetMaxLevel(GameType::Giant);
    GameModels::SetMaxLevel(GameType::Matrix);
    GameModels::SetMaxLevel(GameType::Matrix);
    EXPECT_EQ(GameModels::GetData().MaxLevelGiant, 2);
    EXPECT_EQ(GameModels::GetData().MaxLevelMatrix, 3);
    EXPECT_EQ(GameModels::GetData().MaxLevelRescue, 1);
    EXPECT_EQ(Record().MissionData, (MissionData{1, 0}));
}

TEST_F(GameModelsTest, UnknownGameTypeChangesAndSavesNothing) {
    Start();
    // Record() returns a reference to the live record, so the state before the calls has to be
    // copied.
    const VeskConfig before = Record();
    const int writes = Writes();
    GameModels::SetMaxLevel(static_cast<GameType>(3));
    GameModels::SetMaxLevel(static_cast<GameType>(-1));
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(Writes(), writes);
}

TEST_F(GameModelsTest, LevelCounterStopsAtTheLimit) {
    Start();
    // One more increment would be signed overflow, which is undefined behaviour in C++.
    Record().GameData->MaxLevelGiant = INT_MAX;
    GameModels::SetMaxLevel(GameType::Giant);
    EXPECT_EQ(GameModels::GetData().MaxLevelGiant, INT_MAX);
}

TEST_F(GameModelsTest, BestPrizesAreSetAbsolutely) {
    Start();
    GameModels::SetBestPrize(180);
    GameModels::SetBestPrizeBoss(450);
    // The lower 90 replaces 180, so the setter stores what it is given and keeps no maximum.
    GameModels::SetBestPrize(90);
    const auto stored = JsonUtils::ParserDataFromJsonString<VeskConfig>(Stored());
    EXPECT_EQ(stored.GameData->BestPrize, 90);
    EXPECT_EQ(stored.GameData->BestPrizeBoss, 450);
}
