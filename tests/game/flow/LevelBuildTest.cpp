// The level object built from a file, its city, and the level manager's first steps.
#include <sys/stat.h>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/actors/GirBase.h"
#include "game/actors/LevelManager.h"
#include "game/actors/SpawnerTrigger.h"
#include "game/flow/CityLayout.h"
#include "game/flow/LevelFile.h"
#include "game/foundation/PrefapUtils.h"
#include "game/helicopter/HellicopterController.h"
#include "game/scenes/LevelTemplates.h"
#include "game/scenes/SceneBuilders.h"
#include "game/ui/KillAllMode.h"
#include "tests/game/flow/FlowTest.h"

namespace {

using engine::GameObject;
using GameEnum::GameChildType;

// Takes levels from JSON files to running objects: a folder is registered as templates, a template
// is loaded by name, and the objects, city and navigation mesh that come out are inspected. Some
// tests load a level straight into the fixture's scene, others open the real game scene and let
// saved progress choose the level. Registration has to come before loading, and progress has to be
// set before the scene opens. The expected values of Level_4 are those of the game's own content
// folder, found through RF_SOURCE_DIR, which must be set in the environment.
std::filesystem::path LevelsFolder() {
    return std::filesystem::path(std::getenv("RF_SOURCE_DIR")) / "content" / "levels";
}

class LevelBuildTest : public FlowTest {
protected:
    static GameObject* Find(const std::string& path) { return engine::FindObjectByPath(path); }
    // The fixture registers GameScene with an empty builder; this puts the real one in its place,
    // which has to happen before the load for the scene to have any content.
    void OpenGameScene() {
        engine::SceneManager::RegisterScene("GameScene", SceneBuilders::BuildGameScene);
        engine::SceneManager::LoadSceneNow("GameScene");
    }
};

TEST_F(LevelBuildTest, CityLayoutIsTheSameForTheSameFileAndFollowsItsSeed) {
    CityData city;
    city.Seed = 11;
    city.Columns = 4;
    city.Rows = 3;
    // Two layouts from the same data: a difference between them could only come from state outside
    // CityData.
    const CityLayout a(city), b(city);
    ASSERT_EQ(a.Buildings().size(), b.Buildings().size());
    for (size_t i = 0; i < a.Buildings().size(); ++i) {
        EXPECT_EQ(a.Buildings()[i].Center, b.Buildings()[i].Center);
        EXPECT_EQ(a.Buildings()[i].Size, b.Buildings()[i].Size);
    }
    city.Seed = 12;
    const CityLayout c(city);
    bool differs = c.Buildings().size() != a.Buildings().size();
    // The loop is entered only when both counts are equal, so the index is valid in both lists; it
    // stops at the first building whose size differs.
    for (size_t i = 0; !differs && i < a.Buildings().size(); ++i)
        differs = a.Buildings()[i].Size != c.Buildings()[i].Size;
    EXPECT_TRUE(differs);
}

TEST_F(LevelBuildTest, BuildingsStayInsideTheirBlocksAndTheirHeightRange) {
    CityData city;
    city.Seed = 3;
    city.Columns = 2;
    city.Rows = 2;
    city.BlockSize = 30;
    city.StreetWidth = 10;
    city.MinHeight = 5;
    city.MaxHeight = 9;
    // With no chance of an empty lot the number of buildings is exact: (2 * 2 - 1) blocks of 4
    // lots make 12.
    city.EmptyLotChance = 0;
    city.OpenBlocks = {{1, 1}};
    const CityLayout layout(city);
    EXPECT_EQ(layout.Buildings().size(), 3u * 4u);  // three blocks of four lots; the open block is empty
    // An open block still has a range, but an empty one whose two ends are equal.
    auto [first, last] = layout.BlockRange(1, 1);
    EXPECT_EQ(first, last);
    // Each of the two columns takes a block and a street, 30 + 10 = 40, and one more street closes
    // the far side, which makes 90.
    EXPECT_EQ(layout.Max().x - layout.Min().x, 2 * 40 + 10);
    for (const CityBox& b : layout.Buildings()) {
        EXPECT_GE(b.Size.y, 5);
        EXPECT_LE(b.Size.y, 9);
        EXPECT_FLOAT_EQ(b.Center.y, b.Size.y / 2);  // standing on the ground
    }
    // Streets between and around the blocks are open; a building's middle is not.
    EXPECT_TRUE(layout.IsOpenGround(5, 5));
    // Along x the city goes street 0 to 10, block 10 to 40, street 40 to 50, so 45 lies in the
    // middle street while z = 20 is level with the first row of blocks.
    EXPECT_TRUE(layout.IsOpenGround(45, 20));
    EXPECT_FALSE(layout.IsOpenGround(layout.Buildings()[0].Center.x, layout.Buildings()[0].Center.z));
    // Past the city's edge nothing counts as open ground, although no building stands there.
    EXPECT_FALSE(layout.IsOpenGround(-1, 5));
    EXPECT_TRUE(layout.IsOpenGround(70, 70));  // inside the open block
}

TEST_F(LevelBuildTest, TheLoaderPutsTheWholeLevelAtTheTopNamedAfterItsTemplate) {
    // LoadPrefab finds a level by its template name, so the folder has to be registered first.
    LevelTemplates::Report report = LevelTemplates::RegisterFolder(LevelsFolder());
    ASSERT_TRUE(report.Rejected.empty()) << report.Rejected.front();
    GameObject* level = PrefapUtils::LoadPrefab("Level_4", true, nullptr);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->name(), "Level_4");
    EXPECT_EQ(engine::SceneManager::GetActiveScene().FindRoot("Level_4"), level);

