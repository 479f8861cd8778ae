/*
 * Checks how the save record is loaded, repaired and written, and how originals that could not be
 * taken as they stand are kept aside. Most tests put a text in the store, start the program on it
 * and then compare the loaded record, the text written back, the kept copy and the log. Two
 * parameterized suites cover texts that are rejected whole and records with a single bad member.
 * The remaining tests cover first and repeated starts, the numbering of kept copies and members
 * written by a newer build.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/JsonUtils.h"
#include "game/models/GameModels.h"
#include "game/models/GameSave.h"
#include "game/models/SoundSwitches.h"
#include "game/models/VeskSave.h"
#include "tests/game/models/ModelsFixture.h"

using engine::PlayerPrefs;

namespace {

// These settings live under their own keys beside the record, and a first start sets each of them
// to 1.
constexpr const char* SettingKeys[] = {"music", "sound", "vibration", "setting_blood", "setting_aim"};

// The state shared by a first start and by a restart after an unreadable record. The record is
// compared as text, so member order and formatting count as well as the values.
void ExpectFirstRunState() {
    EXPECT_EQ(PlayerPrefs::GetString(VeskSave::Key), FirstRunRecord);
    for (const char* key : SettingKeys) {
        EXPECT_EQ(PlayerPrefs::GetInt(key), 1) << key;
    }
    EXPECT_TRUE(SoundSwitches::IsMusicOn() && SoundSwitches::IsSoundOn() && SoundSwitches::IsVibrationOn());
    EXPECT_TRUE(GameSave::IsBloodOn() && GameSave::IsAimLeft());
}

}  // namespace

using VeskSaveTest = ModelsTest;

TEST_F(VeskSaveTest, FirstStartWritesTheDefaultRecordAndSwitchesOn) {
    // This loop has to run before Start(). It shows that the ones found afterwards were written by
    // the start and are not what an absent key returns.
    for (const char* key : SettingKeys) {
        EXPECT_EQ(PlayerPrefs::GetInt(key), 0) << "absent keys read as off before the first run";
    }
    Start();
    ExpectFirstRunState();
    EXPECT_FALSE(GameSave::IsRate());
    EXPECT_FALSE(PlayerPrefs::HasKey(VeskSave::UnreadableKey));
    EXPECT_EQ(Record(), JsonUtils::ParserDataFromJsonString<VeskConfig>(FirstRunRecord));
}

TEST_F(VeskSaveTest, SecondStartWritesNothing) {
    Start();
    // Two switches are moved away from their defaults, so a second start that applied the defaults
    // again would be noticed.
    SoundSwitches::MusicOff();
    GameSave::AimRight();
    // The count is taken after the switch changes, so only writes made by the second start could
    // raise it.
    const int writes = Writes();
    Start();
    EXPECT_EQ(Writes(), writes);
    EXPECT_EQ(Stored(), FirstRunRecord);
    EXPECT_FALSE(SoundSwitches::IsMusicOn());
    EXPECT_FALSE(GameSave::IsAimLeft());
}

TEST_F(VeskSaveTest, MissingMembersOfAPlayedRecordTakeTheirFirstRunValues) {
    // Four whole sub-records and several members of GameData are absent, while IsFirst marks the
    // record as one that has already been through a first run.
    const std::string text =
        R"({"GameData":{"MaxLevelRescue":7,"Money":900},"WeaponData":{"EquipId":4,"TryGunId":-1,)"
        R"("Owners":[1,4],"Opens":[4,5]},"MissionData":{"MapIndex":7,"MissionIndex":0},"IsFirst":true})";
    StartWith(text);
    // The sub-records are optional, and dereferencing an empty optional is undefined behaviour, so
    // the test must stop here if one was not filled in.
    ASSERT_TRUE(Record().ScopeData && Record().GripData && Record().HelicopterData && Record().OutFitData);
    EXPECT_EQ(*Record().ScopeData, ScopeData{});
    // The first-run helicopter data owns helicopter 0, so it is compared with the first-run
    // record, whereas the scope data equals a default-constructed one.
    EXPECT_EQ(*Record().HelicopterData, *VeskSave::FirstRunRecord().HelicopterData) << "the first helicopter";
    EXPECT_EQ(Record().GameData->MaxLevelRescue, 7);
    EXPECT_EQ(Record().GameData->MaxLevelGiant, 1) << "a missing level is the first one, never 0";
    EXPECT_EQ(Record().GameData->Money, 900);
    EXPECT_EQ(Record().WeaponData->Owners, (std::vector<int>{1, 4}));
    EXPECT_EQ(Record().WeaponData->Opens, (std::vector<int>{4, 5}));
    EXPECT_EQ(Record().MissionData->MapIndex, 7);
    EXPECT_EQ(PlayerPrefs::GetString(VeskSave::UnreadableKey), text) << "the original is kept aside";
    EXPECT_EQ(Stored(), JsonUtils::ExportDataString(Record())) << "and the completed record written at once";
}

TEST_F(VeskSaveTest, AFreshRecordLoadsAsTheFirstRunRecord) {
    Start();
    // VeskSave::FirstRunRecord() is the record built in code, unlike the fixture's FirstRunRecord,
    // which is the expected JSON text.
    EXPECT_EQ(Record(), VeskSave::FirstRunRecord());
}

TEST_F(VeskSaveTest, UnreadableFirstRunFlagDoesNotRunTheDefaultsAgain) {
    // The flag is a string where a boolean belongs. Were it taken as unset, the first-run defaults
    // would put level 7 back to 1.
    StartWith(
        R"({"GameData":{"MaxLevelRescue":7,"MaxLevelGiant":2,"MaxLevelMatrix":1},"WeaponData":{"EquipId":1,)"
        R"("TryGunId":-1,"Owners":[1],"Opens":[]},"IsFirst":"yes"})");
    EXPECT_TRUE(Record().IsFirst);
    EXPECT_EQ(Record().GameData->MaxLevelRescue, 7);
    EXPECT_EQ(Record().GameData->MaxLevelGiant, 2);
    EXPECT_EQ(Record().WeaponData->Owners, (std::vector<int>{1}));
}

TEST_F(VeskSaveTest, EmptyObjectIsANewRecordAndGetsTheDefaults) {
    // An empty object parses and loses nothing, so it is treated as a new record and no copy is
    // kept aside.
    StartWith("{}");
    EXPECT_EQ(Stored(), FirstRunRecord);
    EXPECT_FALSE(PlayerPrefs::HasKey(VeskSave::UnreadableKey));
}

// Text that cannot be read as a record is kept aside, reported, and the game starts over.
struct UnreadableCase {
    const char* Name;
    std::string Text;
    const char* Reason;  // part of the logged reason
};

// Deriving from ModelsTest gives each parameter its own empty store, so the copy kept by one case
// cannot be seen by the next.
class UnreadableRecordTest : public ModelsTest, public ::testing::WithParamInterface<UnreadableCase> {};

TEST_P(UnreadableRecordTest, IsKeptAsideAndTheGameStartsFresh) {
    const UnreadableCase& c = GetParam();
    // The capture replaces the default logger for its lifetime, so it must exist before the load
    // that reports the problem.
    LogCapture log;
    StartWith(c.Text);
    EXPECT_EQ(PlayerPrefs::GetString(VeskSave::UnreadableKey), c.Text);
    ExpectFirstRunState();
    const std::string text = log.Text();
    EXPECT_NE(text.find("\"veskConfig\""), std::string::npos) << text;
    EXPECT_NE(text.find(c.Reason), std::string::npos) << text;
}

// Builds an object whose value is depth - 1 nested arrays, so the object itself counts as one
// level. Nested(65) is therefore one level over the limit of 64. The depth must be at least 1,
// because a negative count would turn into a huge string length.
std::string Nested(int depth) {
    return R"({"GameData":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
}

// Each case fails at a different stage: the parser, the type of the root, the depth or the size.
// TooLarge is a valid empty object padded with spaces, two characters over MaxTextSize because of
// its braces, so its size alone is at fault. The names become test name suffixes, so they must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnreadableRecordTest,
    ::testing::Values(UnreadableCase{"NotJson", "not json", "parse_error"},
                      UnreadableCase{"Truncated", std::string(FirstRunRecord.substr(0, 120)), "parse_error"},
                      UnreadableCase{"TrailingGarbage", std::string(FirstRunRecord) + "}", "parse_error"},
                      UnreadableCase{"Array", "[1,2,3]", "root is array"},
                      UnreadableCase{"Number", "42", "root is number"},
                      UnreadableCase{"Null", "null", "root is null"},
                      UnreadableCase{"TooDeep", Nested(65), "deeper than 64"},
                      UnreadableCase{"TooLarge", "{" + std::string(JsonUtils::MaxTextSize, ' ') + "}",
                                     "over the limit"}),
    [](const auto& info) { return std::string{info.param.Name}; });

// A member of the wrong type keeps its starting value (in a played record, its first-run value) and the
// record is then repaired where it must be; the rest loads as stored.
struct BadMemberCase {
    const char* Name;
    const char* GameData;  // the stored GameData object
    const char* Weapon;    // the stored WeaponData object
    const char* Path;      // the member named in the log
    // Runs on the loaded record and holds what differs between the cases, while the test body
    // checks what they share.
    std::function<void(const VeskConfig&)> Check;
};

class BadMemberTest : public ModelsTest, public ::testing::WithParamInterface<BadMemberCase> {};

TEST_P(BadMemberTest, KeepsItsStartingValueAndLoadsTheRest) {
    const BadMemberCase& c = GetParam();
    // The fragments are joined without escaping, so each must be valid JSON by itself, or the
    // whole text would be rejected instead of one member.
    const std::string text = std::string{R"({"GameData":)"} + c.GameData + R"(,"WeaponData":)" + c.Weapon +
                             R"(,"MissionData":{"MapIndex":4,"MissionIndex":1},"IsFirst":true})";
    LogCapture log;
    StartWith(text);
    c.Check(Record());
    // The mission data and the flag are sound in each case, so they show that a bad member
    // elsewhere does not spoil its neighbours.
    EXPECT_EQ(Record().MissionData->MapIndex, 4);
    EXPECT_TRUE(Record().IsFirst);
    // The log needs to contain this path but may report other members too.
    EXPECT_NE(log.Text().find(c.Path), std::string::npos) << log.Text();
    EXPECT_EQ(PlayerPrefs::GetString(VeskSave::UnreadableKey), text) << "what was skipped is kept aside";
    EXPECT_EQ(Stored(), JsonUtils::ExportDataString(Record())) << "the loaded record replaces it at once";
}

// A sound value for the object that a case does not damage, so that a failure points to the other
// one.
constexpr const char* GoodGame = R"({"MaxLevelRescue":14,"Money":500})";
constexpr const char* GoodWeapon = R"({"EquipId":3,"TryGunId":-1,"Owners":[1,3],"Opens":[3]})";

void GoodGameLoaded(const VeskConfig& r) {
    EXPECT_EQ(r.GameData->MaxLevelRescue, 14);
    EXPECT_EQ(r.GameData->Money, 500);
}
// Gun 3 can stay equipped because the list of owners loaded with it contains 3.
void GoodWeaponLoaded(const VeskConfig& r) {
    EXPECT_EQ(r.WeaponData->EquipId, 3);
    EXPECT_EQ(r.WeaponData->Owners, (std::vector<int>{1, 3}));
}

INSTANTIATE_TEST_SUITE_P(
    Members, BadMemberTest,
    ::testing::Values(
        BadMemberCase{"StringForNumber", R"({"MaxLevelRescue":14,"Money":"500","Energy":3})", GoodWeapon,
                      "GameData.Money",
                      [](const VeskConfig& r) {
                          // The string "500" is not converted to a number. Money stays at 0 while
                          // its neighbours in the same object load normally.
                          EXPECT_EQ(r.GameData->Money, 0);
                          EXPECT_EQ(r.GameData->Energy, 3);
                          EXPECT_EQ(r.GameData->MaxLevelRescue, 14);
                          GoodWeaponLoaded(r);
                      }},
        BadMemberCase{"AboveInt32", R"({"MaxLevelRescue":14,"Money":2147483648})", GoodWeapon,
                      "GameData.Money",
                      [](const VeskConfig& r) {
                          // 2147483648 is one more than INT_MAX. Too large a balance ends at the
                          // limit, while the next case, one below INT_MIN, ends at 0.
                          EXPECT_EQ(r.GameData->Money, INT_MAX) << "clamped, not dropped";
                          EXPECT_EQ(r.GameData->MaxLevelRescue, 14);
                      }},
        BadMemberCase{"BelowInt32", R"({"MaxLevelRescue":14,"Money":-2147483649})", GoodWeapon,
                      "GameData.Money", [](const VeskConfig& r) { EXPECT_EQ(r.GameData->Money, 0); }},
        BadMemberCase{"NegativeLevel", R"({"MaxLevelRescue":-5,"Money":500})", GoodWeapon,
                      "GameData.MaxLevelRescue",
                      [](const VeskConfig& r) {
                          // Levels count from 1, so -5 is raised to 1 and the money beside it is
                          // kept.
                          EXPECT_EQ(r.GameData->MaxLevelRescue, 1);
                          EXPECT_EQ(r.GameData->Money, 500);
                      }},
        BadMemberCase{"GunNotInTheCatalogue", GoodGame,
                      R"({"EquipId":99999,"TryGunId":77,"Owners":[99999,3],"Opens":[]})",
                      "WeaponData.EquipId",
                      [](const VeskConfig& r) {
                          // Gun 99999 comes first in Owners but has no catalogue row, so the
                          // choice passes over it and falls on 3.
                          EXPECT_EQ(r.WeaponData->EquipId, 3) << "the first owned gun that exists";
                          // The tried gun 77 is unknown too and goes back to -1, the value a first
                          // run stores.
                          EXPECT_EQ(r.WeaponData->TryGunId, -1);
                          GoodGameLoaded(r);
                      }},
        BadMemberCase{"NoGunAtAll", GoodGame, R"({"EquipId":4,"TryGunId":-1,"Owners":[],"Opens":[]})",
                      "WeaponData.EquipId",
                      [](const VeskConfig& r) {
                          // With no owner entry to fall back on, gun 1 is both equipped and added
                          // to Owners, so the equipped gun is an owned one.
                          EXPECT_EQ(r.WeaponData->EquipId, 1) << "the starting gun";
                          EXPECT_EQ(r.WeaponData->Owners, std::vector<int>{1});
                      }},
        BadMemberCase{"Fraction", R"({"MaxLevelRescue":14.5,"Money":500})", GoodWeapon,
                      "GameData.MaxLevelRescue",
                      [](const VeskConfig& r) {
                          // 14.5 is neither rounded nor cut to 14. The member counts as unreadable
                          // and takes its first-run value.
                          EXPECT_EQ(r.GameData->MaxLevelRescue, 1);
                          EXPECT_EQ(r.GameData->Money, 500);
                      }},
        BadMemberCase{"ListNotArray", GoodGame, R"({"EquipId":3,"Owners":7,"Opens":[3]})",
                      "WeaponData.Owners",
                      [](const VeskConfig& r) {
                          // One bad member has a second effect here. Owners falls back to {1},
                          // after which the stored EquipId 3 is no longer owned and becomes 1,
                          // while Opens still loads as stored.
                          EXPECT_EQ(r.WeaponData->Owners, std::vector<int>{1});
                          EXPECT_EQ(r.WeaponData->EquipId, 1) << "gun 3 is not owned";
                          EXPECT_EQ(r.WeaponData->Opens, std::vector<int>{3});
                          GoodGameLoaded(r);
                      }},
        BadMemberCase{"StringInList", GoodGame, R"({"EquipId":3,"Owners":[1,"3"],"Opens":[3]})",
                      "WeaponData.Owners[1]",
                      [](const VeskConfig& r) {
                          EXPECT_EQ(r.WeaponData->Owners, std::vector<int>{1})
                              << "the list is taken whole or not at all";
                          // The list that named gun 3 was refused, so gun 3 cannot stay equipped
                          // even though EquipId itself was readable.
                          EXPECT_EQ(r.WeaponData->EquipId, 1);
                      }},
        BadMemberCase{"NullInList", GoodGame, R"({"EquipId":3,"Owners":[1,3],"Opens":[null]})",
                      "WeaponData.Opens[0]",
                      [](const VeskConfig& r) {
                          // A null element makes the list fall back to its empty first-run value,
                          // and the log names the element by its index.
                          EXPECT_TRUE(r.WeaponData->Opens.empty());
                          GoodWeaponLoaded(r);
                      }},
        BadMemberCase{"SubRecordNotObject", "[500]", GoodWeapon, "GameData",
                      [](const VeskConfig& r) {
                          EXPECT_EQ(*r.GameData, *VeskSave::FirstRunRecord().GameData)
                              << "as the first run left it, like an absent one";
                          GoodWeaponLoaded(r);
                      }}),
    [](const auto& info) { return std::string{info.param.Name}; });

TEST_F(VeskSaveTest, EverySaveWritesTheWholeRecordAtOnce) {
    Start();
    const int writes = Writes();
    // Changing the record in memory writes nothing by itself. The one write counted below comes
    // from SaveVeskConfig.
    VeskSave::VeskConfig.GameData->Money = 77;
    VeskSave::SaveVeskConfig();
    EXPECT_EQ(Writes(), writes + 1);
    const auto stored = JsonUtils::ParserDataFromJsonString<VeskConfig>(Stored());
    EXPECT_EQ(stored, Record());
}

// Every original a load could not take as it stands stays retrievable, each under its own key.
TEST_F(VeskSaveTest, EachDamagedRecordIsKeptUnderItsOwnKey) {
    // Three loads in a row each keep an original: a text that does not parse, a readable record
    // with missing members and a value of the wrong type. They end up as copies 1, 2 and 3.
    StartWith("not json");
    ExpectFirstRunState();
    StartWith(R"({"GameData":{"Money":100},"IsFirst":true})");
    EXPECT_EQ(Record().GameData->Money, 100);
    // The integer is stored directly and followed by a plain Start(), because StartWith would
    // write a string under the key.
    PlayerPrefs::SetInt(VeskSave::Key, 42);
    Start();
    ExpectFirstRunState();
    EXPECT_EQ(PlayerPrefs::GetString(VeskSave::KeptCopyKey(1)), "not json");
    EXPECT_EQ(PlayerPrefs::GetString(VeskSave::KeptCopyKey(2)),
              R"({"GameData":{"Money":100},"IsFirst":true})");
    EXPECT_EQ(PlayerPrefs::GetString(VeskSave::KeptCopyKey(3)), "42") << "an integer in place of the record";
    EXPECT_EQ(PlayerPrefs::GetInt(VeskSave::UnreadableCountKey), 3);
}

TEST_F(VeskSaveTest, OnlyTheFirstAndTheNewestCopiesAreKept) {
    // A copy without a stored count stands for number 1, so the next one kept must take number 2
    // and leave this text alone.
    PlayerPrefs::SetString(VeskSave::UnreadableKey, "from an older build, before copies were counted");
    // The loop starts at 2 so that the number in each text matches the key it is expected under.
    for (int i = 2; i <= VeskSave::KeptCopies + 3; ++i) VeskSave::KeepAside("copy " + std::to_string(i));
    EXPECT_EQ(PlayerPrefs::GetString(VeskSave::KeptCopyKey(1)),
              "from an older build, before copies were counted");
    int kept = 0;
    for (int i = 2; i <= VeskSave::KeptCopies + 3; ++i) kept += PlayerPrefs::HasKey(VeskSave::KeptCopyKey(i));
    // Copy 1 is outside this count, so the other KeptCopies - 1 places go to the newest. With the
    // last number at KeptCopies + 3 those are 5 and up, which makes 4 the highest number dropped.
    EXPECT_EQ(kept, VeskSave::KeptCopies - 1);
    EXPECT_FALSE(PlayerPrefs::HasKey(VeskSave::KeptCopyKey(4)));
    EXPECT_EQ(PlayerPrefs::GetString(VeskSave::KeptCopyKey(VeskSave::KeptCopies + 3)),
              "copy " + std::to_string(VeskSave::KeptCopies + 3));
}

// What a newer build wrote comes back unchanged after this build has played and saved.
TEST_F(VeskSaveTest, MembersThisBuildDoesNotKnowSurviveASave) {
    std::string text(FirstRunRecord);
    // Nine is the length of the matched text "Money":0 with its quotes, so the unknown member
    // lands inside GameData right after it.
    text.replace(text.find(R"("Money":0)"), 9, R"("Money":0,"Gems":{"Blue":3})");
    // Inserting before the final brace makes Season the last member of the root object.
    text.insert(text.size() - 1, R"(,"Season":{"Pass":true,"Tier":[1,2]})");
    LogCapture log;
    StartWith(text);
    // Two changes are made through the models, so the unknown members have to survive repeated
    // saves and not just the load.
    GameModels::SetMoney(250);
    GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    const auto stored = JsonUtils::Json::parse(Stored());
    EXPECT_EQ(stored["GameData"]["Money"], 250);
    EXPECT_EQ(stored["GameData"]["Gems"], JsonUtils::Json::parse(R"({"Blue":3})"));
    EXPECT_EQ(stored["Season"], JsonUtils::Json::parse(R"({"Pass":true,"Tier":[1,2]})"));
    // Unknown members are logged by path in one list, with the nested one named through its
    // parent.
    EXPECT_NE(log.Text().find("GameData.Gems, Season"), std::string::npos) << log.Text();
    EXPECT_FALSE(PlayerPrefs::HasKey(VeskSave::UnreadableKey))
        << "nothing was lost, so nothing is kept aside";
}

TEST_F(VeskSaveTest, ADamagedRecordsBytesReachTheLogEscaped) {
    LogCapture log;
    // The text holds a control byte, a byte that never occurs in UTF-8 and the escape byte that
    // begins terminal sequences. Written raw, the last could change how a terminal shows the log.
    StartWith(std::string("{\"GameData\":\x01\xff\x1b[2J", 17));
    const std::string text = log.Text();
    EXPECT_EQ(text.find('\x1b'), std::string::npos) << text;
    EXPECT_EQ(text.find('\xff'), std::string::npos) << text;
    EXPECT_NE(text.find("unreadable"), std::string::npos) << text;
}
