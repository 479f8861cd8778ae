// The level checker's rules, each broken once.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/SceneManager.h"
#include "engine/loop/EngineServices.h"
#include "game/flow/LevelFile.h"
#include "tools/levelcheck/LevelCheck.h"

namespace {

using GameEnum::GameChildType;
using nlohmann::json;

json GoodLevel() {
    return json::parse(R"({
      "format": 1, "name": "Level_4",
      "LevelManager": {"GameChildType": "KillAll", "HelicopterSpeed": 4,
                       "HelicopterPath": {"points": [[110, 30, 0], [110, 30, 100]]}},
      "triggers": [{"distance": 20, "kind": "Spawn", "spawners": ["A"]}],
      "girls": [{"name": "Girl", "kind": "GirlKillAll", "position": [90, 0, 90]}],
      "spawners": [
        {"name": "A", "position": [48, 0, 90], "TriggerType": "ByTrigger", "NumberSpawn": 3, "Speed": 2,
         "EnemyHealth": 300, "EnemyList": ["Zombie_1"]},
        {"name": "B", "position": [6, 0, 6], "TriggerType": "ByTimeDelay", "TimeDelay": 5, "NumberSpawn": 3,
         "Speed": 2, "EnemyHealth": 300, "EnemyList": ["Zombie_1"]}],
      "city": {"seed": 5, "columns": 4, "rows": 4}, "timeOfDay": "Dusk"
    })");
}

// Turns the document back into text and loads it as a level file, with a file name made from its
// own name, so renaming a level in a test keeps the two in step. A document the loader refuses
// never reaches the checker: it fails the test here and gives an empty list. A case must therefore
// break a rule of the checker and still load.
std::vector<LevelCheck::Problem> Check(const json& doc) {
    engine::EngineServices::Install();  // the checker builds the level's navigation in a scene
    LevelFile::Result r = LevelFile::Parse(doc.dump(), doc["name"].get<std::string>() + ".json");
    // The message is built only when the expectation fails, so Failure is not touched for a level
    // that loaded.
    EXPECT_TRUE(r) << r.Failure->ToString();
    return r ? LevelCheck::CheckLevel(*r.Level, "test.json") : std::vector<LevelCheck::Problem>{};
}

TEST(LevelCheckTest, CampaignPlanTable) {
    // The modes come as a list because M_Level_3 has two of them; the comparison covers their
    // order too. The rows include the last levels, Level_50 and G_Level_10, to pair with the
    // refused names below.
    const std::pair<const char*, std::vector<GameChildType>> cases[] = {
        {"Level_1", {GameChildType::Hostage}},
        {"Level_2", {GameChildType::Hostage}},
        {"Level_3", {GameChildType::Ace}},
        {"Level_4", {GameChildType::KillAll}},
        {"Level_5", {GameChildType::Hostage}},
        {"Level_6", {GameChildType::Ace}},
        {"Level_7", {GameChildType::Giant}},
        {"Level_8", {GameChildType::KillAll}},
        {"Level_9", {GameChildType::Hostage}},
        {"Level_10", {GameChildType::Boss}},
        {"Level_24", {GameChildType::KillAll}},
        {"Level_50", {GameChildType::Boss}},
        {"G_Level_10", {GameChildType::Giant}},
        {"M_Level_3", {GameChildType::Hostage, GameChildType::KillAll}},
    };
    for (const auto& [name, modes] : cases) {
        auto planned = LevelCheck::PlannedModes(name);
        // Stops the test before the empty optional would be dereferenced.
        ASSERT_TRUE(planned) << name;
        EXPECT_EQ(*planned, modes) << name;
    }
    // One below the first number, one past the last of two series, a missing number, text after
    // the number and an unknown prefix.
    for (const char* outside : {"Level_0", "Level_51", "G_Level_11", "M_Level_", "Level_4x", "Other_1"})
        EXPECT_FALSE(LevelCheck::PlannedModes(outside)) << outside;
}

