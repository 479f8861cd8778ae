// The shop, its showcase and the try-gun offer in the menu as the game builds it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "game/models/GameModels.h"
#include "game/models/GripModels.h"
#include "game/models/MissionModels.h"
#include "game/models/ScopeModels.h"
#include "game/models/WeaponModels.h"
#include "game/ui/GunSlot.h"
#include "game/ui/TP_ShowCase.h"
#include "game/ui/TabContentGun.h"
#include "tests/game/scenes/MenuSceneTest.h"

namespace {

using nlohmann::json;

const std::string Shop = "Canvas/PopupWeapon/PanelMain/";

class MenuShopTest : public MenuSceneTest {
protected:
    // Moves the Rescue progress (and with it the mission map) on to `level`.
    static void ReachLevel(int level) {
        while (GameModels::GetData().MaxLevelRescue < level)
            GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    }
    // SetMoney adds to the balance, so the difference is passed: to hold 100 coins when 300 are
    // there, it gets -200.
    static void SetCoins(int coins) { GameModels::SetMoney(coins - GameModels::GetData().Money); }
    // Looks a slot up by the id of its gun and builds the path from the object's own name, so
    // tests do not depend on how slots are numbered. The tab is used unchecked, so open the shop
    // first. For an unlisted gun the result is a text that matches no object and shows up in the
    // failure message.
    static std::string GunSlotPath(int gunId) {
        auto* tab = engine::FindObjectOfType<TabContentGun>();
        for (const auto& slot : tab->Slots)
            if (slot && slot->Id() == gunId)
                return Shop + "ContentGun/" + slot->gameObject()->name();
        return "<gun " + std::to_string(gunId) + " not listed>";
    }
    // Through the gun button's handler: a first-run player has no gun button yet.
    static void OpenShop() {
        Call("MenuManager", "OnClickGun");
        Frames(30);
    }
    // Returns the first gun switched on in the showcase list, or null if none is. It looks at the
    // gun's own flag, so a hidden stage does not matter here.
    static const engine::GameObject* ShownGun() {
        for (const auto& gun : TP_ShowCase::Existing()->GunList)
            if (gun && gun->gameObject()->activeSelf())
                return gun->gameObject();
        return nullptr;
    }
    // False covers three cases alike: no gun shown, a gun without such a part, and a part switched
    // off or under a hidden parent.
    static bool ShowCaseShows(const std::string& part) {
        const engine::GameObject* gun = ShownGun();
        const engine::Transform* found = gun ? gun->transform()->Find(part) : nullptr;
        return found && found->gameObject()->activeInHierarchy();
    }
};

TEST_F(MenuShopTest, TheGunTabListsTheCatalogueInOrderWithoutSniperRiflesWhateverIsOwned) {
    // Owning the sniper rifles is the hard case: the tab must leave them out even then. Gun 1 is
    // equipped afterwards so that the gun in use is one the tab lists.
    for (const WeaponConfig& gun : WeaponModels::ConfigList())
        if (gun.Type == GameEnum::WeaponType::Sniper)
            WeaponModels::Buy(gun.Id);
    WeaponModels::Equip(1);
    OpenMenu();
    OpenShop();
    ASSERT_EQ(Get("PopupWeapon", "IsShow"), json(true));
    EXPECT_FALSE(Active("Canvas/ButtonPlay")) << "the menu gives way to the shop";
    EXPECT_TRUE(Active("Main Camera/TP_ShowCase/Stage")) << "the showcase stands beside the open shop";
    auto* tab = engine::FindObjectOfType<TabContentGun>();
    std::vector<int> listed;
    for (const auto& slot : tab->Slots) listed.push_back(slot->Id());
    std::vector<int> expected;
    for (const WeaponConfig& gun : WeaponModels::ConfigList())
        if (gun.Type != GameEnum::WeaponType::Sniper)
            expected.push_back(gun.Id);
    // Comparing whole vectors checks order and count together, so a missing, extra or misplaced
    // slot fails.
    EXPECT_EQ(listed, expected);
}

TEST_F(MenuShopTest, SlotsShowLockedOnSaleOwnedAndEquippedAndTheDetailsTheLastOwnedGun) {
    // Sets up the four states: gun 2 is opened but not owned, 5 is owned, 1 is equipped, and 9 is
    // left untouched and so locked.
    WeaponModels::Open(2);
    WeaponModels::Buy(5);
    WeaponModels::Equip(1);
    OpenMenu();
    OpenShop();
    const std::string sale = GunSlotPath(2), owned = GunSlotPath(5), equipped = GunSlotPath(1),
                      locked = GunSlotPath(9);
    EXPECT_TRUE(Active(sale + "/BuyIcon"));
    EXPECT_TRUE(Active(sale + "/Gun"));
    EXPECT_EQ(TextOf(sale + "/BuyIcon/TxtMoney"), std::to_string(WeaponModels::GetConfig(2)->Money));
    EXPECT_TRUE(Active(locked + "/LockIcon"));
    EXPECT_FALSE(Active(locked + "/Gun"));
    EXPECT_FALSE(Active(owned + "/BuyIcon"));
    // The image on the slot's root object is its frame, and its sprite is what tells the equipped
    // gun from one merely owned.
    auto frame = [](const std::string& path) { return Find(path)->GetComponent<engine::Image>()->sprite(); };
    EXPECT_EQ(frame(equipped), engine::ProceduralIcons::Get("frame_equip"));
    EXPECT_EQ(frame(owned), engine::ProceduralIcons::Get("frame"));
    // Gun 1 is equipped, yet the details show gun 5, the last one owned.
    EXPECT_EQ(TextOf(Shop + "ContentGun/GunDetails_UI/TxtName"), WeaponModels::GetConfig(5)->Name);
}

TEST_F(MenuShopTest, BuyingForExactlyTheBalanceLeavesNoCoinsEquipsShowsAndSaysEquipped) {
    ReachLevel(5);
    WeaponModels::Open(2);
    // The edge of what is affordable: a balance equal to the price must be enough and end at zero.
    SetCoins(WeaponModels::GetConfig(2)->Money);
    OpenMenu();
    OpenShop();
    Tap(GunSlotPath(2));
    EXPECT_EQ(GameModels::GetData().Money, 0);
    EXPECT_EQ(TextOf("Canvas/PanelMoney_UI/TxtMoney"), "0");
    EXPECT_TRUE(WeaponModels::IsBuy(2));
    EXPECT_EQ(WeaponModels::GetData().EquipId, 2);
    // The purchase has to reach several places in the one frame Tap runs: coins, ownership,
    // equipment, showcase and slot frames.
    EXPECT_EQ(TP_ShowCase::Existing()->CurrentGun(), 2);
    EXPECT_EQ(ShownGun()->name(), "TP_Gun_2");
    EXPECT_EQ(TextOf("Canvas/TooltipUI/Panel/TxtMessage"), "Equipped");
    EXPECT_EQ(Find(GunSlotPath(1))->GetComponent<engine::Image>()->sprite(),
              engine::ProceduralIcons::Get("frame"))
        << "the gun equipped before is drawn unequipped";
    EXPECT_EQ(Get("PopupWeapon", "IsShow"), json(true));
}

TEST_F(MenuShopTest, OneCoinShortClosesTheShopAndOffersThatGunFromTheThirdLevelOn) {
    // Both passes share one record. Gun 2 stays unbought after the first, so the second starts
    // from the same shortage one level higher.
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        ReachLevel(level);
        WeaponModels::Open(2);
        // One coin below the price, the smallest shortage possible. The refusal must not take any
        // coins either.
        SetCoins(WeaponModels::GetConfig(2)->Money - 1);
        OpenMenu();
        OpenShop();
        Tap(GunSlotPath(2));
        EXPECT_EQ(Get("PopupWeapon", "IsShow"), json(false));
        EXPECT_FALSE(WeaponModels::IsBuy(2));
        EXPECT_EQ(GameModels::GetData().Money, WeaponModels::GetConfig(2)->Money - 1);
        // At level 2 the shop just closes and the menu returns; from level 3 the try-gun offer
        // takes its place.
        EXPECT_EQ(Get("PopupTryGun", "IsShow"), json(level >= 3));
        if (level < 3) {
            EXPECT_TRUE(Active("Canvas/ButtonPlay")) << "back on the menu";
            continue;
        }
        // The offer made from the shop has type 1; the one made at the start of a level, tested
        // further down, has type 0.
        EXPECT_EQ(Get("PopupTryGun", "_type"), json(1));
        EXPECT_TRUE(Active("Canvas/PopupTryGun/PanelMain/GunList/Gun_2"));
        EXPECT_FALSE(Active("Canvas/PopupTryGun/PanelMain/GunList/Gun_1"));
        EXPECT_FALSE(Active("Canvas/PopupTryGun/PanelMain/ButtonNoThank"));
        // 2.4 * 60 is 144 frames, just before the refusal button is due at 2.5 s. The 12 frames
        // that follow make 156, or 2.6 s, just after it.
        Frames(static_cast<int>(2.4 * 60));
        EXPECT_FALSE(Active("Canvas/PopupTryGun/PanelMain/ButtonNoThank")) << "not before 2.5 s";
        Frames(12);
        ASSERT_TRUE(Active("Canvas/PopupTryGun/PanelMain/ButtonNoThank"));
        Tap("Canvas/PopupTryGun/PanelMain/ButtonNoThank");
        EXPECT_EQ(Get("PopupTryGun", "IsShow"), json(false));
        EXPECT_TRUE(Active("Canvas/ButtonPlay")) << "the refused offer gives the menu back";
        EXPECT_EQ(Scene(), "MenuScene");
    }
}

