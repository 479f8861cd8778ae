// The four scenes as the game registers them, walked frame by frame, and what the driver reads.
#include <filesystem>
#include <optional>

#include "engine/app/DriverRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "game/actors/LevelManager.h"
#include "game/foundation/Constants.h"
#include "game/helicopter/RotorSpin.h"
#include "game/models/GameModels.h"
#include "game/scenes/GameSetup.h"
#include "game/scenes/MenuShowcase.h"
#include "game/ui/GameManager.h"
#include "game/ui/Menu_UI.h"
#include "game/ui/SplashManager.h"
#include "sdk/EventLog.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::FindObjectByPath;
using engine::GameObject;
using nlohmann::json;

// Registers the game's scenes against a scratch data folder and starts each test in the first
// scene. From there a test moves on by running frames, so it has to wait for the menu itself
// before touching anything in it.
class GameSetupTest : public ::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The process id keeps test processes running side by side out of each other's folder.
        _dir = std::filesystem::temp_directory_path() / ("rf_setup_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        engine::AppOptions options;
        options.dataDir = _dir;
        GameSetup::Register(options);
        engine::SceneManager::LoadSceneNow(GameSetup::FirstScene);
    }
    void TearDown() override {
        // The base teardown goes first, so the data folder still exists while it runs.
        GameTest::TearDown();
        std::filesystem::remove_all(_dir);
    }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
    // Runs at most seconds * 60 frames, 180 for a limit of 3, and returns quietly even when the
    // scene never came. Callers therefore assert the scene name afterwards. It returns at once if
    // the scene is already active.
    static void RunUntilScene(const std::string& name, float seconds) {
        for (int i = 0; i < seconds * 60 && Scene() != name; ++i) Frames(1);
    }
    // Gives no value both when the field is not registered and when its getter has nothing to
    // report, so an empty result alone does not tell the two apart.
    static std::optional<json> Get(const char* target, const char* field) {
        const auto* getter = engine::DriverRegistry::FindValue(target, field);
        return getter ? (*getter)() : std::nullopt;
    }
    // Presses and releases the same pointer at one point, the centre of the object on screen. A
    // failed assertion leaves only this helper, and the calling test carries on.
    static void Tap(const char* path) {
        engine::Vector2 centre;
        ASSERT_TRUE(engine::UiEventSystem::ScreenCenterOf(FindObjectByPath(path), centre)) << path;
        engine::UiEventSystem::Inject({1, engine::PointerEvent::Phase::Down, centre});
        engine::UiEventSystem::Inject({1, engine::PointerEvent::Phase::Up, centre});
    }

private:
    std::filesystem::path _dir;
};

TEST_F(GameSetupTest, TheFirstSceneHoldsTheSplashItsBarAndTheLongLivedServices) {
    auto* splash = engine::FindObjectOfType<SplashManager>();
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(splash->Bar.Get(), FindObjectByPath("Canvas/LoadingBar/Bar")->transform());
    // The bar fills by its x scale, so nearly zero means loading has only begun.
    EXPECT_LT(splash->Bar->localScale().x, 0.1f);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("veskConfig"));
    RunUntilScene("MenuScene", 3);
    ASSERT_EQ(Scene(), "MenuScene");
    // The attribution start-up outlives the first scene.
    EXPECT_NE(FindObjectByPath("AttributionManager"), nullptr);
}

TEST_F(GameSetupTest, TheMenuButtonsAreTheFeatureListAndPlayStartsTheFirstLevel) {
    RunUntilScene("MenuScene", 3);
    auto* menu = Menu_UI::Existing();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->UiList.size(), 7u);
    for (const char* button :
         {"ButtonPlay", "BottomMenuUI/ButtonMap", "ButtonGiant", "ButtonMatrix", "BottomMenuUI/ButtonGun",
          "BottomMenuUI/ButtonHelicopter", "PopupSetting/ButtonSetting"})
        EXPECT_NE(FindObjectByPath(std::string("Canvas/") + button), nullptr) << button;
    // In the menu there is no level type to report; the same query answers "Hostage" once the
    // level is built below.
    EXPECT_FALSE(Get("LevelManager", "GameChildType"));

    Tap("Canvas/ButtonPlay");
    Frames(1);
    EXPECT_EQ(Scene(), "LoadingScene");
    RunUntilScene("GameScene", 2);
    ASSERT_EQ(Scene(), "GameScene");
    EXPECT_NE(engine::SceneManager::GetActiveScene().FindRoot("Level_1"), nullptr);
    EXPECT_EQ(Get("LevelManager", "GameChildType"), json("Hostage"));
    EXPECT_EQ(Get("GameManager", "GameType"), json("Rescue"));
    EXPECT_EQ(Get("GameManager", "IsEndGame"), json(false));
    EXPECT_EQ(Get("GameManager", "IsBlood"), json(true));  // the first run turns blood on
}

