// The menu's screens through the automation driver of the real executable, on fresh data folders
// with crafted records, as a player reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;

constexpr const char* GunSlot2 = "Canvas/PopupWeapon/PanelMain/ContentGun/GunSlot_2";
constexpr int PriceOfGun2 = 1500;

json Call(DriverProcess& game, const std::string& target, const std::string& method,
          json args = json::array()) {
    return game.SendJson({{"op", "call"}, {"target", target}, {"method", method}, {"args", args}});
}

json Get(DriverProcess& game, const std::string& target, const std::string& field) {
    return game.SendJson({{"op", "get"}, {"target", target}, {"field", field}})["value"];
}

json Tap(DriverProcess& game, const std::string& path) {
    return game.SendJson({{"op", "tap"}, {"path", path}});
}

json Record(DriverProcess& game) {
    json value = game.Send(R"({"op":"prefs","key":"veskConfig"})")["value"];
    return value.is_string() ? json::parse(value.get<std::string>(), nullptr, false) : json();
}

void ReachMenu(DriverProcess& game) {
    json menu = game.Send(R"({"op":"waitScene","name":"MenuScene","timeout":5})");
    ASSERT_EQ(menu["ok"], true) << menu.dump();
}

// A first run makes the record; `craft` changes it before the player comes back.
template <class Craft>
void CraftRecord(const std::filesystem::path& dir, Craft craft) {
    DriverProcess setUp(dir);
    ReachMenu(setUp);
    json record = Record(setUp);
    ASSERT_TRUE(record.is_object());
    craft(record);
    ASSERT_EQ(setUp.SendJson({{"op", "setPref"}, {"key", "veskConfig"}, {"string", record.dump()}})["ok"],
              true);
    EXPECT_EQ(setUp.Finish(), 0);
}

void OpenGun2WithCoins(json& record, int coins) {
    record["GameData"]["Money"] = coins;
    record["GameData"]["MaxLevelRescue"] = 4;
    record["WeaponData"]["Opens"].push_back(2);
}

TEST(MenuScenarioTest, BuyingAGunForExactlyTheBalanceLeavesNoCoinsAndTheRecordKeepsItEquipped) {
    const auto dir = DriverProcess::FreshDir("menushopbuy");
    CraftRecord(dir, [](json& record) { OpenGun2WithCoins(record, PriceOfGun2); });
    {
        DriverProcess game(dir);
        ReachMenu(game);
        ASSERT_EQ(Call(game, "MenuManager", "OnClickGun")["ok"], true);
        game.Send(R"({"op":"wait","seconds":0.5})");
        EXPECT_EQ(Get(game, "PopupWeapon", "IsShow"), true);
        EXPECT_EQ(
            game.SendJson({{"op", "text"}, {"path", std::string(GunSlot2) + "/BuyIcon/TxtMoney"}})["text"],
            std::to_string(PriceOfGun2));
        ASSERT_EQ(Tap(game, GunSlot2)["ok"], true);
        game.Send(R"({"op":"frames","n":2})");
        EXPECT_EQ(game.Send(R"({"op":"text","path":"Canvas/PanelMoney_UI/TxtMoney"})")["text"], "0");
        EXPECT_EQ(game.Send(R"({"op":"text","path":"Canvas/TooltipUI/Panel/TxtMessage"})")["text"],
                  "Equipped");
        EXPECT_EQ(game.Send(R"({"op":"quit"})")["ok"], true);
        EXPECT_EQ(game.Finish(), 0);
    }
    DriverProcess again(dir);
    ReachMenu(again);
    const json record = Record(again);
    EXPECT_EQ(record["GameData"]["Money"], 0);
    EXPECT_EQ(record["WeaponData"]["EquipId"], 2);
    const json owners = record["WeaponData"]["Owners"];
    EXPECT_NE(std::find(owners.begin(), owners.end(), json(2)), owners.end()) << owners.dump();
    EXPECT_EQ(again.Send(R"({"op":"text","path":"Canvas/PanelMoney_UI/TxtMoney"})")["text"], "0");
    EXPECT_EQ(again.Finish(), 0);
}

TEST(MenuScenarioTest, OneCoinShortOpensTheTryGunOfferInsteadOfBuying) {
    const auto dir = DriverProcess::FreshDir("menushopshort");
    CraftRecord(dir, [](json& record) { OpenGun2WithCoins(record, PriceOfGun2 - 1); });
    DriverProcess game(dir);
    ReachMenu(game);
    Call(game, "MenuManager", "OnClickGun");
    game.Send(R"({"op":"wait","seconds":0.5})");
    ASSERT_EQ(Tap(game, GunSlot2)["ok"], true);
    json offer = game.Send(R"({"op":"waitPopup","target":"PopupTryGun","show":true,"timeout":1})");
    ASSERT_EQ(offer["ok"], true) << offer.dump();
    EXPECT_EQ(Get(game, "PopupTryGun", "_type"), 1);
    EXPECT_EQ(Get(game, "PopupWeapon", "IsShow"), false);
    EXPECT_EQ(game.Send(R"({"op":"find","path":"Canvas/PopupTryGun/PanelMain/GunList/Gun_2"})")["active"],
              true);
    EXPECT_EQ(Record(game)["GameData"]["Money"], PriceOfGun2 - 1);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(MenuScenarioTest, TheAimChoicePutsTheFirePanelOnItsSideAtTheStartAndFromThePause) {
    DriverProcess game(DriverProcess::FreshDir("menuaim"));
    ReachMenu(game);
    // The first run chose left-hand aiming.
    EXPECT_EQ(game.Send(R"({"op":"prefs","key":"setting_aim"})")["value"], 1);
    Call(game, "MenuManager", "OnClickStartGame");
    if (game.Send(R"({"op":"waitPopup","target":"PopupTryGun","show":true,"timeout":0.5})")["ok"] == true)
        Call(game, "PopupTryGun", "OnClickNoThanks");
    ASSERT_EQ(game.Send(R"({"op":"waitScene","name":"GameScene","timeout":5})")["ok"], true);
    game.Send(R"({"op":"frames","n":2})");
    EXPECT_EQ(Get(game, "PanelAim_UI", "IsLeft"), true);
    const double width = 1920;
    json fire = game.Send(R"({"op":"find","path":"*/FireArea"})");
    ASSERT_EQ(fire["exists"], true);
    EXPECT_LT(fire["position"][0].get<double>(), width / 2) << fire.dump();

    ASSERT_EQ(Call(game, "PopupPause", "Show")["ok"], true);
    game.Send(R"({"op":"wait","seconds":0.5})");
    ASSERT_EQ(Tap(game, "Canvas/PopupPause/PanelMain/Aim/ButtonRight")["ok"], true);
    game.Send(R"({"op":"frames","n":1})");
    EXPECT_EQ(Get(game, "PanelAim_UI", "IsLeft"), false);
    EXPECT_EQ(game.Send(R"({"op":"prefs","key":"setting_aim"})")["value"], 0);
    fire = game.Send(R"({"op":"find","path":"*/FireArea"})");
    EXPECT_GT(fire["position"][0].get<double>(), width / 2) << fire.dump();
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