TEST_F(MenuShopTest, TappingALockedSlotDoesNothing) {
    OpenMenu();
    OpenShop();
    // Taken after the shop has opened, so the comparison below covers the tap alone.
    const int coins = GameModels::GetData().Money;
    Tap(GunSlotPath(9));
    EXPECT_FALSE(WeaponModels::IsBuy(9));
    EXPECT_EQ(WeaponModels::GetData().EquipId, 1);
    EXPECT_EQ(GameModels::GetData().Money, coins);
    EXPECT_EQ(Get("PopupWeapon", "IsShow"), json(true));
    EXPECT_FALSE(Active("Canvas/TooltipUI/Panel"));
}

// A scope shows on the showcase's gun only when that gun takes one; a grip likewise, and none at all
// while no grip is equipped.
struct AttachmentCase {
    const char* name;
    int gunId;
    // 0 means that no grip is equipped.
    int gripId;
    bool scopeShown;
    bool gripShown;
};

class MenuShopAttachmentTest : public MenuShopTest, public testing::WithParamInterface<AttachmentCase> {};

TEST_P(MenuShopAttachmentTest, TheShowCaseFitsWhatTheGunTakes) {
    const AttachmentCase& c = GetParam();
    WeaponModels::Buy(c.gunId);
    // Scope 3 is opened but not bought, so that the tap below does the buying; the 5000 coins are
    // there to pay for it.
    ScopeModels::Open(3);
    // Grip 2 is bought in every case, even where none is equipped, so owning a grip is not enough
    // to show it.
    GripModels::Buy(2);
    GripModels::Equip(c.gripId);
    SetCoins(5000);
    OpenMenu();
    OpenShop();
    // Switches to the scope tab, whose slots are tapped next.
    Call("TabManager", "ActiveTab", json::array({1}));
    Tap(Shop + "ContentScope/ScopeSlot_2");  // scope 3, bought and equipped
    // If the purchase failed, the showcase checks would say nothing about what the gun takes, so
    // the test stops here.
    ASSERT_EQ(ScopeModels::GetData().EquipId, 3);
    EXPECT_EQ(TextOf(Shop + "ContentScope/ScopeDetails_UI/Panel/TxtName"), ScopeModels::GetConfig(3)->Name);
    EXPECT_EQ(TP_ShowCase::Existing()->CurrentGun(), c.gunId);
    EXPECT_EQ(ShowCaseShows("Scope_3"), c.scopeShown);
    EXPECT_FALSE(ShowCaseShows("Scope_1"));
    // At most one grip may show, the equipped one: with grip 2 on a gun that takes it, Grip_1 and
    // Grip_3 must stay hidden.
    for (int grip = 1; grip <= 3; ++grip)
        EXPECT_EQ(ShowCaseShows("Grip_" + std::to_string(grip)), c.gripShown && grip == c.gripId) << grip;
}