// The baseline for the tables below: a message found there comes from the case's own change only
// as long as this document gives none.
TEST(LevelCheckTest, AGoodLevelHasNoProblems) {
    auto problems = Check(GoodLevel());
    for (const auto& p : problems) ADD_FAILURE() << p.Message;
}

// Makes one change per case to a fresh good level and looks for the rule's message among the
// problems found. Further problems do not matter, so a case may upset a second rule.
TEST(LevelCheckTest, EachBrokenRuleIsReported) {
    struct Case {
        const char* What;
        std::function<void(json&)> Break;
        const char* Message;
    };
    // Message is a piece of the expected text, enough to tell the rule and the item. The numbers
    // follow from GoodLevel: a trigger at 150 is past the end of a path 100 long, and 40 columns
    // by 4 rows make 160 blocks, which breaks the width limit of 32 but, at four lots a block,
    // stays under the limit on lots.
    const Case cases[] = {
        {"off plan", [](json& d) { d["LevelManager"]["GameChildType"] = "Hostage"; },
         "is a Hostage level; the campaign plan makes Level_4 KillAll"},
        {"trigger past the end", [](json& d) { d["triggers"][0]["distance"] = 150; }, "triggers[0] lies 150"},
        {"never fired", [](json& d) { d["spawners"][1]["TriggerType"] = "ByTrigger"; },
         "spawner 'B' fires by trigger, but no trigger names it"},
        {"girl in a building",
         [](json& d) {
             // Between the lines at 6 and 48 on both axes, so inside a block. The later cases use
             // the same point for the same purpose.
             d["girls"][0]["position"] = {25, 0, 25};
         },
         "girl 'Girl' stands at [25, 0, 25], not on open ground"},
        {"spawner outside the city",
         [](json& d) {
             // Below the lowest line at 6 in x, while z stays on it, so the point is off the
             // city's west side.
             d["spawners"][0]["position"] = {-20, 0, 6};
         },
         "spawner 'A' stands at [-20, 0, 6], not on open ground"},
        {"girl in the air",
         [](json& d) {
             // Only the height changes. Seen from above the girl still stands on open ground, so
             // it takes the navigation mesh to notice her.
             d["girls"][0]["position"] = {90, 40, 90};
         },
         "girl 'Girl' stands off the navigation mesh"},
        {"spawner in the air",
         [](json& d) {
             // Again the x and z of the good level, with the height alone wrong.
             d["spawners"][1]["position"] = {6, 40, 6};
         },
         "spawner 'B' stands off the navigation mesh"},
        {"nothing to kill",
         [](json& d) {
             // The trigger goes as well, because it names spawner A and would otherwise point at
             // nothing.
             d.erase("spawners");
             d.erase("triggers");
         },
         "is a KillAll level without spawners"},
        {"standing still", [](json& d) { d["LevelManager"]["HelicopterSpeed"] = 0; },
         "the helicopter starts at speed 0"},
        {"city too wide", [](json& d) { d["city"]["columns"] = 40; },
         "the city is 40 x 4 blocks; at most 32"},
        {"too many lots",
         [](json& d) {
             // 20 by 20 is 400 blocks and 1600 lots, four to a block. Both sides stay under the
             // limit of 32, so this reaches the limit on lots and not the one on width.
             d["city"]["columns"] = 20;
             d["city"]["rows"] = 20;
         },
         "the city has 1600 building lots; at most 1024"},
        {"unknown zombie",
         [](json& d) {
             // The first name is a known template, so the message has to pick out the second one.
             d["spawners"][0]["EnemyList"] = {"Zombie_1", "Zombi_2"};
         },
         "spawner 'A' names the template 'Zombi_2', which the game does not have"},
        {"no time of day", [](json& d) { d.erase("timeOfDay"); }, "names no timeOfDay"},
    };
    for (const Case& c : cases) {
        // A new copy for each case, so that one change does not leak into the next.
        json doc = GoodLevel();
        c.Break(doc);
        auto problems = Check(doc);
        bool found = false;
        // Matches any problem in the list, not just the first; the first one is printed on failure
        // as a hint to what was reported instead.
        for (const auto& p : problems) found = found || p.Message.find(c.Message) != std::string::npos;
        EXPECT_TRUE(found) << c.What << ": " << (problems.empty() ? "no problem" : problems.front().Message);
    }
}

