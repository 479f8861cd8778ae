// The bot's run past the last Rescue level, in the menu as the game builds it: the play button answers
// with the coming-soon notice, which the bot closes, and the run goes on from the Giant wave map while
// energy lasts, then from the Matrix wave map while phones last, and ends when neither can be played.
#include <gtest/gtest.h>

#include <string>

#include "engine/loop/EngineServices.h"
#include "game/bot/Autoplay.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/AutoplayRun.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "tests/game/scenes/MenuSceneTest.h"

namespace {

struct WavesCase {
    std::string Name;
    int Energy;
    int Phones;
    // The wave map the bot plays from, or empty when the run ends in the menu.
    std::string Map;
};

class AutoplayWavesTest : public MenuSceneTest, public testing::WithParamInterface<WavesCase> {
protected:
    void SetUp() override {
        MenuSceneTest::SetUp();
        engine::EngineServices::Install(Autoplay::Services());
    }
    void TearDown() override {
        AutoplayBot::Instance().SetActive(false);
        MenuSceneTest::TearDown();
    }
};

TEST_P(AutoplayWavesTest, AfterTheCampaignTheBotPlaysTheWavesItCanPayFor) {
    const WavesCase& c = GetParam();
    while (GameModels::GetData().MaxLevelRescue <= Constants::MaxLevelRescue)
        GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    GameModels::SetEnergy(c.Energy - GameModels::GetData().Energy);
    GameModels::SetMatrixPhone(c.Phones - GameModels::GetData().MatrixPhone);
    OpenMenu();
    AutoplayRun::Start(0);

    bool noticeSeen = false, mapSeen = false;
    for (int frame = 0;
         frame < 60 * 20 && Scene() == Constants::MenuScene && !AutoplayRun::Instance().finished(); ++frame) {
        Frames(1);
        noticeSeen = noticeSeen || Get("PopupComingSoon", "IsShow") == nlohmann::json(true);
        if (!c.Map.empty())
            mapSeen = mapSeen || Get(c.Map.c_str(), "IsShow") == nlohmann::json(true);
    }
    EXPECT_TRUE(noticeSeen) << "the play button first shows that the campaign is over";
    if (c.Map.empty()) {
        EXPECT_TRUE(AutoplayRun::Instance().finished());
        EXPECT_EQ(Scene(), Constants::MenuScene);
        EXPECT_EQ(Get("PopupComingSoon", "IsShow"), nlohmann::json(false)) << "the notice was closed";
        return;
    }
    EXPECT_TRUE(mapSeen) << "the wave was started from the open map";
    EXPECT_NE(Scene(), Constants::MenuScene) << "the wave is loading";
    EXPECT_FALSE(AutoplayRun::Instance().finished());
    const auto type = c.Map == "PopupGiantMap" ? GameEnum::GameType::Giant : GameEnum::GameType::Matrix;
    EXPECT_EQ(GameManager::GameType, type);
}

INSTANTIATE_TEST_SUITE_P(Waves, AutoplayWavesTest,
                         testing::Values(WavesCase{"GiantFirst", 1, 1, "PopupGiantMap"},
                                         WavesCase{"MatrixWithoutEnergy", 0, 1, "PopupMatrixMap"},
                                         WavesCase{"NothingToPayWith", 0, 0, ""}),
                         [](const testing::TestParamInfo<WavesCase>& info) { return info.param.Name; });

}  // namespace
