// Reading level files: a valid file in full, every kind of malformed file, and the game's own files.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/nav/NavMeshWorld.h"
#include "game/flow/LevelFile.h"

namespace {

using nlohmann::json;

// Feeds level documents to LevelFile and checks either the data that comes out or the failure with
// its file, member and message. ValidLevel is the common base: it fills in many members and leaves
// others out, so the same text serves for given values, defaults and generated names. The
// malformed cases each break one thing in a fresh copy, so an edit to ValidLevel can shift the
// indexes and limits they expect. The last two tests also read from disk, one of them going
// through the game's own level folder.
json ValidLevel() {
    return json::parse(R"({
      "format": 1,
      "name": "Level_9",
      "LevelManager": {
        "GameChildType": "KillAll", "FinishDir": "YA", "HelicopterMoveType": "FollowPath",
        "HelicopterSpeed": 4.5, "HelicopterRotation": [0, 90, 0],
        "HelicopterPath": {"points": [[0, 20, 0], [10, 20, 40], [0, 22, 80]]},
        "IsMotionRotation": false, "IsAnglePitch": true, "BossId": 2, "EnemyScale": 1.5
      },
      "triggers": [
        {"distance": 10, "kind": "Spawn", "spawners": ["North", "Spawner_2"]},
        {"distance": 50, "kind": "Speed", "speed": 0},
        {"distance": 60, "kind": "AceStage", "stage": 0}
      ],
      "girls": [{"kind": "GirlKillAll", "Id": 3, "position": [6, 0, 6]},
                {"name": "Captive", "kind": "GirlAce", "position": [48, 0, 48], "enemyGroup": ["Gunman", "Shooter_2"]}],
      "shooters": [{"name": "Gunman", "position": [50, 0, 46], "rotation": [0, 180, 0], "Health": 250,
                    "TimeShoot": 3.5},
                   {"position": [46, 0, 50]}],
      "spawners": [
        {"name": "North", "position": [6, 0, 48], "TriggerType": "ByTrigger", "NumberSpawn": 5, "Speed": 2,
         "EnemyHealth": 300, "EnemyList": ["Zombie_1"], "IsShowArrow": true, "Arrow": [6, 3, 48]},
        {"position": [48, 0, 6], "TriggerType": "ByTimeDelay", "TimeDelay": 12, "SpawnType": "Giant",
         "NumberSpawn": 1, "Speed": 1.5, "EnemyGiantHealth": 4000, "EnemyGiantList": ["Giant_1"]}
      ],
      "cars": [{"name": "Car_A", "kind": "Taxi", "position": [1, 0, 2], "hostages": 2}],
      "cannons": [{"name": "Gun", "position": [6, 0, 90], "rotation": [0, 90, 0], "TimeFire": 9, "CrewHealth": 40},
                  {"position": [48, 0, 90]}],
      "trafficLights": [{"timeInterval": 7,
                         "firstLights": [{"position": [42, 0, 42],
                                          "crosswalk": {"position": [48, 0, 40], "rotation": [0, 90, 0],
                                                        "size": [3, 10], "CanCross": false, "pedestrians": 4}}],
                         "secondLights": []}],
      "levelCrossings": [{"name": "Rail", "position": [90, 0, 48], "roadWidth": 10, "railLength": 100,
                          "wagons": 5, "trainSpeed": 20, "firstTrain": 1, "trainInterval": 30},
                         {"position": [132, 0, 48]}],
      "city": {"seed": 7, "columns": 3, "rows": 2, "height": [5, 9], "openBlocks": [[2, 1]]},
      "timeOfDay": "Night"
    })");
}

// The document is turned back into text so that it takes the same way as a file's content. The
// default file name has to agree with the "name" member, since the parser compares the two.
LevelFile::Result Parse(const json& doc, const char* file = "Level_9.json") {
    return LevelFile::Parse(doc.dump(), file);
}

