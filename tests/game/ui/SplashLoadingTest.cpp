// The first scene's loading bar and the loading scene's wait.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/SplashManager.h"
#include "tests/game/support/FlowTest.h"

namespace {

using engine::PlayerPrefs;

class SplashLoadingTest : public FlowTest {
protected:
    // A first scene with the splash controller and its bar, as the game builds it.
    void LoadSplash() {
        engine::SceneManager::RegisterScene("Splash", [this](engine::Scene&) {
            engine::GameObject* bar = engine::GameObject::Create("Bar");
            bar->transform()->SetLocalScale({0.02f, 1, 1});
            Bar = bar->transform();
            engine::GameObject::Create("SplashManager")->AddComponent<SplashManager>()->Bar =
                bar->transform();
        });
        engine::SceneManager::LoadSceneNow("Splash");
    }
    engine::Ref<engine::Transform> Bar;
};

TEST_F(SplashLoadingTest, FillDurationFollowsTheAppOpenCounterAndTheRemoteSwitch) {
    struct Case {
        std::optional<int> Counter, Status;
        float Seconds;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 2.0f},  // first start: the counter is absent
        {1, 0, 2.0f},                        // the counter must be above 1
        {2, std::nullopt, 5.5f},             // an absent switch reads 0: app-open ads on
        {2, 1, 5.5f},
        {2, 2, 2.0f},  // the switch must be below 2
        {9, 5, 2.0f},
    };
    for (const Case& c : cases) {
        PlayerPrefs::SetStore(nullptr);
        if (c.Counter)
            PlayerPrefs::SetInt(SplashManager::OpenAdsCounterKey, *c.Counter);
        if (c.Status)
            PlayerPrefs::SetInt(SplashManager::OpenAdsStatusKey, *c.Status);
        EXPECT_EQ(SplashManager::FillDuration(), c.Seconds)
            << "counter " << c.Counter.value_or(-1) << " status " << c.Status.value_or(-1);
    }
}

TEST_F(SplashLoadingTest, FirstStartLoadsTheRecordAndReachesTheMenuAfterTheTwoSecondFill) {
    PlayerPrefs::SetStore(nullptr);
    LoadSplash();
    EXPECT_TRUE(PlayerPrefs::HasKey(VeskSave::Key));  // the record exists before the first frame
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    Seconds(2.0f);
    EXPECT_EQ(Scene(), "Splash");
    EXPECT_LT(Bar->localScale().x, 1.0f);
    const double more = SecondsUntilScene("MenuScene", 1.0);
    EXPECT_EQ(Scene(), "MenuScene");
    // The bar starts 0.1 s in, takes 2 s, and the load lands at the end of a frame.
    EXPECT_NEAR(2.0 + more, 2.1, 0.05);
}

TEST_F(SplashLoadingTest, BothPreferencesAreReadWhenTheFillStartsNotWhenTheSplashIsCreated) {
    LoadSplash();
    PlayerPrefs::SetInt(SplashManager::OpenAdsCounterKey, 3);
    PlayerPrefs::SetInt(SplashManager::OpenAdsStatusKey, 0);
    const double took = SecondsUntilScene("MenuScene", 8.0);
    EXPECT_NEAR(took, 5.6, 0.05);
}

TEST_F(SplashLoadingTest, LoadingSceneWaitsOneSecondOfGameTimeThenLoadsTheGame) {
    engine::SceneManager::RegisterScene("LoadingScene", [](engine::Scene&) {
        engine::GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
    });
    engine::SceneManager::LoadSceneNow("LoadingScene");
    Seconds(0.95f);
    EXPECT_EQ(Scene(), "LoadingScene");
    EXPECT_NEAR(0.95 + SecondsUntilScene("GameScene", 1.0), 1.02, 0.03);

    // Slow motion stretches the wait.
    engine::SceneManager::LoadSceneNow("LoadingScene");
    engine::Time::SetTimeScale(0.5f);
    EXPECT_NEAR(SecondsUntilScene("GameScene", 3.0), 2.02, 0.05);
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