// A kill-all level with a cannon at a junction, a junction's lights and a railway down a street.
json StreetLevel() {
    json d = GoodLevel();
    // The outermost braces make an array with one element. The next pair becomes an object,
    // because everything in it is a two-item list that starts with a string; a position such as
    // {132, 0, 132} stays an array.
    d["cannons"] = {{{"name", "Gun"}, {"position", {132, 0, 132}}, {"rotation", {0, 180, 0}}}};
    d["trafficLights"] = json::parse(R"([{"name": "Junction", "firstLights": [
        {"position": [43, 0, 43], "crosswalk": {"position": [60, 0, 48], "size": [4, 12]}}], "secondLights": []}])");
    d["levelCrossings"] = {{{"name", "Rail"}, {"position", {174, 0, 90}}, {"railLength", 160}}};
    return d;
}

TEST(LevelCheckTest, StreetLifeStandsOnTheCitysOpenGround) {
    // The unbroken street level must give no problem, or the cases below would prove nothing about
    // their own change.
    for (const auto& p : Check(StreetLevel())) ADD_FAILURE() << p.Message;
    struct Case {
        const char* What;
        std::function<void(json&)> Break;
        const char* Message;
    };
    const Case cases[] = {
        {"cannon in a building",
         [](json& d) {
             d["cannons"][0]["position"] = {25, 0, 25};
         },
         "cannon 'Gun' stands at [25, 0, 25], not on open ground"},
        {"cannon at the kerb, its sandbags in a wall",
         [](json& d) {
             // 5.5 to the side of the line at x 132, and at z 150 away from the junction at 132.
             // This case is about the footprint around the cannon and not about its centre point.
             d["cannons"][0]["position"] = {137.5, 0, 150};
         },
         "the base of cannon 'Gun' reaches"},
        {"crosswalk into a building",
         [](json& d) {
             // The light at index 0 is "light 1" in the message, which counts from one, while a
             // message such as "triggers[0]" counts from zero.
             d["trafficLights"][0]["firstLights"][0]["crosswalk"]["position"] = {25, 0, 25};
         },
         "the crosswalk of light 1 of 'Junction' stands at"},
        {"railway across the blocks",
         [](json& d) {
             d["levelCrossings"][0]["rotation"] = {0, 90, 0};
         },
         "the railway of 'Rail' runs through"},
        {"no city", [](json& d) { d.erase("city"); }, "has street life"},
    };
    for (const Case& c : cases) {
        json doc = StreetLevel();
        c.Break(doc);
        auto problems = Check(doc);
        bool found = false;
        for (const auto& p : problems) found = found || p.Message.find(c.Message) != std::string::npos;
        EXPECT_TRUE(found) << c.What << ": " << (problems.empty() ? "no problem" : problems.front().Message);
    }
}

// A giant wave: giants and cars of known kinds on open ground, each car in reach of each giant.
json GoodGiantLevel() {
    // Reworks the good level into a giant wave and keeps its city and flight path. What belongs to
    // the other modes has to go: the time of day, the girls and the spawners, and with them the
    // trigger that names spawner A.
    json d = GoodLevel();
    d["name"] = "G_Level_2";
    d.erase("timeOfDay");
    d["LevelManager"]["GameChildType"] = "Giant";
    d.erase("girls");
    d.erase("spawners");
    // json::array() writes an empty list, where a bare {} would assign null.
    d["triggers"] = json::array();
    d["superGiants"] = {
        {{"name", "G1"}, {"kind", "SuperGiant_1"}, {"position", {6, 0, 6}}, {"health", 4000}}};
    d["cars"] = {{{"name", "C1"}, {"kind", "Car_1"}, {"position", {90, 0, 132}}}};
    return d;
}

