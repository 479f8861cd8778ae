// The hangar, the outfit locker and the menu's button bar in the menu as the game builds it.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsRewardID.h"
#include "game/helicopter/HelicoperDecor.h"
#include "game/helicopter/HelicopterPaint.h"
#include "game/helicopter/HelicopterTexture.h"
#include "game/models/GameModels.h"
#include "game/models/HelicopterModels.h"
#include "game/models/OutFitModels.h"
#include "game/sound/SoundManager.h"
#include "game/ui/BottomMenuUI.h"
#include "tests/game/scenes/MenuSceneTest.h"

namespace {

using nlohmann::json;

// Ends in a slash so that a child's name can be appended directly.
const std::string Hangar = "Canvas/PopupHelicopter/PanelMain/";

// Adds hangar helpers to the menu fixture. Tests set up progress and ownership first and call
// OpenMenu afterwards, so that the menu is built from that state.
class MenuHangarTest : public MenuSceneTest {
protected:
    void TearDown() override {
        // The outfit list is set through a static call and would outlast the test. Left filled, it
        // would give later tests a locker button they do not expect.
        OutFitModels::SetConfigList({});
        MenuSceneTest::TearDown();
    }
    static void ReachLevel(int level) {
        // Only ever raises progress; a level already reached changes nothing.
        while (GameModels::GetData().MaxLevelRescue < level)
            GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    }
    static std::string Slot(int id) { return Hangar + "Slots/HelicopterSlot_" + std::to_string(id); }
    // Opens the hangar through the driver's method instead of a tap, then gives the popup 30
    // frames to appear before its slots are used.
    static void OpenHangar() {
        Call("MenuManager", "OnClickHelicopter");
        Frames(30);
    }
    // The frame is the image on the slot object itself, while the icons are its children. Sprites
    // are compared by pointer, so the checks rely on ProceduralIcons::Get returning the same
    // object for the same name.
    static std::shared_ptr<engine::Sprite> FrameOf(const std::string& slot) {
        return Find(slot)->GetComponent<engine::Image>()->sprite();
    }
    // Looked up on every call, so after OpenMenu it finds the helicopter of the new menu.
    static HelicopterTexture* MenuPaint() { return HelicoperDecor::Existing()->Helicopter.Get(); }
    // The texture on the paint material of the menu helicopter's panel `name`.
    static std::shared_ptr<engine::Texture> PaintOn(const char* name, size_t slot) {
        for (const auto& renderer : MenuPaint()->BodyList)
            if (renderer->gameObject()->name() == name)
                return renderer->materials()[slot]->mainTexture();
        // An unknown panel name gives null, not a test failure.
        return nullptr;
    }
    // The reward the hangar asked the advertisement for, as if the video was watched to the end.
    static void Reward(int id) {
        AdsManager* ads = AdsManager::Existing();
        // A failed assertion returns from this helper only, not from the test that called it.
        ASSERT_TRUE(ads && ads->RewardCallback);
        // The id is passed on unchecked, so it is up to the screen that set the callback to ignore
        // a reward that is not its own.
        ads->RewardCallback(id);
        Frames(1);
    }
};

TEST_F(MenuHangarTest, SlotsShowOwnedEquippedDeclinedAndLockedHelicopters) {
    ReachLevel(9);
    // Three states are prepared: Buy makes 2 owned, Open makes 4 available for a video, and 6 is
    // left untouched and so locked. Equip(0) comes last because buying a helicopter also equips
    // it.
    HelicopterModels::Buy(2);
    HelicopterModels::Open(4);
    HelicopterModels::Equip(0);
    OpenMenu();
    Tap("Canvas/BottomMenuUI/ButtonHelicopter");
    Frames(30);
    ASSERT_EQ(Get("PopupHelicopter", "IsShow"), json(true));
    EXPECT_FALSE(Active("Canvas/ButtonPlay")) << "the menu gives way to the hangar";
    EXPECT_TRUE(Active("MenuHelicopter")) << "over the menu's helicopter";
    EXPECT_EQ(FrameOf(Slot(0)), engine::ProceduralIcons::Get("frame_equip"));
    EXPECT_EQ(FrameOf(Slot(2)), engine::ProceduralIcons::Get("frame"));
    for (int id : {0, 2, 4}) EXPECT_TRUE(Active(Slot(id) + "/Icon")) << id;
    EXPECT_EQ(Find(Slot(4) + "/Icon")->GetComponent<engine::Image>()->sprite(),
              engine::ProceduralIcons::Get("helicopter_4"));
    // A helicopter offered for a video shows its icon and the advertisement mark together, whereas
    // a locked one shows the lock in place of its icon.
    EXPECT_TRUE(Active(Slot(4) + "/AdsIcon"));
    EXPECT_FALSE(Active(Slot(2) + "/AdsIcon"));
    EXPECT_TRUE(Active(Slot(6) + "/LockIcon"));
    EXPECT_FALSE(Active(Slot(6) + "/Icon"));
}

TEST_F(MenuHangarTest, TappingAnOwnedHelicopterEquipsItAndRepaintsTheMenusAtOnce) {
    HelicopterModels::Buy(3);
    // Buying 3 has equipped it, so 0 is put back to make the later tap a real change.
    HelicopterModels::Equip(0);
    OpenMenu();
    ASSERT_EQ(MenuPaint()->PaintedId(), 0);
    OpenHangar();
    Tap(Slot(3));
    EXPECT_EQ(HelicopterModels::GetData().EquipId, 3);
    EXPECT_EQ(MenuPaint()->PaintedId(), 3);
    EXPECT_EQ(FrameOf(Slot(3)), engine::ProceduralIcons::Get("frame_equip"));
    EXPECT_EQ(FrameOf(Slot(0)), engine::ProceduralIcons::Get("frame")) << "the one equipped before";
    EXPECT_EQ(TextOf("Canvas/TooltipUI/Panel/TxtMessage"), "Equipped");
    // The equipped one again: it stays equipped and says so again.
    Frames(90);
    // The 90 frames let the first message disappear; otherwise the check after the second tap
    // would pass on the old one.
    ASSERT_FALSE(Active("Canvas/TooltipUI/Panel"));
    Tap(Slot(3));
    EXPECT_EQ(HelicopterModels::GetData().EquipId, 3);
    EXPECT_EQ(FrameOf(Slot(3)), engine::ProceduralIcons::Get("frame_equip"));
    EXPECT_TRUE(Active("Canvas/TooltipUI/Panel"));
    // A locked slot must neither change what is equipped nor hand over the helicopter.
    Tap(Slot(6));  // locked
    EXPECT_EQ(HelicopterModels::GetData().EquipId, 3);
    EXPECT_FALSE(HelicopterModels::IsBuy(6));
}

TEST_F(MenuHangarTest, ADeclinedHelicopterIsOwnedAndEquippedOnlyForItsOwnReward) {
    HelicopterModels::Open(1);
    OpenMenu();
    OpenHangar();
    Tap(Slot(1));
    EXPECT_FALSE(HelicopterModels::IsBuy(1)) << "nothing before the video";
    // The hangar's callback receives this id too and must drop it, since only
    // AdsRewardID::Helicopter pays for a slot.
    Reward(AdsRewardID::OpenHelicopter);
    EXPECT_FALSE(HelicopterModels::IsBuy(1)) << "another screen's reward";
    Reward(AdsRewardID::Helicopter);
    EXPECT_TRUE(HelicopterModels::IsBuy(1));
    EXPECT_EQ(HelicopterModels::GetData().EquipId, 1);
    EXPECT_EQ(MenuPaint()->PaintedId(), 1);
    EXPECT_FALSE(Active(Slot(1) + "/AdsIcon"));
    EXPECT_EQ(FrameOf(Slot(1)), engine::ProceduralIcons::Get("frame_equip"));
    EXPECT_EQ(FrameOf(Slot(0)), engine::ProceduralIcons::Get("frame"));
    EXPECT_EQ(TextOf("Canvas/TooltipUI/Panel/TxtMessage"), "Equipped");
    // The number of owners is compared because IsBuy would still say yes if a second reward had
    // added the same helicopter twice.
    const size_t owners = HelicopterModels::GetData().Owners.size();
    Reward(AdsRewardID::Helicopter);
    EXPECT_EQ(HelicopterModels::GetData().Owners.size(), owners) << "paid once";
}

TEST_F(MenuHangarTest, TheRearDoorIsPaintedOnItsThirdMaterialEveryOtherPanelOnItsSecond) {
    // No Equip call is needed: buying 5 equips it, and the menu opens in its paint.
    HelicopterModels::Buy(5);
    OpenMenu();
    const auto scheme = HelicopterPaint::Texture(5);
    ASSERT_GE(MenuPaint()->BodyList.size(), 5u);
    for (const auto& renderer : MenuPaint()->BodyList) {
        // The door has three materials with the paint at index 2, the other panels two with the
        // paint at index 1. The loop compares every slot, so paint on a wrong material fails as
        // well as paint missing from the right one.
        const bool door = renderer->gameObject()->name() == HelicopterTexture::RearDoorName;
        const auto& materials = renderer->materials();
        ASSERT_EQ(materials.size(), door ? 3u : 2u) << renderer->gameObject()->name();
        for (size_t slot = 0; slot < materials.size(); ++slot)
            EXPECT_EQ(materials[slot]->mainTexture() == scheme, slot == (door ? 2u : 1u))
                << renderer->gameObject()->name() << " " << slot;
    }
    // Shows that scheme 5 can be told apart from scheme 0, without which the check after the
    // unknown id would prove little.
    EXPECT_NE(PaintOn("Nose", 1), HelicopterPaint::Texture(0));
    MenuPaint()->HelicopterTextureById(99);  // no such helicopter: the paint stays
    EXPECT_EQ(PaintOn("Nose", 1), scheme);
}

TEST_F(MenuHangarTest, TheRotorIsHeardOnlyWhileTheSoundSwitchIsOn) {
    OpenMenu();
    // This pointer belongs to the current menu. After the second OpenMenu below the source is
    // looked up again instead of being reused.
    engine::AudioSource* rotor = HelicoperDecor::Existing()->AudioPlay.Get();
    ASSERT_NE(rotor, nullptr);
    EXPECT_TRUE(rotor->isPlaying());
    EXPECT_TRUE(rotor->loop());
    // The sound button sits inside the settings panel, which has to be open before it can be
    // tapped.
    Tap("Canvas/PopupSetting/ButtonSetting");
    Frames(20);
    Tap("Canvas/PopupSetting/Setting/ButtonSound");
    ASSERT_FALSE(SoundManager::IsSoundOn());
    EXPECT_FALSE(rotor->isPlaying());
    Tap("Canvas/PopupSetting/Setting/ButtonSound");
    EXPECT_TRUE(rotor->isPlaying());

    SoundManager::SoundOff();
    OpenMenu();
    EXPECT_FALSE(HelicoperDecor::Existing()->AudioPlay->isPlaying()) << "silent from the start";
}

// One row of the table: a campaign level and the bar buttons expected at it. The name becomes part
// of the test's name, so it must be unique and made of letters, digits or underscores.
struct BarCase {
    const char* name;
    int level;
    bool weapon, hangar, map;
};

// Takes the parameter through WithParamInterface so that the hangar helpers are inherited while
// the tests of MenuHangarTest stay unparameterised.
class MenuBarTest : public MenuHangarTest, public testing::WithParamInterface<BarCase> {};

TEST_P(MenuBarTest, TheBarShowsWhatTheCampaignOpenedAndKeepsItSoAfterAPopup) {
    const BarCase& c = GetParam();
    ReachLevel(c.level);
    engine::PlayerPrefs::SetInt("rating", 1);  // no rating request over the menu at level 8
    OpenMenu();
    // Run before and after a popup, since the bar is hidden as a whole and must not come back with
    // buttons that are still closed.
    auto check = [&c] {
        EXPECT_EQ(Active("Canvas/BottomMenuUI/ButtonGun"), c.weapon);
        EXPECT_EQ(Active("Canvas/BottomMenuUI/ButtonHelicopter"), c.hangar);
        EXPECT_EQ(Active("Canvas/BottomMenuUI/ButtonMap"), c.map);
    };
    check();
    // The rule itself is checked against the same row as the buttons, so a mismatch shows whether
    // the rule or the display is off.
    EXPECT_EQ(BottomMenuUI::ByLevel(c.level), (BottomMenuUI::Shown{c.weapon, c.hangar, c.map}));
    Call("MenuManager", "OnClickGiant");
    Frames(30);
    EXPECT_FALSE(Active("Canvas/BottomMenuUI"));
    Call("PopupGiantMap", "Hide");
    Frames(40);
    SCOPED_TRACE("after the popup");
    check();
}

// The levels lie on both sides of each change: the weapon button appears at 2, the hangar is still
// closed at 7 and open at 8, and the map is there at 50 but gone at 51.
INSTANTIATE_TEST_SUITE_P(Levels, MenuBarTest,
                         testing::Values(BarCase{"First", 1, false, false, true},
                                         BarCase{"Second", 2, true, false, true},
                                         BarCase{"Seventh", 7, true, false, true},
                                         BarCase{"Eighth", 8, true, true, true},
                                         BarCase{"Fiftieth", 50, true, true, true},
                                         BarCase{"PastTheCampaign", 51, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuHangarTest, TheHangarsHelpGrowsAndShrinksWithItsToggle) {
    OpenMenu();
    OpenHangar();
    // The help panel is hidden by scaling it to zero, so its scale is read and not its active
    // flag.
    engine::Transform* help = Find(Hangar + "PanelHelp")->transform();
    EXPECT_EQ(help->localScale().x, 0.0f);
    Tap(Hangar + "ButtonHelp");
    Frames(30);
    EXPECT_NEAR(help->localScale().x, 1.0f, 1e-3f);
    Tap(Hangar + "ButtonHelp");
    Frames(30);
    EXPECT_NEAR(help->localScale().x, 0.0f, 1e-3f);
}

TEST_F(MenuHangarTest, ABuildsOutfitsGetALockerButtonAndAreWonLikeHelicopters) {
    OpenMenu();
    EXPECT_EQ(Find("Canvas/ButtonOutFit"), nullptr) << "no outfits, no locker button";
    OutFitModels::SetConfigList({{0}, {1}, {2}});
    // Buying outfit 0 also equips it, outfit 2 is offered for a video, and outfit 1 stays locked.
    OutFitModels::Buy(0);
    OutFitModels::Open(2);
    // The first menu was built without outfits, so it has to be opened again for the locker button
    // to exist.
    OpenMenu();
    Tap("Canvas/ButtonOutFit");
    Frames(30);
    ASSERT_EQ(Get("PopupOutFit", "IsShow"), json(true));
    const std::string locker = "Canvas/PopupOutFit/PanelMain/Slots/OutFitSlot_";
    EXPECT_EQ(FrameOf(locker + "0"), engine::ProceduralIcons::Get("frame_equip"));
    EXPECT_TRUE(Active(locker + "1/LockIcon"));
    EXPECT_TRUE(Active(locker + "2/AdsIcon"));
    Tap(locker + "1");
    EXPECT_FALSE(OutFitModels::IsBuy(1));
    EXPECT_EQ(OutFitModels::GetData().EquipId, 0);
    Tap(locker + "2");
    // The locker answers to the same reward id as the hangar; whichever popup set the callback
    // receives the reward.
    Reward(AdsRewardID::Helicopter);
    EXPECT_TRUE(OutFitModels::IsBuy(2));
    EXPECT_EQ(OutFitModels::GetData().EquipId, 2);
    EXPECT_EQ(FrameOf(locker + "2"), engine::ProceduralIcons::Get("frame_equip"));
    EXPECT_EQ(FrameOf(locker + "0"), engine::ProceduralIcons::Get("frame"));
    Tap("Canvas/PopupOutFit/PanelMain/ButtonClose");
    Frames(40);
    EXPECT_TRUE(Active("Canvas/ButtonOutFit"));
}

TEST_F(MenuHangarTest, TheMatrixWashShowsExactlyWhileTheMatrixLookIsOn) {
    ReachLevel(21);
    OpenMenu();
    EXPECT_FALSE(Active("Canvas/PanelMatrix_UI/Panel"));
    Call("MenuManager", "OnClickMatrix");
    EXPECT_TRUE(Active("Canvas/PanelMatrix_UI/Panel"));
    // Hiding the popup also ends the Matrix look, so the wash has to go with it.
    Call("PopupMatrixMap", "Hide");
    EXPECT_FALSE(Active("Canvas/PanelMatrix_UI/Panel"));
}

}  // namespace