    auto* manager = level->GetComponent<LevelManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GameChildType, GameChildType::KillAll);
    ASSERT_NE(manager->HelicopterPath.Get(), nullptr);
    EXPECT_EQ(manager->HelicopterPath->triggers().size(), 3u);
    EXPECT_NE(manager->Girl(), nullptr);
    EXPECT_EQ(manager->Girl()->Id, 1);

    GameObject* spawner = Find("Level_4/Spawners/Spawner_5");
    ASSERT_NE(spawner, nullptr);
    auto* s = spawner->GetComponent<SpawnerTrigger>();
    EXPECT_EQ(s->TriggerType, GameEnum::SpawnTriggerType::ByTimeDelay);
    // These numbers mirror the spawner's entry in the level file, so retuning that spawner means
    // changing them here too.
    EXPECT_FLOAT_EQ(s->TimeDelay, 32);
    EXPECT_EQ(s->NumberSpawn, 4);
    EXPECT_EQ(s->EnemyHealth, 300);
    EXPECT_EQ(s->EnemyList.size(), 3u);
    ASSERT_NE(s->Arrow.Get(), nullptr);
    EXPECT_FALSE(s->Arrow->activeSelf());
    EXPECT_EQ(spawner->transform()->position(), (engine::Vector3{48, 0, 6}));

    const auto buildings = engine::FindObjectsOfType<engine::Transform>();
    int tagged = 0;
    // CompareTag gives a bool, which adds 0 or 1 to the count.
    for (engine::Transform* t : buildings) tagged += t->gameObject()->CompareTag("Building");
    EXPECT_GT(tagged, 50);
    EXPECT_NE(Find("Level_4/City/Ground"), nullptr);

    // The navigation mesh is there as soon as the level is: zombies of the far spawner can run to the girl.
    engine::NavMeshHit from, to;
    // Both ends are first moved to the nearest point of the mesh within 2 units, so the path is
    // asked for between points that lie on it.
    ASSERT_TRUE(engine::NavMesh::SamplePosition({48, 0, 6}, from, 2, engine::NavMesh::AllAreas));
    ASSERT_TRUE(engine::NavMesh::SamplePosition({90, 0, 90}, to, 2, engine::NavMesh::AllAreas));
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(from.position, to.position, engine::NavMesh::AllAreas, path));
    // Checked on top of the return value, because only a complete status says that the path gets
    // all the way to its end.
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    // No path runs through a building.
    engine::NavMeshHit inside;
    // Only x and z are used, with the height put at 0, so the probe sits on the ground in the
    // middle of the building's footprint.
    const engine::Vector3 roof = Find("Level_4/City/Block_0_0/Building_1")->transform()->position();
    EXPECT_FALSE(engine::NavMesh::SamplePosition({roof.x, 0, roof.z}, inside, 1, engine::NavMesh::AllAreas));
}