TEST(LevelCheckTest, AGiantLevelNeedsGiantsAndCarsItCanBuildAndReach) {
    // The unbroken wave first, as in the other tables.
    for (const auto& p : Check(GoodGiantLevel())) ADD_FAILURE() << p.Message;
    struct Case {
        const char* What;
        std::function<void(json&)> Break;
        const char* Message;
    };
    // The giants are removed with their key and the cars are replaced by an empty list, so both
    // ways of having none are covered. The unknown giant is Zombie_1, a name that is valid for a
    // spawner but not here.
    const Case cases[] = {
        {"no giants", [](json& d) { d.erase("superGiants"); }, "is a Giant level without super giants"},
        {"no cars", [](json& d) { d["cars"] = json::array(); }, "is a Giant level without cars"},
        {"unknown giant", [](json& d) { d["superGiants"][0]["kind"] = "Zombie_1"; },
         "superGiants 'G1' is of kind 'Zombie_1', which this build does not have"},
        {"car in a building",
         [](json& d) {
             d["cars"][0]["position"] = {25, 0, 25};
         },
         "cars 'C1' stands at [25, 0, 25], not on open ground"},
        {"giants in a hostage level",
         [](json& d) {
             // Name and mode change together so that they still agree with the campaign plan. The
             // level now lacks a hostage girl as well, which the search for one message lets pass.
             d["name"] = "Level_1";
             d["LevelManager"]["GameChildType"] = "Hostage";
         },
         "has super giants or cars, which only a Giant level plays"},
        {"a giant wave at dusk", [](json& d) { d["timeOfDay"] = "Dusk"; },
         "names the timeOfDay Dusk, but the Giant waves keep the game's own daylight"},
    };
    for (const Case& c : cases) {
        json doc = GoodGiantLevel();
        c.Break(doc);
        auto problems = Check(doc);
        bool found = false;
        for (const auto& p : problems) found = found || p.Message.find(c.Message) != std::string::npos;
        EXPECT_TRUE(found) << c.What << ": " << (problems.empty() ? "no problem" : problems.front().Message);
    }
}

// A level without city or path. The road segments start at z 0, 460 and 920, so each one begins
// 460 after the one before, and three is the fewest the checker takes. BossId 4 is the highest id
// it accepts.
json GoodBossLevel() {
    return json::parse(R"({
      "format": 1, "name": "Level_10",
      "LevelManager": {"GameChildType": "Boss", "HelicopterMoveType": "Transform", "HelicopterSpeed": 14,
                       "HelicopterRotation": [0, 90, 0], "BossId": 4},
      "timeOfDay": "Night",
      "roads": [
        {"name": "R1", "kind": "Avenue", "position": [0, 0, 0]},
        {"name": "R2", "kind": "Avenue", "position": [0, 0, 460], "seed": 3},
        {"name": "R3", "kind": "Avenue", "position": [0, 0, 920]}]
    })");
}

