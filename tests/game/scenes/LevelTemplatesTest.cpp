// The level templates registered from the level files: the whole level a template builds, and the
// files that are rejected.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/spline/SplinePath.h"
#include "game/actors/GirBase.h"
#include "game/actors/LevelManager.h"
#include "game/actors/SpawnerTrigger.h"
#include "game/flow/CityLayout.h"
#include "game/flow/CityLights.h"
#include "game/flow/EnviromentManager.h"
#include "game/flow/LevelFile.h"
#include "game/foundation/PrefapUtils.h"
#include "game/scenes/LevelTemplates.h"
#include "tests/engine/prefs/PrefsTestSupport.h"
#include "tests/game/support/FlowTest.h"

namespace {

using engine::GameObject;
using GameEnum::GameChildType;

class LevelTemplatesTest : public FlowTest {};

TEST_F(LevelTemplatesTest, TheLoaderPutsTheWholeLevelAtTheTopNamedAfterItsTemplate) {
    LevelTemplates::RegisterFolder(LevelsFolder());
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
    EXPECT_FLOAT_EQ(s->TimeDelay, 32);
    EXPECT_EQ(s->NumberSpawn, 4);
    EXPECT_EQ(s->EnemyHealth, 300);
    EXPECT_EQ(s->EnemyList.size(), 3u);
    ASSERT_NE(s->Arrow.Get(), nullptr);
    EXPECT_FALSE(s->Arrow->activeSelf());
    EXPECT_EQ(spawner->transform()->position(), (engine::Vector3{48, 0, 6}));

    const auto buildings = engine::FindObjectsOfType<engine::Transform>();
    int tagged = 0;
    for (engine::Transform* t : buildings) tagged += t->gameObject()->CompareTag("Building");
    EXPECT_GT(tagged, 50);
    EXPECT_NE(Find("Level_4/City/Ground"), nullptr);

    // The navigation mesh is there as soon as the level is: zombies of the far spawner can run to the girl.
    engine::NavMeshHit from, to;
    ASSERT_TRUE(engine::NavMesh::SamplePosition({48, 0, 6}, from, 2, engine::NavMesh::AllAreas));
    ASSERT_TRUE(engine::NavMesh::SamplePosition({90, 0, 90}, to, 2, engine::NavMesh::AllAreas));
    engine::NavMeshPath path;
    ASSERT_TRUE(engine::NavMesh::CalculatePath(from.position, to.position, engine::NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, engine::NavMeshPathStatus::PathComplete);
    // No path runs through a building.
    engine::NavMeshHit inside;
    const engine::Vector3 roof = Find("Level_4/City/Block_0_0/Building_1")->transform()->position();
    EXPECT_FALSE(engine::NavMesh::SamplePosition({roof.x, 0, roof.z}, inside, 1, engine::NavMesh::AllAreas));
}

// Whether `p` lies just off the wall of one building, in none.
bool OnAFacade(const engine::Vector3& p, const std::vector<CityBox>& buildings) {
    auto within = [&p](const CityBox& b, float margin) {
        const engine::Vector3 half = b.Size * 0.5f + engine::Vector3::one() * margin;
        return std::fabs(p.x - b.Center.x) <= half.x && std::fabs(p.y - b.Center.y) <= half.y &&
               std::fabs(p.z - b.Center.z) <= half.z;
    };
    return std::any_of(buildings.begin(), buildings.end(),
                       [&](const CityBox& b) { return within(b, 0.07f); }) &&
           std::none_of(buildings.begin(), buildings.end(),
                        [&](const CityBox& b) { return within(b, 0.03f); });
}

TEST_F(LevelTemplatesTest, ANightLevelDarkensTheLookAndLightsItsLampsAndWindowsOnTheFacades) {
    LevelTemplates::RegisterFolder(LevelsFolder());
    Progress().MaxLevelRescue = 9;  // the first mission's night
    OpenGameScene();
    Frames(1);
    EnviromentManager* looks = EnviromentManager::Existing();
    ASSERT_NE(looks, nullptr);
    EXPECT_EQ(looks->TimeOfDay(), GameEnum::TimeOfDay::Night);
    const Enviroment& noon = looks->EnviromentList.front();
    EXPECT_LT(engine::RenderSettings::ambientLight.g, noon.AmbientColor.g * 0.6f);
    EXPECT_LT(engine::RenderSettings::fogColor.r, noon.FogColor.r * 0.3f);
    // The scene's own sky is left as the noon set holds it.
    EXPECT_NE(engine::RenderSettings::skybox, noon.SkyBox);

    auto* lights = engine::FindObjectOfType<CityLights>();
    ASSERT_NE(lights, nullptr);
    EXPECT_TRUE(lights->LightsOn());
    ASSERT_FALSE(lights->Lamps.empty());
    for (const auto& lamp : lights->Lamps) EXPECT_TRUE(lamp->enabled());
    ASSERT_EQ(lights->Windows.size(), 1u);
    GameObject* windows = lights->Windows.front().Get();
    ASSERT_TRUE(windows && windows->activeSelf());
    const auto level = LevelFile::Read(LevelsFolder() / "Level_9.json");
    ASSERT_TRUE(level);
    const CityLayout city(*level.Level->City);
    const auto& panes = windows->GetComponent<engine::MeshRenderer>()->mesh()->vertices;
    ASSERT_GT(panes.size(), 24u * 50);
    for (const engine::Vector3& p : panes)
        ASSERT_TRUE(OnAFacade(p, city.Buildings())) << p.x << " " << p.y << " " << p.z;

    // Under the Matrix look the same lamps glow green.
    looks->Change(GameEnum::EnviromentType::Matrix);
    const engine::Color green = lights->Lamps.front()->color();
    EXPECT_GT(green.g, green.r);

    // A noon level leaves its lamps out and lights no window.
    Progress().MaxLevelRescue = 3;
    OpenGameScene();
    Frames(1);
    lights = engine::FindObjectOfType<CityLights>();
    ASSERT_NE(lights, nullptr);
    EXPECT_FALSE(lights->LightsOn());
    EXPECT_TRUE(lights->Windows.empty());
    for (const auto& lamp : lights->Lamps) EXPECT_FALSE(lamp->enabled());
}

TEST_F(LevelTemplatesTest, AMalformedFileIsRejectedWithItsMemberAndNeverBuilt) {
    const auto folder = std::filesystem::temp_directory_path() / ("rf_levels_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Level_2.json")
        << R"({"format":1,"name":"Level_2","LevelManager":{"GameChildType":"Ace"}})";
    std::ofstream(folder / "Level_3.json") << R"({"format":1,"name":"Level_3",)";
    std::ofstream(folder / "Level_5.json")
        << R"({"format":1,"name":"Level_5","LevelManager":{"GameChildType":"Boss","HelicopterSpeed":3,)"
           R"("HelicopterMoveType":"Transform"}})";
    // What a modder or a damaged folder can hold; none of it may stop the game from starting.
    std::ofstream(folder / "Level_6.json") << R"({"format":1,"name":"Level_6","x":[1e400, 0, 80]})";
    std::filesystem::create_symlink(folder / "Level_7.json", folder / "Level_7.json");
    std::filesystem::create_directories(folder / "Level_8.json");
    ASSERT_EQ(::mkfifo((folder / "Level_9.json").c_str(), 0600), 0);
    std::ofstream(folder / "Level_10.json") << std::string(LevelFile::MaxBytes + 1, ' ');
    prefs_test::LogCapture log;
    LevelTemplates::Report report = LevelTemplates::RegisterFolder(folder);
    // Registration only lists the folder: no file is read before its level is asked for.
    EXPECT_EQ(report.Registered, (std::vector<std::string>{"Level_10", "Level_2", "Level_3", "Level_5",
                                                           "Level_6", "Level_7", "Level_8", "Level_9"}));
    EXPECT_EQ(log.Errors(), "");

    // Asked for, each bad file is read once, logged with its reason and leaves no template, so the
    // menu counts its level as not shipped.
    const std::pair<const char*, const char*> reasons[] = {
        {"Level_10", "Level_10.json: is 1048577 bytes, over the limit of 1048576"},
        {"Level_2", "Level_2.json: member 'LevelManager.HelicopterSpeed' is missing"},
        {"Level_3", "Level_3.json: is not valid JSON"},
        {"Level_6", "Level_6.json: holds a number out of range"},
        {"Level_7", "Level_7.json: cannot be examined"},
        {"Level_8", "Level_8.json: is a directory"},
        {"Level_9", "Level_9.json: is a named pipe"},
    };
    for (const auto& [name, reason] : reasons) {
        EXPECT_FALSE(engine::Resources::Has(name)) << name;
        EXPECT_TRUE(log.HasError({reason, "the level is not loaded"})) << log.Errors();
    }
    EXPECT_EQ(PrefapUtils::LoadPrefab("Level_2", true, nullptr), nullptr);
    EXPECT_TRUE(engine::SceneManager::GetActiveScene().roots().empty());
    // A level that moves directly needs no path.
    GameObject* boss = PrefapUtils::LoadPrefab("Level_5", true, nullptr);
    std::filesystem::remove_all(folder);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->GetComponent<LevelManager>()->HelicopterPath.Get(), nullptr);
}

}  // namespace