// The two rifle rows differ only in the equipped grip. The pistol row shows a grip without a
// scope, so the two attachments are decided separately, and the launcher row shows neither.
INSTANTIATE_TEST_SUITE_P(Guns, MenuShopAttachmentTest,
                         testing::Values(AttachmentCase{"RifleWithGrip", 0, 2, true, true},
                                         AttachmentCase{"RifleWithoutGrip", 0, 0, true, false},
                                         AttachmentCase{"PistolTakesNoScope", 1, 2, false, true},
                                         AttachmentCase{"LauncherTakesNoScope", 13, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuShopTest, TheLevelStartGateOffersTheMissionsTrialGunOnlyOnItsSecondMap) {
    // Mission 0 lends a trial gun (M4A1 is not owned in a fresh record).
    ReachLevel(2);
    ASSERT_EQ(MissionModels::GetData().MapIndex, 2);
    // Kept to compare at the end: turning the offer down must leave the lent gun's id as it was.
    const int lent = WeaponModels::GetData().TryGunId;
    OpenMenu();
    Tap("Canvas/ButtonPlay");
    EXPECT_EQ(Get("PopupTryGun", "IsShow"), json(true));
    EXPECT_EQ(Get("PopupTryGun", "_type"), json(0));
    // The tap on play is held back by the offer, so no level is loading yet.
    EXPECT_EQ(Scene(), "MenuScene");
    // 156 frames, past the 2.5 s after which the refusal button appears; an earlier tap would find
    // it inactive.
    Frames(static_cast<int>(2.6 * 60));
    Tap("Canvas/PopupTryGun/PanelMain/ButtonNoThank");
    EXPECT_EQ(Scene(), "LoadingScene") << "refusing starts the level without the gun";
    EXPECT_EQ(WeaponModels::GetData().TryGunId, lent);
}

TEST_F(MenuShopTest, TheLevelStartGatePassesStraightToTheLevelOnTheOtherMaps) {
    // Level 4 is map 4 of the first mission, past the second map where the offer is made.
    ReachLevel(4);  // the next level the content has
    OpenMenu();
    Tap("Canvas/ButtonPlay");
    EXPECT_EQ(Scene(), "LoadingScene") << "later maps start at once";
}

}  // namespace