// Covers both directions of the rule: what a boss level must have, and that a road is refused in a
// level of another mode.
TEST(LevelCheckTest, BossLevelsFlyStraightDownARoadOfSegmentsEndToEnd) {
    for (const auto& p : Check(GoodBossLevel())) ADD_FAILURE() << p.Message;
    struct Case {
        const char* What;
        std::function<void(json&)> Break;
        const char* Message;
    };
    // Taking away the road at index 2 leaves two segments that still join, so only their number is
    // wrong. BossId 5 is refused although there are five bosses, since the ids start at 0.
    const Case cases[] = {
        {"on a path",
         [](json& d) {
             d["LevelManager"]["HelicopterMoveType"] = "FollowPath";
             // The path comes with the move type, so the level is complete for following a path
             // and only the choice itself is wrong.
             d["LevelManager"]["HelicopterPath"] = json::parse(R"({"points": [[0, 15, 0], [0, 15, 100]]})");
         },
         "its HelicopterMoveType must be Transform"},
        {"standing still", [](json& d) { d["LevelManager"]["HelicopterSpeed"] = 0; },
         "HelicopterSpeed above 0"},
        {"unknown boss", [](json& d) { d["LevelManager"]["BossId"] = 5; },
         "BossId 5 is not one of the 5 bosses"},
        {"short road", [](json& d) { d["roads"].erase(2); }, "at least 3 road segments, not 2"},
        {"gap",
         [](json& d) {
             // The segment should begin at 920, so this leaves a gap of 80 before it.
             d["roads"][2]["position"] = {0, 0, 1000};
         },
         "'R3' lies at z 1000"},
        {"sideways",
         [](json& d) {
             // z stays at 460, where the segment joins its neighbours; only x leaves the axis.
             d["roads"][1]["position"] = {10, 0, 460};
         },
         "'R2' must lie on the z axis"},
    };
    for (const Case& c : cases) {
        json doc = GoodBossLevel();
        c.Break(doc);
        auto problems = Check(doc);
        bool found = false;
        for (const auto& p : problems) found = found || p.Message.find(c.Message) != std::string::npos;
        EXPECT_TRUE(found) << c.What << ": " << (problems.empty() ? "no problem" : problems.front().Message);
    }
    // The road is taken from the good boss level, so the road itself is in order and only its
    // place in a KillAll level is wrong. The whole message is compared here, not a piece of it.
    json killAll = GoodLevel();
    killAll["roads"] = GoodBossLevel()["roads"];
    bool found = false;
    for (const auto& p : Check(killAll)) found = found || p.Message == "only a boss level has a road";
    EXPECT_TRUE(found);
}

// An AceStage trigger points at a girl by her index: stage 0 at distance 20 is Anna, stage 1 at 60
// is Bea. The path starts at z 0 and runs straight along z, so these distances are also the girls'
// z positions. Anna's group holds both shooters, and Bea's empty group is allowed.
json GoodAceLevel() {
    return json::parse(R"({
      "format": 1, "name": "Level_3",
      "LevelManager": {"GameChildType": "Ace", "HelicopterSpeed": 4,
                       "HelicopterPath": {"points": [[48, 13, 0], [48, 13, 160]]}},
      "triggers": [{"distance": 20, "kind": "AceStage", "stage": 0},
                   {"distance": 60, "kind": "AceStage", "stage": 1}],
      "girls": [{"name": "Anna", "kind": "GirlAce", "position": [46, 0, 20], "enemyGroup": ["S1", "S2"]},
                {"name": "Bea", "kind": "GirlAce", "position": [46, 0, 60], "enemyGroup": []}],
      "shooters": [{"name": "S1", "position": [44, 0, 18]}, {"name": "S2", "position": [44, 0, 22]}],
      "city": {"seed": 5, "columns": 4, "rows": 4}, "timeOfDay": "Morning"
    })");
}