TEST(LevelFileTest, AValidFileGivesEveryField) {
    LevelFile::Result r = Parse(ValidLevel());
    // The failure is read only when the assertion fails, which is when there is one.
    ASSERT_TRUE(r) << r.Failure->ToString();
    const LevelData& level = *r.Level;
    EXPECT_EQ(level.Name, "Level_9");
    EXPECT_EQ(level.TimeOfDay, GameEnum::TimeOfDay::Night);
    EXPECT_EQ(level.Manager.GameChildType, GameEnum::GameChildType::KillAll);
    EXPECT_EQ(level.Manager.FinishDir, GameEnum::HelicopterFinishDirection::YA);
    EXPECT_FLOAT_EQ(level.Manager.HelicopterSpeed, 4.5f);
    EXPECT_EQ(level.Manager.HelicopterRotation, (engine::Vector3{0, 90, 0}));
    // The path is optional, so it is asserted before it is dereferenced; the same goes for the
    // city further down.
    ASSERT_TRUE(level.Manager.HelicopterPath);
    EXPECT_EQ(level.Manager.HelicopterPath->Points.size(), 3u);
    EXPECT_FALSE(level.Manager.IsMotionRotation);
    EXPECT_TRUE(level.Manager.IsAnglePitch);
    EXPECT_EQ(level.Manager.BossId, 2);
    EXPECT_FLOAT_EQ(level.Manager.EnemyScale, 1.5f);

    ASSERT_EQ(level.Triggers.size(), 3u);
    // "Spawner_2" is written nowhere in the spawner list: it is the generated name of the second,
    // unnamed entry, so references have to be checked after the numbering.
    EXPECT_EQ(level.Triggers[0].Spawners, (std::vector<std::string>{"North", "Spawner_2"}));
    EXPECT_EQ(level.Triggers[1].Kind, PathTriggerKind::Speed);
    // Stages count the ace girls from 0. Only "Captive" is one, so 0 is the single valid stage
    // although she is second in the list of girls.
    EXPECT_EQ(level.Triggers[2].Stage, 0);

    ASSERT_EQ(level.Girls.size(), 2u);
    // A generated name takes the entry's place in its list, counted from 1.
    EXPECT_EQ(level.Girls[0].Name, "Girl_1");
    EXPECT_EQ(level.Girls[0].Kind, GirlKind::GirlKillAll);
    EXPECT_EQ(level.Girls[0].Id, 3);
    // The group mixes a given name with a generated one; both have to match a shooter of the
    // level.
    EXPECT_EQ(level.Girls[1].EnemyGroup, (std::vector<std::string>{"Gunman", "Shooter_2"}));

    ASSERT_EQ(level.Shooters.size(), 2u);
    EXPECT_EQ(level.Shooters[0].Rotation, (engine::Vector3{0, 180, 0}));
    EXPECT_EQ(level.Shooters[0].Health, 250);
    EXPECT_FLOAT_EQ(level.Shooters[0].TimeShoot, 3.5f);
    EXPECT_EQ(level.Shooters[1].Name, "Shooter_2");  // numbered, with the default health and aim
    EXPECT_EQ(level.Shooters[1].Health, 100);
    EXPECT_FLOAT_EQ(level.Shooters[1].TimeShoot, 2.0f);

    ASSERT_EQ(level.Spawners.size(), 2u);
    const SpawnerData& giant = level.Spawners[1];
    EXPECT_EQ(giant.Name, "Spawner_2");  // unnamed spawners are numbered
    EXPECT_EQ(giant.TriggerType, GameEnum::SpawnTriggerType::ByTimeDelay);
    EXPECT_FLOAT_EQ(giant.TimeDelay, 12);
    EXPECT_EQ(giant.SpawnType, GameEnum::SpawnEnemyType::Giant);
    EXPECT_EQ(giant.EnemyGiantHealth, 4000);
    // The arrow's position is optional and is dereferenced on the next line, which relies on the
    // file giving "Arrow".
    EXPECT_TRUE(level.Spawners[0].IsShowArrow);
    EXPECT_EQ(*level.Spawners[0].Arrow, (engine::Vector3{6, 3, 48}));

    ASSERT_EQ(level.Actors.size(), 1u);
    EXPECT_EQ(level.Actors[0].Category, "cars");
    EXPECT_EQ(level.Actors[0].Kind, "Taxi");
    // Name, kind and position have fields of their own; what is left of the entry stays as JSON,
    // here just the hostages.
    EXPECT_EQ(level.Actors[0].Fields, json({{"hostages", 2}}));

    ASSERT_TRUE(level.City);
    EXPECT_EQ(level.City->Seed, 7u);
    EXPECT_EQ(level.City->Columns, 3);
    // The pair [5, 9] is split into the lowest and the highest height.
    EXPECT_FLOAT_EQ(level.City->MaxHeight, 9);
    EXPECT_EQ(level.City->OpenBlocks, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST(LevelFileTest, StreetLifeGivesEveryFieldAndItsDefaults) {
    LevelFile::Result r = Parse(ValidLevel());
    ASSERT_TRUE(r) << r.Failure->ToString();
    const LevelData& level = *r.Level;
    EXPECT_EQ(level.Actors.size(), 1u);  // the cars only: street life has records of its own

    ASSERT_EQ(level.Cannons.size(), 2u);
    EXPECT_EQ(level.Cannons[0].Name, "Gun");
    EXPECT_EQ(level.Cannons[0].Rotation, (engine::Vector3{0, 90, 0}));
    EXPECT_FLOAT_EQ(level.Cannons[0].TimeFire, 9);
    EXPECT_EQ(level.Cannons[0].CrewHealth, 40);
    // The second cannon gives only its position, so its name is generated and its timing and crew
    // health are the defaults.
    EXPECT_EQ(level.Cannons[1].Name, "Cannon_2");
    EXPECT_FLOAT_EQ(level.Cannons[1].TimeFire, 6);
    EXPECT_EQ(level.Cannons[1].CrewHealth, 150);

    ASSERT_EQ(level.TrafficLights.size(), 1u);
    const TrafficLightsData& lights = level.TrafficLights[0];
    EXPECT_EQ(lights.Name, "TrafficLights_1");
    EXPECT_FLOAT_EQ(lights.TimeInterval, 7);
    ASSERT_EQ(lights.FirstLights.size(), 1u);
    // An empty second list is accepted as long as the junction has a light somewhere; the
    // malformed cases empty the first list as well and are refused.
    EXPECT_TRUE(lights.SecondLights.empty());
    const CrosswalkData& walk = lights.FirstLights[0].Crosswalk;
    EXPECT_EQ(walk.Position, (engine::Vector3{48, 0, 40}));
    // "size" is [width, length], so 3 goes to the width and 10 to the length.
    EXPECT_FLOAT_EQ(walk.Width, 3);
    EXPECT_FLOAT_EQ(walk.Length, 10);
    EXPECT_FALSE(walk.CanCross);
    EXPECT_EQ(walk.Pedestrians, 4);

    ASSERT_EQ(level.LevelCrossings.size(), 2u);
    const LevelCrossingData& rail = level.LevelCrossings[0];
    EXPECT_FLOAT_EQ(rail.RoadWidth, 10);
    EXPECT_FLOAT_EQ(rail.RailLength, 100);
    EXPECT_EQ(rail.Wagons, 5);
    EXPECT_FLOAT_EQ(rail.TrainSpeed, 20);
    EXPECT_FLOAT_EQ(rail.FirstTrain, 1);
    EXPECT_FLOAT_EQ(rail.TrainInterval, 30);
    // Only the position is given for this crossing, so its wagons and rail length show the
    // defaults.
    const LevelCrossingData& plain = level.LevelCrossings[1];
    EXPECT_EQ(plain.Name, "LevelCrossing_2");
    EXPECT_EQ(plain.Wagons, 3);
    EXPECT_FLOAT_EQ(plain.RailLength, 160);
}

TEST(LevelFileTest, MalformedFilesNameTheFileAndTheMember) {
    struct Case {
        const char* What;
        // Edits the valid document in place. Each edit should leave just one thing wrong, because
        // a single failure is reported and its member is compared exactly.
        std::function<void(json&)> Break;
        const char* Member;
        const char* Message;  // a part of the message
    };
    const Case cases[] = {
        {"missing manager", [](json& d) { d.erase("LevelManager"); }, "LevelManager", "is missing"},
        {"wrong format", [](json& d) { d["format"] = 2; }, "format", "reads format 1"},
        {"name differs", [](json& d) { d["name"] = "Level_8"; }, "name", "does not match the file name"},
        {"unknown member", [](json& d) { d["LevelManager"]["HelicopterSped"] = 1; },
         "LevelManager.HelicopterSped", "is not a member"},
        {"unknown enum", [](json& d) { d["LevelManager"]["GameChildType"] = "Zombies"; },
         "LevelManager.GameChildType", "is not one of Hostage, Ace, Boss, KillAll, Giant"},
        {"unknown time of day", [](json& d) { d["timeOfDay"] = "Evening"; }, "timeOfDay",
         "'Evening' is not one of Noon, Morning, Dusk, Night"},
        {"wrong type", [](json& d) { d["LevelManager"]["HelicopterSpeed"] = "fast"; },
         "LevelManager.HelicopterSpeed", "must be a number"},
        {"out of range", [](json& d) { d["spawners"][0]["NumberSpawn"] = -1; }, "spawners[0].NumberSpawn",
         "must be between 0 and 1000"},
        {"fraction for a count", [](json& d) { d["spawners"][0]["NumberSpawn"] = 2.5; },
         "spawners[0].NumberSpawn", "must be a whole number"},
        {"short vector",
         [](json& d) {
             // The JSON library turns a braced list into an array, here one with two numbers where
             // three are needed.
             d["girls"][0]["position"] = {1, 2};
         },
         "girls[0].position", "three numbers"},
        {"path of one point",
         [](json& d) {
             // The outer braces make the list of points and the inner ones its single point.
             d["LevelManager"]["HelicopterPath"]["points"] = {{0, 0, 0}};
         },
         "LevelManager.HelicopterPath.points", "at least two points"},
        {"no path", [](json& d) { d["LevelManager"].erase("HelicopterPath"); }, "LevelManager",
         "needs a HelicopterPath"},
        {"unknown spawner", [](json& d) { d["triggers"][0]["spawners"][1] = "South"; },
         "triggers[0].spawners", "'South', which is not a spawner"},
        {"unknown trigger", [](json& d) { d["triggers"][1]["kind"] = "Teleport"; }, "triggers[1].kind",
         "is not one of Spawn, Speed, AceStage"},
        {"spawner without templates", [](json& d) { d["spawners"][0].erase("EnemyList"); }, "spawners[0]",
         "needs an EnemyList"},
        {"twin spawners", [](json& d) { d["spawners"][1]["name"] = "North"; }, "spawners[1]", "repeats"},
        {"runner without path", [](json& d) { d["girls"][0]["kind"] = "Hostage"; }, "girls[0]",
         "needs the path she runs along"},
        {"stage past the girls", [](json& d) { d["triggers"][2]["stage"] = 1; }, "triggers[2].stage",
         "the level has 1 ace girls"},
        {"unknown shooter", [](json& d) { d["girls"][1]["enemyGroup"][0] = "Sniper"; }, "girls[1].enemyGroup",
         "'Sniper', which is not a shooter"},
        {"shooter in two groups",
         [](json& d) {
             // The girl is made an ace girl first, or the group would be refused for belonging to
             // a girl who is not held. "Gunman" is then claimed by Girl_1 and again by "Captive",
             // so the failure falls on the second claim, girls[1].
             d["girls"][0]["kind"] = "GirlAce";
             d["girls"][0]["enemyGroup"] = {"Gunman"};
         },
         "girls[1].enemyGroup", "who already holds Girl_1"},
        {"group of a girl not held", [](json& d) { d["girls"][0]["enemyGroup"] = {"Gunman"}; },
         "girls[0].enemyGroup", "belongs to an ace girl only"},
        {"twin shooters", [](json& d) { d["shooters"][1]["name"] = "Gunman"; }, "shooters[1]", "repeats"},
        {"shooter without health", [](json& d) { d["shooters"][0]["Health"] = 0; }, "shooters[0].Health",
         "between 1 and"},
        {"open block outside",
         [](json& d) {
             // The city has 3 columns, numbered 0 to 2, so 3 is the first one past the end; the
             // member path ends in [0][0] for the first number of the first pair.
             d["city"]["openBlocks"] = {{3, 0}};
         },
         "city.openBlocks[0][0]", "between 0 and 2"},
        {"cannon with a target", [](json& d) { d["cannons"][0]["target"] = "Helicopter"; },
         "cannons[0].target", "is not a member"},
        {"cannon that never charges", [](json& d) { d["cannons"][0]["TimeFire"] = 0; }, "cannons[0].TimeFire",
         "between 0.5 and 600"},
        {"twin cannons", [](json& d) { d["cannons"][1]["name"] = "Gun"; }, "cannons[1]", "repeats the name"},
        {"junction without lights", [](json& d) { d["trafficLights"][0]["firstLights"] = json::array(); },
         "trafficLights[0]", "needs at least one light"},
        {"light without crosswalk",
         [](json& d) { d["trafficLights"][0]["firstLights"][0].erase("crosswalk"); },
         "trafficLights[0].firstLights[0].crosswalk", "is missing"},
        {"crosswalk of three sizes",
         [](json& d) {
             // A third number is refused, not ignored, so a size written as a full vector doesn't
             // slip through.
             d["trafficLights"][0]["firstLights"][0]["crosswalk"]["size"] = {1, 2, 3};
         },
         "trafficLights[0].firstLights[0].crosswalk.size", "[width, length]"},
        {"train without wagons", [](json& d) { d["levelCrossings"][0]["wagons"] = 0; },
         "levelCrossings[0].wagons", "between 1 and 12"},
        {"hint too long",
         [](json& d) {
             // A braced list of pairs that start with a string becomes a JSON object, so the
             // outermost braces hold an array of one hint. 61 letters are one more than the limit.
             d["hints"] = {{{"position", {0, 5, 0}}, {"text", std::string(61, 'A')}}};
         },
         "hints[0].text", "at most 60"},
        {"hint with a kind",
         [](json& d) {
             // Girls, triggers and cars have a "kind" but hints do not: members are checked
             // against the record they stand in.
             d["hints"] = {{{"position", {0, 5, 0}}, {"text", "GO"}, {"kind", "Big"}}};
         },
         "hints[0].kind", "is not a member"},
        {"hint without words",
         [](json& d) {
             // The text is present but empty, which is refused on its own account and not as an
             // absent member.
             d["hints"] = {{{"position", {0, 5, 0}}, {"text", ""}}};
         },
         "hints[0].text", "must not be empty"},
        {"inverted heights",
         [](json& d) {
             // Both heights are valid alone; it is their order that is refused, so the failure
             // names the pair and not one of its numbers.
             d["city"]["height"] = {9, 5};
         },
         "city.height", "[lowest, highest]"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so one case's damage never reaches the next.
        json doc = ValidLevel();
        c.Break(doc);
        LevelFile::Result r = Parse(doc);
        ASSERT_FALSE(r) << c.What;
        // A failure comes without a level, so no caller can pick up a half-read one.
        EXPECT_FALSE(r.Level) << c.What;
        EXPECT_EQ(r.Failure->File, "Level_9.json") << c.What;
        // The member path is compared in full, while the message only has to contain the given
        // part, which leaves its wording free around it.
        EXPECT_EQ(r.Failure->Member, c.Member) << c.What;
        EXPECT_NE(r.Failure->Message.find(c.Message), std::string::npos)
            << c.What << ": " << r.Failure->Message;
    }
}

TEST(LevelFileTest, TextThatIsNotJsonOrAFileThatIsMissing) {
    LevelFile::Result r = LevelFile::Parse(R"({"format": 1, "name": )", "Level_3.json");
    ASSERT_FALSE(r);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // beginning of the text and leaves any detail after it open.
    EXPECT_EQ(r.Failure->ToString().rfind("Level_3.json: is not valid JSON", 0), 0u);

    // A file that can't be read is reported through the same result as bad content, so the caller
    // has one way to handle both.
    r = LevelFile::Read("/nonexistent/Level_3.json");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.Failure->Message, "does not exist");
}

// Also: no level holds more walkers than the crowd steers in full (every spawned enemy, every shooter
// and the boss a level may add, all at once), so a crowd's cheaper steering for far agents never
// plays a part in the game's own levels.
TEST(LevelFileTest, EveryLevelOfTheGameReads) {
    const std::filesystem::path folder =
        std::filesystem::path(std::getenv("RF_SOURCE_DIR")) / "content" / "levels";
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        // Other files in the folder are passed over and not counted.
        if (entry.path().extension() != ".json")
            continue;
        ++files;
        LevelFile::Result r = LevelFile::Read(entry.path());
        // An expectation and not an assertion, so one bad level doesn't hide the ones after it;
        // the check below then skips the file before its level is dereferenced.
        EXPECT_TRUE(r) << r.Failure->ToString();
        if (!r)
            continue;
        // The 1 stands for the boss. The document of ValidLevel, for example, would come to 2
        // shooters + 1 + 5 + 1 spawned enemies = 9.
        size_t walkers = r.Level->Shooters.size() + 1;
        for (const SpawnerData& s : r.Level->Spawners) walkers += static_cast<size_t>(s.NumberSpawn);
        EXPECT_LE(walkers, static_cast<size_t>(engine::NavMeshWorld::FullSteeringAgents)) << entry.path();
    }
    // Without this an empty folder would pass, since the loop would have nothing to check.
    EXPECT_GE(files, 2);
}

}  // namespace
