// The menu's screens through the automation driver of the real executable, on fresh data folders
// with crafted records, as a player reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/CraftedRecord.h"
#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;
using test::Record;

// Opens the menu's popups by tapping their buttons or calling their handlers, then reads back what
// is shown, the preferences and the saved record. A crafted record has to be written before the
// process starts on its folder. OpenMenu comes first in each test, and a few frames or a short
// wait precede readings that depend on a popup or a redraw. Tests of what survives a restart end
// the first process in an inner block and start a second one on the same folder.
constexpr const char* GunSlot2 = "Canvas/PopupWeapon/PanelMain/ContentGun/GunSlot_2";
// Has to equal the price the game shows on the slot; the buying test compares the two before it
// pays.
constexpr int PriceOfGun2 = 1500;

// Methods without parameters are called with the default, an empty argument list.
json Call(DriverProcess& game, const std::string& target, const std::string& method,
          json args = json::array()) {
    return game.SendJson({{"op", "call"}, {"target", target}, {"method", method}, {"args", args}});
}

json Tap(DriverProcess& game, const std::string& path) {
    return game.SendJson({{"op", "tap"}, {"path", path}});
}

// The menu up and past its first frame, on which its objects draw themselves.
void OpenMenu(DriverProcess& game) {
    // The ASSERT macros return without a value, so this helper has to be void.
    ASSERT_TRUE(test::ReachMenu(game, 5));
    game.Send(R"({"op":"frames","n":2})");
}

// A player on the fourth level, with the second gun open to buy and `coins` to pay with.
test::CraftedRecord Gun2OpenWithCoins(int coins) {
    // The gun is added to the opened ones but not to the owned ones, which is what puts it up for
    // sale.
    return {.MaxLevelRescue = 4, .Money = coins, .Also = [](json& record) {
                record["WeaponData"]["Opens"].push_back(2);
            }};
}

TEST(MenuScenarioTest, BuyingAGunForExactlyTheBalanceLeavesNoCoinsAndTheRecordKeepsItEquipped) {
    const auto dir = DriverProcess::FreshDir("menushopbuy");
    test::CraftRecord(dir, Gun2OpenWithCoins(PriceOfGun2));
    {
        DriverProcess game(dir);
        OpenMenu(game);
        ASSERT_EQ(Call(game, "MenuManager", "OnClickGun")["ok"], true);
        // The popup needs a moment to open before its state is read and its slot tapped.
        game.Send(R"({"op":"wait","seconds":0.5})");
        EXPECT_EQ(game.Get("PopupWeapon", "IsShow"), true);
        EXPECT_EQ(
            game.SendJson({{"op", "text"}, {"path", std::string(GunSlot2) + "/BuyIcon/TxtMoney"}})["text"],
            std::to_string(PriceOfGun2));
        // A single tap both buys and equips: the balance drops from 1500 to 0 and the tooltip
        // reports the gun equipped.
        ASSERT_EQ(Tap(game, GunSlot2)["ok"], true);
        game.Send(R"({"op":"frames","n":2})");
        EXPECT_EQ(game.Send(R"({"op":"text","path":"Canvas/PanelMoney_UI/TxtMoney"})")["text"], "0");
        EXPECT_EQ(game.Send(R"({"op":"text","path":"Canvas/TooltipUI/Panel/TxtMessage"})")["text"],
                  "Equipped");
        EXPECT_EQ(game.Send(R"({"op":"quit"})")["ok"], true);
        EXPECT_EQ(game.Finish(), 0);
    }
    DriverProcess again(dir);
    OpenMenu(again);
    // Read from the second process, so the values come from the data folder and not from the first
    // one's memory.
    const json record = Record(again);
    EXPECT_EQ(record["GameData"]["Money"], 0);
    EXPECT_EQ(record["WeaponData"]["EquipId"], 2);
    const json owners = record["WeaponData"]["Owners"];
    // The list may hold other guns as well, so the new one is searched for rather than compared by
    // position.
    EXPECT_NE(std::find(owners.begin(), owners.end(), json(2)), owners.end()) << owners.dump();
    EXPECT_EQ(again.Send(R"({"op":"text","path":"Canvas/PanelMoney_UI/TxtMoney"})")["text"], "0");
    EXPECT_EQ(again.Finish(), 0);
}