TEST_F(GameSetupTest, TheMenuBackdropIsSceneryItsHelicopterHoversTurnsAndSpinsItsRotor) {
    RunUntilScene("MenuScene", 3);
    ASSERT_EQ(Scene(), "MenuScene");
    GameObject* helicopter = FindObjectByPath("MenuHelicopter");
    ASSERT_NE(helicopter, nullptr);
    auto* showcase = helicopter->GetComponent<MenuShowcase>();
    ASSERT_NE(showcase, nullptr);
    GameObject* rotorObject = FindObjectByPath("MenuHelicopter/Airframe/Rotor");
    ASSERT_NE(rotorObject, nullptr);
    EXPECT_NE(FindObjectByPath("MenuHelicopter/Airframe/Rotor/RotorBlades"), nullptr);
    auto* spin = rotorObject->GetComponent<RotorSpin>();
    ASSERT_NE(spin, nullptr);
    engine::Transform* rotorTransform = rotorObject->transform();
    // No controller, follower, body or trigger rides along: the showcase, the rotor, the paint and
    // the rotor's sound are its only behaviours, and nothing in the menu moves under physics.
    EXPECT_EQ(helicopter->GetComponentsInChildren<engine::Behaviour>(true).size(), 5u);
    EXPECT_TRUE(engine::FindObjectsOfType<engine::Rigidbody>(true).empty());

    engine::Transform* body = helicopter->transform();
    // Yaw and height are taken before the loop as the reference for the turn and the bobbing
    // measured after it.
    const float yaw = body->eulerAngles().y;
    const float height = body->position().y;
    float lowest = height, highest = height;
    // 240 frames at 60 a second make the four seconds that TurnSpeed is multiplied by below.
    for (int i = 0; i < 240; ++i) {
        const engine::Quaternion rotor = rotorTransform->localRotation();
        Frames(1);
        // Checked per frame: over whole seconds the blades come round to where they started.
        ASSERT_NEAR(engine::Quaternion::Angle(rotor, rotorTransform->localRotation()), spin->Speed / 60,
                    0.5f);
        lowest = std::min(lowest, body->position().y);
        highest = std::max(highest, body->position().y);
    }
    // DeltaAngle returns the shortest signed difference, so this comparison holds only while four
    // seconds turn the helicopter by less than 180 degrees. A faster TurnSpeed needs a shorter
    // loop. The tolerance is twice SwayAngle because the sway may stand at one extreme at the
    // start and at the other at the end.
    const float turned = engine::Mathf::DeltaAngle(yaw, body->eulerAngles().y);
    EXPECT_NEAR(turned, showcase->TurnSpeed * 4.0f, 2.0f * showcase->SwayAngle);
    // It bobs about the hover point and never drifts off it.
    EXPECT_GT(highest - lowest, showcase->BobHeight);
    // The bob goes both above and below the hover point, so its full range can reach twice
    // BobHeight.
    EXPECT_LE(highest - lowest, 2.0f * showcase->BobHeight + 0.01f);
    // The look the menu chose on its first frame brought the backdrop's sky.
    EXPECT_NE(engine::RenderSettings::skybox, nullptr);
}

TEST_F(GameSetupTest, MenuHandlersAnswerOnlyWhileTheMenuIsLive) {
    // The method can be looked up while the splash is still showing; only live() tells whether a
    // menu is there to answer. The same pointer is used again after the scene change.
    const auto* start = engine::DriverRegistry::FindMethod("MenuManager", "OnClickStartGame");
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->live());
    RunUntilScene("MenuScene", 3);
    ASSERT_TRUE(start->live());
    // A false result here goes with a call that took effect, as the scene change on the next frame
    // shows.
    EXPECT_FALSE(start->call(json::array()));
    Frames(1);
    EXPECT_EQ(Scene(), "LoadingScene");
}

TEST_F(GameSetupTest, PlayAtALevelThisBuildLacksOpensTheComingSoonNoticeInstead) {
    // The first Rescue level the content does not have yet, or the one past the campaign.
    int missing = 1;
    // If the content holds every campaign level, the loop ends at MaxLevelRescue + 1 and both
    // passes below try the same number.
    while (missing <= Constants::MaxLevelRescue && engine::Resources::Has("Level_" + std::to_string(missing)))
        ++missing;
    for (int next : {missing, Constants::MaxLevelRescue + 1}) {
        SCOPED_TRACE(next);
        RunUntilScene("MenuScene", 3);
        ASSERT_EQ(Scene(), "MenuScene");
        // SetMaxLevel takes no level number, so progress is raised by repeating the call until it
        // reaches the wanted level. Progress is never lowered here, which is why the smaller
        // number has to come first in the list.
        while (GameModels::GetData().MaxLevelRescue < next)
            GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
        Tap("Canvas/ButtonPlay");
        Frames(30);
        EXPECT_EQ(Scene(), "MenuScene");
        EXPECT_EQ(Get("PopupComingSoon", "IsShow"), json(true));
        EXPECT_EQ(FindObjectByPath("Canvas/PopupComingSoon/PanelMain/TxtTitle")
                      ->GetComponent<engine::Text>()
                      ->text(),
                  "LEVEL " + std::to_string(next) + " COMING SOON");
        // This one button stands for the menu's others: it must be hidden under the notice and
        // return once the notice is closed.
        EXPECT_FALSE(FindObjectByPath("Canvas/ButtonGiant")->activeSelf()) << "the menu buttons give way";

        Tap("Canvas/PopupComingSoon/PanelMain/ButtonOk");
        Frames(60);  // the body shrinks, then the overlay fades
        EXPECT_EQ(Get("PopupComingSoon", "IsShow"), json(false));
        EXPECT_TRUE(FindObjectByPath("Canvas/ButtonGiant")->activeSelf());
        EXPECT_EQ(Scene(), "MenuScene");
    }
}

}  // namespace