TEST(LevelCheckTest, AnAceLevelsStopsGroupsAndShooters) {
    for (const auto& p : Check(GoodAceLevel())) ADD_FAILURE() << p.Message;
    struct Case {
        const char* What;
        std::function<void(json&)> Break;
        const char* Message;
    };
    // The stages must rise along the path and appear once each, and a shooter must belong to a
    // girl. Dropping the trigger at index 1 leaves Bea, who is "ace girl 1" in a message that
    // counts from zero, without a stage.
    const Case cases[] = {
        {"a girl of another kind",
         [](json& d) {
             d["girls"].push_back({{"kind", "GirlKillAll"}, {"position", {46, 0, 90}}});
         },
         "of an ace level is not a GirlAce"},
        {"a stage never reached", [](json& d) { d["triggers"].erase(1); },
         "no trigger reaches the stage of ace girl 1"},
        {"stages out of order",
         [](json& d) {
             // Swapped, so the helicopter would meet stage 1 at 20 and stage 0 at 60.
             d["triggers"][0]["stage"] = 1;
             d["triggers"][1]["stage"] = 0;
         },
         "is out of order"},
        {"a stage twice", [](json& d) { d["triggers"][1]["stage"] = 0; }, "is out of order"},
        {"a shooter nobody's", [](json& d) { d["girls"][0]["enemyGroup"] = {"S1"}; },
         "shooter 'S2' is in no girl's group"},
        {"a group of five",
         [](json& d) {
             // Adds S3 to S5 at z 19, 20 and 21, which takes the group from two to five. They go
             // into both lists, so no shooter is left without a girl and no group names a missing
             // one.
             for (int i = 3; i <= 5; ++i) {
                 const std::string name = "S" + std::to_string(i);
                 d["shooters"].push_back({{"name", name}, {"position", {44, 0, 16 + i}}});
                 d["girls"][0]["enemyGroup"].push_back(name);
             }
         },
         "is held by 5 shooters; a group has at most 4"},
        {"a shooter in a building",
         [](json& d) {
             // S2 stays in Anna's group, so only the place is wrong.
             d["shooters"][1]["position"] = {25, 0, 25};
         },
         "shooter 'S2' stands at [25, 0, 25], not on open ground"},
        {"shooters elsewhere",
         [](json& d) {
             // Level_4 is KillAll in the plan, so the change of mode itself is not at fault; the
             // girls and shooters left behind are.
             d["name"] = "Level_4";
             d["LevelManager"]["GameChildType"] = "KillAll";
         },
         "only an ace level has captive girls and shooters"},
    };
    for (const Case& c : cases) {
        json doc = GoodAceLevel();
        c.Break(doc);
        auto problems = Check(doc);
        bool found = false;
        for (const auto& p : problems) found = found || p.Message.find(c.Message) != std::string::npos;
        EXPECT_TRUE(found) << c.What << ": " << (problems.empty() ? "no problem" : problems.front().Message);
    }
}

// Each sub-mode refused without what it is played with; the speed rule accepts a start trigger.
TEST(LevelCheckTest, EachSubModeNeedsWhatItIsPlayedWith) {
    // Having no girls and having only a girl of another kind must lead to the same message.
    struct Case {
        const char* Name;
        const char* Mode;
        const char* Girls;
        const char* Message;  // empty: no problem of this kind
    } cases[] = {
        {"Level_1", "Hostage", R"([])", "is a Hostage level without a girl of kind Hostage"},
        {"Level_1", "Hostage", R"([{"name":"G","kind":"GirlKillAll","position":[90,0,90]}])",
         "is a Hostage level without a girl of kind Hostage"},
    };
    for (const Case& c : cases) {
        json doc = GoodLevel();
        // Name and mode are set together to satisfy the campaign plan; the spawners of the good
        // level stay.
        doc["name"] = c.Name;
        doc["LevelManager"]["GameChildType"] = c.Mode;
        doc["girls"] = json::parse(c.Girls);
        auto problems = Check(doc);
        bool found = false;
        for (const auto& p : problems) found = found || p.Message.find(c.Message) != std::string::npos;
        EXPECT_TRUE(found) << c.Name << " " << c.Girls << ": expected '" << c.Message << "'";
    }

    // Speed 0 alone is refused in the table further up. Here a Speed trigger at distance 0 sets it
    // to 4 right at the start, so the helicopter does move and no problem may be reported.
    json started = GoodLevel();
    started["LevelManager"]["HelicopterSpeed"] = 0;
    started["triggers"].push_back({{"distance", 0}, {"kind", "Speed"}, {"speed", 4}});
    for (const auto& p : Check(started)) ADD_FAILURE() << p.Message;
}

}  // namespace