TEST(MenuScenarioTest, OneCoinShortOpensTheTryGunOfferInsteadOfBuying) {
    const auto dir = DriverProcess::FreshDir("menushopshort");
    // 1499 coins against a price of 1500: together with the exact balance above, this pins the
    // edge of the comparison.
    test::CraftRecord(dir, Gun2OpenWithCoins(PriceOfGun2 - 1));
    DriverProcess game(dir);
    OpenMenu(game);
    Call(game, "MenuManager", "OnClickGun");
    game.Send(R"({"op":"wait","seconds":0.5})");
    ASSERT_EQ(Tap(game, GunSlot2)["ok"], true);
    json offer = game.Send(R"({"op":"waitPopup","target":"PopupTryGun","show":true,"timeout":1})");
    ASSERT_EQ(offer["ok"], true) << offer.dump();
    EXPECT_EQ(game.Get("PopupTryGun", "_type"), 1);
    // The offer takes the place of the weapon popup instead of lying over it.
    EXPECT_EQ(game.Get("PopupWeapon", "IsShow"), false);
    EXPECT_EQ(game.Send(R"({"op":"find","path":"Canvas/PopupTryGun/PanelMain/GunList/Gun_2"})")["active"],
              true);
    // The refused purchase must leave the balance untouched.
    EXPECT_EQ(Record(game)["GameData"]["Money"], PriceOfGun2 - 1);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(MenuScenarioTest, TheAimChoicePutsTheFirePanelOnItsSideAtTheStartAndFromThePause) {
    DriverProcess game(DriverProcess::FreshDir("menuaim"));
    OpenMenu(game);
    // The first run chose left-hand aiming.
    EXPECT_EQ(game.Send(R"({"op":"prefs","key":"setting_aim"})")["value"], 1);
    ASSERT_TRUE(test::StartLevel(game));
    game.Send(R"({"op":"frames","n":2})");
    EXPECT_EQ(game.Get("PanelAim_UI", "IsLeft"), true);
    // Positions are judged against the middle, 960: a smaller first coordinate is the left side, a
    // larger one the right.
    const double width = 1920;
    json fire = game.Send(R"({"op":"find","path":"*/FireArea"})");
    ASSERT_EQ(fire["exists"], true);
    EXPECT_LT(fire["position"][0].get<double>(), width / 2) << fire.dump();

    ASSERT_EQ(Call(game, "PopupPause", "Show")["ok"], true);
    game.Send(R"({"op":"wait","seconds":0.5})");
    ASSERT_EQ(Tap(game, "Canvas/PopupPause/PanelMain/Aim/ButtonRight")["ok"], true);
    game.Send(R"({"op":"frames","n":1})");
    EXPECT_EQ(game.Get("PanelAim_UI", "IsLeft"), false);
    // The preference holds 1 for left and 0 for right, and the choice made in the pause popup is
    // stored at once.
    EXPECT_EQ(game.Send(R"({"op":"prefs","key":"setting_aim"})")["value"], 0);
    fire = game.Send(R"({"op":"find","path":"*/FireArea"})");
    EXPECT_GT(fire["position"][0].get<double>(), width / 2) << fire.dump();
    EXPECT_EQ(game.Finish(), 0);
}

TEST(MenuScenarioTest, TheGiantMapIsLockedAtRescueProgressTenAndOpenAtEleven) {
    // The two values on either side of the threshold; each gets its own folder, so neither run
    // sees the other's record.
    for (int progress : {10, 11}) {
        SCOPED_TRACE(progress);
        const auto dir = DriverProcess::FreshDir("menugiant" + std::to_string(progress));
        test::CraftRecord(dir, {.MaxLevelRescue = progress});
        DriverProcess game(dir);
        OpenMenu(game);
        ASSERT_EQ(Tap(game, "Canvas/ButtonGiant")["ok"], true);
        game.Send(R"({"op":"wait","seconds":0.5})");
        EXPECT_EQ(game.Get("PopupGiantMap", "IsShow"), true);
        auto active = [&game](const std::string& part) {
            return game.SendJson(
                {{"op", "find"}, {"path", "Canvas/PopupGiantMap/PanelMain/" + part}})["active"];
        };
        // The three parts switch together: at 10 only the requirement shows, at 11 the levels and
        // the play button do.
        EXPECT_EQ(active("PanelRequire"), progress == 10);
        EXPECT_EQ(active("PanelLevel"), progress == 11);
        EXPECT_EQ(active("ButtonPlay"), progress == 11);
        const json slots = game.Send(R"({"op":"findAll","component":"LevelSlot","field":"Id"})");
        // Ten slots are expected in both states, locked or open.
        EXPECT_EQ(slots["objects"].size(), 10u) << slots.dump();
        EXPECT_EQ(game.Finish(), 0);
    }
}

TEST(MenuScenarioTest, TheMatrixMapSwitchesTheMenuToTheMatrixLookAndBack) {
    DriverProcess game(DriverProcess::FreshDir("menumatrix"));
    OpenMenu(game);
    EXPECT_EQ(game.Get("EnviromentManager", "Current"), "Standard");
    ASSERT_EQ(Call(game, "MenuManager", "OnClickMatrix")["ok"], true);
    game.Send(R"({"op":"wait","seconds":0.5})");
    EXPECT_EQ(game.Get("PopupMatrixMap", "IsShow"), true);
    // The look changes as soon as the popup is open, even though the map itself is still locked
    // for a fresh player.
    EXPECT_EQ(game.Get("EnviromentManager", "Current"), "Matrix");
    EXPECT_EQ(game.Send(R"({"op":"find","path":"Canvas/PopupMatrixMap/PanelMain/PanelRequire"})")["active"],
              true);
    ASSERT_EQ(Call(game, "PopupMatrixMap", "Hide")["ok"], true);
    game.Send(R"({"op":"frames","n":1})");
    // Hiding the popup is enough to restore the look; no scene change is involved.
    EXPECT_EQ(game.Get("EnviromentManager", "Current"), "Standard");
    EXPECT_EQ(game.Finish(), 0);
}

TEST(MenuScenarioTest, TheRatingOpensAtProgressEightWithoutARemoteValueAndNotAfterAStar) {
    const auto dir = DriverProcess::FreshDir("menurate");
    test::CraftRecord(dir, {.MaxLevelRescue = 8});
    {
        DriverProcess game(dir);
        OpenMenu(game);
        // With no remote value the threshold is 8, which the crafted progress just reaches.
        EXPECT_EQ(game.Get("RemoteConfigExecute", "GetRate"), 8);
        // Nothing was tapped: the popup opens by itself with the menu.
        EXPECT_EQ(game.Get("PopupRate", "IsShow"), true);
        game.Send(R"({"op":"wait","seconds":0.5})");
        ASSERT_EQ(Tap(game, "Canvas/PopupRate/PanelMain/Stars/ButtonStar_4")["ok"], true);
        // The popup closes some time after the star is tapped, so the wait is longer than
        // elsewhere.
        game.Send(R"({"op":"wait","seconds":1.2})");
        EXPECT_EQ(game.Get("PopupRate", "IsShow"), false);
        // The stored 1 is not the number of the tapped star, which was 4.
        EXPECT_EQ(game.Send(R"({"op":"prefs","key":"rating"})")["value"], 1);
        EXPECT_EQ(game.Finish(), 0);
    }
    DriverProcess again(dir);
    OpenMenu(again);
    // The crafted progress of 8 would open the popup again; the rating kept in the same folder
    // holds it back.
    EXPECT_EQ(again.Get("PopupRate", "IsShow"), false);
    EXPECT_EQ(again.Finish(), 0);
}

TEST(MenuScenarioTest, TheSettingsDropDownOpensAndCloses) {
    DriverProcess game(DriverProcess::FreshDir("menusettings"));
    OpenMenu(game);
    ASSERT_EQ(Tap(game, "Canvas/PopupSetting/ButtonSetting")["ok"], true);
    json open =
        game.Send(R"({"op":"waitFor","path":"Canvas/PopupSetting/Setting","active":true,"timeout":1})");
    ASSERT_EQ(open["ok"], true) << open.dump();
    // This popup's state is read from "_isShow", unlike the "IsShow" of the others.
    EXPECT_EQ(game.Get("PopupSetting", "_isShow"), true);
    ASSERT_EQ(Tap(game, "Canvas/PopupSetting/Setting/ButtonVibration")["ok"], true);
    // One tap on a fresh player's setting turns it to 0, so vibration starts switched on.
    EXPECT_EQ(game.Send(R"({"op":"prefs","key":"vibration"})")["value"], 0);
    // The handler works as a toggle: called while the drop-down is open, it closes it.
    ASSERT_EQ(Call(game, "MenuManager", "OnClickSetting")["ok"], true);
    EXPECT_EQ(game.Get("PopupSetting", "_isShow"), false);
    EXPECT_EQ(game.Send(R"({"op":"find","path":"Canvas/PopupSetting/Setting"})")["active"], false);
    EXPECT_EQ(game.Finish(), 0);
}

// The paint on every helicopter model of the scene (the menu's, or the level's).
std::vector<int> Painted(DriverProcess& game) {
    // One entry for each model found, so comparing with a one-element list also checks that the
    // scene holds exactly one helicopter.
    std::vector<int> ids;
    const json found = game.Send(R"({"op":"findAll","component":"HelicopterTexture","field":"PaintedId"})");
    for (const json& object : found["objects"]) ids.push_back(object["value"].get<int>());
    return ids;
}

TEST(MenuScenarioTest, ADeclinedHelicopterIsClaimedInTheHangarKeptAfterARestartAndFlownInTheNextLevel) {
    const auto dir = DriverProcess::FreshDir("menuhangar");
    // The hangar is open, and Level_10 is in the build.
    test::CraftRecord(dir, {.MaxLevelRescue = 10,
                            .Also = [](json& record) { record["HelicopterData"]["Opens"].push_back(2); }});
    const std::string slot = "Canvas/PopupHelicopter/PanelMain/Slots/HelicopterSlot_2";
    {
        DriverProcess game(dir);
        OpenMenu(game);
        // A fresh helicopter wears paint 0; this is the state the claim has to change.
        EXPECT_EQ(Painted(game), std::vector<int>{0});
        ASSERT_EQ(Tap(game, "Canvas/BottomMenuUI/ButtonHelicopter")["ok"], true);
        game.Send(R"({"op":"wait","seconds":0.5})");
        EXPECT_EQ(game.Get("PopupHelicopter", "IsShow"), true);
        EXPECT_EQ(game.SendJson({{"op", "find"}, {"path", slot + "/AdsIcon"}})["active"], true);
        // Polls for at most 50 times 0.1, five seconds in all, and stops early once a video is
        // ready; the tap below needs one to show.
        for (int i = 0; i < 50 && game.Get("AdsManager", "IsVideoAvailable") != true; ++i)
            game.Send(R"({"op":"wait","seconds":0.1})");
        ASSERT_EQ(game.Get("AdsManager", "IsVideoAvailable"), true) << "a rewarded video loads";
        ASSERT_EQ(Tap(game, slot)["ok"], true);
        json close = game.Send(R"({"op":"waitFor","path":"*/ButtonCloseAd","active":true,"timeout":12})");
        ASSERT_EQ(close["ok"], true) << close.dump();
        ASSERT_EQ(Tap(game, "*/ButtonCloseAd")["ok"], true);
        game.Send(R"({"op":"wait","seconds":0.5})");
        // Watching the video to its end both claims the helicopter and equips it, without a second
        // tap.
        EXPECT_EQ(Record(game)["HelicopterData"]["EquipId"], 2);
        EXPECT_EQ(Painted(game), std::vector<int>{2}) << "the menu's helicopter at once";
        // Once the helicopter is owned, its slot no longer asks for an advertisement.
        EXPECT_EQ(game.SendJson({{"op", "find"}, {"path", slot + "/AdsIcon"}})["active"], false);
        EXPECT_EQ(game.Finish(), 0);
    }
    DriverProcess again(dir);
    OpenMenu(again);
    const json record = Record(again);
    EXPECT_EQ(record["HelicopterData"]["EquipId"], 2);
    const json owners = record["HelicopterData"]["Owners"];
    EXPECT_NE(std::find(owners.begin(), owners.end(), json(2)), owners.end()) << owners.dump();
    // The paint is put back from the record when the menu opens, with no visit to the hangar.
    EXPECT_EQ(Painted(again), std::vector<int>{2});
    ASSERT_TRUE(test::StartLevel(again));
    again.Send(R"({"op":"frames","n":2})");
    // Checked again after the scene change, because the level has its own helicopter model.
    EXPECT_EQ(Painted(again), std::vector<int>{2}) << "the level flies it";
    EXPECT_EQ(again.Finish(), 0);
}

}  // namespace
