// Playing walks no scene: frames of real levels of every kind, the bot at the controls, find what
// they need through the engine's registries and never search the whole scene; and every scene
// controller they ask for was made by the scene, none on first use.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/loop/EngineServices.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/bot/Autoplay.h"
#include "game/bot/AutoplayBot.h"
#include "game/models/VeskSave.h"
#include "game/scenes/GameSetup.h"
#include "game/ui/GameManager.h"
#include "sdk/EventLog.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/MadeOnFirstUse.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ParamName.h"

namespace {

// Runs the game scene for one listed level at a time with the bot switched on, and compares a
// scene-walk counter before and after each measured frame. The fixture points the game's data at a
// temporary folder, registers the game and the bot's services, and loads the first scene. The test
// then writes the saved progress and the game type before it loads GameScene, so the level's setup
// finds them in place. Once the frames are done, the list of things made on first use has to be
// empty.
struct PlayCase {
    const char* name;
    GameEnum::GameType type;
    int level;
};

class PlaySearchTest : public ::test::GameTest, public ::testing::WithParamInterface<PlayCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The process id keeps test processes that run side by side out of each other's folder;
        // cases within one process share the name, and TearDown removes the folder between them.
        _dir = std::filesystem::temp_directory_path() / ("rf_playsearch_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        engine::AppOptions options;
        options.dataDir = _dir;
        GameSetup::Register(options);
        engine::EngineServices::Install(Autoplay::Services());
        engine::SceneManager::LoadSceneNow(GameSetup::FirstScene);
    }
    void TearDown() override {
        // The bot is reached through one shared instance, so it is switched off here or it would
        // still be active in the next case.
        AutoplayBot::Instance().SetActive(false);
        GameTest::TearDown();
        std::filesystem::remove_all(_dir);
    }

private:
    std::filesystem::path _dir;
};

TEST_P(PlaySearchTest, NoFrameSearchesTheWholeSceneOrMakesAControllerOnFirstUse) {
    const PlayCase& c = GetParam();
    GameData& progress = *VeskSave::VeskConfig.GameData;
    // Only the mode under test gets the case's level, the other two stay at 1: for "Boss" Rescue
    // is 10 while Giant and Matrix are 1.
    progress.MaxLevelRescue = c.type == GameEnum::GameType::Rescue ? c.level : 1;
    progress.MaxLevelGiant = c.type == GameEnum::GameType::Giant ? c.level : 1;
    progress.MaxLevelMatrix = c.type == GameEnum::GameType::Matrix ? c.level : 1;
    GameManager::GameType = c.type;
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("GameScene"));
    AutoplayBot::Instance().SetActive(true, 1.0f);
    Frames(1);  // the level's first frame sets it up
    // Counting starts at 1 because the setup frame has already run, which leaves 1799 measured
    // frames.
    for (int frame = 1; frame < 30 * 60; ++frame) {
        // Read afresh before each frame, so walks made while loading or in the setup frame don't
        // count against it.
        const uint64_t walks = engine::World::ObjectWalks();
        Frames(1);
        ASSERT_EQ(engine::World::ObjectWalks(), walks) << "frame " << frame << " walked the scene";
    }
    EXPECT_EQ(test::MadeOnFirstUse(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Levels, PlaySearchTest,
                         ::testing::Values(PlayCase{"Hostage", GameEnum::GameType::Rescue, 1},
                                           PlayCase{"Ace", GameEnum::GameType::Rescue, 3},
                                           PlayCase{"KillAll", GameEnum::GameType::Rescue, 4},
                                           PlayCase{"Giant", GameEnum::GameType::Rescue, 7},
                                           PlayCase{"Boss", GameEnum::GameType::Rescue, 10},
                                           PlayCase{"GiantWave", GameEnum::GameType::Giant, 1},
                                           PlayCase{"Matrix", GameEnum::GameType::Matrix, 1}),
                         [](const auto& info) { return engine::test::ParamName(info.param.name); });

}  // namespace