TEST_F(LevelBuildTest, AMalformedFileIsRejectedWithItsMemberAndNeverBuilt) {
    const auto folder = std::filesystem::temp_directory_path() / ("rf_levels_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of the statement, so the file is fully written before
    // the folder is read.
    std::ofstream(folder / "Level_2.json")
        << R"({"format":1,"name":"Level_2","LevelManager":{"GameChildType":"Ace"}})";
    std::ofstream(folder / "Level_3.json") << R"({"format":1,"name":"Level_3",)";
    std::ofstream(folder / "Level_5.json")
        << R"({"format":1,"name":"Level_5","LevelManager":{"GameChildType":"Boss","HelicopterSpeed":3,)"
           R"("HelicopterMoveType":"Transform"}})";
    // What a modder or a damaged folder can hold; none of it may stop the game from starting.
    std::ofstream(folder / "Level_6.json") << R"({"format":1,"name":"Level_6","x":[1e400, 0, 80]})";
    // The link points to itself, so following it fails with an error instead of reporting that the
    // file is absent.
    std::filesystem::create_symlink(folder / "Level_7.json", folder / "Level_7.json");
    std::filesystem::create_directories(folder / "Level_8.json");
    // Opening a named pipe for reading waits for a writer, so the loader has to turn it down by
    // its type before opening it or this test would hang.
    ASSERT_EQ(::mkfifo((folder / "Level_9.json").c_str(), 0600), 0);
    // One byte past the limit: 1048576 + 1 = 1048577, the size named in the expected reason.
    std::ofstream(folder / "Level_10.json") << std::string(LevelFile::MaxBytes + 1, ' ');
    LevelTemplates::Report report = LevelTemplates::RegisterFolder(folder);
    // The folder goes before any level is loaded, so Level_5 below has to be built from what
    // registration kept, not from its file.
    std::filesystem::remove_all(folder);

    EXPECT_EQ(report.Registered, std::vector<std::string>{"Level_5"});
    // In the order of the file names as text, where "Level_10" comes before "Level_2"; reasons and
    // rejections are paired by index, so a new file needs its entry at the right place.
    const std::vector<std::string> reasons = {
        "Level_10.json: is 1048577 bytes, over the limit of 1048576",
        "Level_2.json: member 'LevelManager.HelicopterSpeed' is missing",
        "Level_3.json: is not valid JSON",
        "Level_6.json: holds a number out of range",
        "Level_7.json: cannot be examined",
        "Level_8.json: is a directory",
        "Level_9.json: is a named pipe",
    };
    ASSERT_EQ(report.Rejected.size(), reasons.size());
    for (size_t i = 0; i < reasons.size(); ++i)
        EXPECT_NE(report.Rejected[i].find(reasons[i]), std::string::npos) << report.Rejected[i];
    // A rejected level has no template: loading it gives null and leaves no half-built root in the
    // scene.
    EXPECT_EQ(PrefapUtils::LoadPrefab("Level_2", true, nullptr), nullptr);
    EXPECT_TRUE(engine::SceneManager::GetActiveScene().roots().empty());
    // A level that moves directly needs no path.
    GameObject* boss = PrefapUtils::LoadPrefab("Level_5", true, nullptr);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetComponent<LevelManager>()->HelicopterPath.Get(), nullptr);
}

TEST_F(LevelBuildTest, FirstFrameHandsTheHelicopterItsPathAndOpensTheModePanel) {
    LevelTemplates::RegisterFolder(LevelsFolder());
    struct Case {
        int Level;
        const char* Panel;  // the mode panel that opens, or none
    };
    for (const Case c : {Case{1, nullptr}, Case{4, "Canvas/PanelKillAll"}}) {
        // The game scene takes its level from the saved progress, so this comes before the scene
        // is opened.
        Progress().MaxLevelRescue = c.Level;
        OpenGameScene();
        Frames(1);
        LevelManager* level = LevelManager::Existing();
        ASSERT_NE(level, nullptr) << c.Level;
        HellicopterController* helicopter = GameManager::Helicopter.Get();
        ASSERT_NE(helicopter, nullptr);
        EXPECT_EQ(helicopter->Follow->path(), level->HelicopterPath.Get()) << c.Level;
        for (const char* panel :
             {"Canvas/PanelKillAll", "Canvas/PanelAce", "Canvas/PanelBoss", "Canvas/PanelGiant"}) {
            // The null check comes first because a string must not be compared with a null
            // pointer; for level 1 it makes every panel expected closed.
            const bool open = c.Panel && std::string(panel) == c.Panel;
            EXPECT_EQ(Find(panel)->activeSelf(), open) << c.Level << " " << panel;
        }
        // The helicopter flies the path from its start.
        Seconds(1.0f);
        EXPECT_GT(helicopter->Follow->distance(), 0.0f);
    }
}

TEST_F(LevelBuildTest, TheKillAllPointerShowsOnlyOnTheFourthRescueLevelForSevenSeconds) {
    // The level that shows the pointer comes first, then its neighbours on both sides, so a
    // pointer tied to "4 and up" or "up to 4" would fail.
    for (int next : {4, 5, 3}) {
        // GameScene still has the fixture's empty builder here, so the test supplies the canvas,
        // panel and pointer itself.
        engine::SceneManager::LoadSceneNow("GameScene");
        GameObject* canvas = GameObject::Create("Canvas");
        auto* mode = canvas->AddComponent<KillAllMode>();
        GameObject* panel = GameObject::Create("Panel", canvas->transform());
        GameObject* pointer = GameObject::Create("Pointer", canvas->transform());
        // Both start hidden, so whatever is active afterwards was opened by Show.
        panel->SetActive(false);
        pointer->SetActive(false);
        mode->Panel = panel;
        mode->IndicatorTutorial = pointer;
        Progress().MaxLevelRescue = next;
        mode->Show();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(pointer->activeSelf(), next == 4) << next;
        // 6.9 seconds and then 0.2 more, 7.1 in all, close in on the seven-second mark from both
        // sides.
        Seconds(6.9f);
        EXPECT_EQ(pointer->activeSelf(), next == 4) << next;
        Seconds(0.2f);
        EXPECT_FALSE(pointer->activeSelf()) << next;
    }
}

}  // namespace
