// The gun the bot takes from the shop between levels: the most damage per minute among the guns it
// owns or can pay for (a gun for sale only when clearly stronger than the owned ones), never a sniper
// rifle, and none when nothing is within reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/bot/BotShop.h"

namespace {

using GameEnum::WeaponType;
using ShopRules::TapResult;

// `id` picks the gun's magazine and reload from the rig's settings.
BotShop::Offer Offer(const char* name, WeaponType type, int damage, int rate, TapResult tap, int id = 0) {
    BotShop::Offer o;
    o.Gun.Id = id;
    o.Gun.Name = name;
    o.Gun.Type = type;
    o.Gun.Damage = damage;
    o.Gun.FireRate = rate;
    o.Tap = tap;
    return o;
}

struct Case {
    std::string Name;
    std::vector<BotShop::Offer> Offers;
    int Picked;
};

class BotShopPick : public testing::TestWithParam<Case> {};

TEST_P(BotShopPick, TakesTheStrongestGunWithinReach) {
    EXPECT_EQ(BotShop::Pick(GetParam().Offers), GetParam().Picked);
}

const Case Cases[] = {
    {"BuysTheStrongestAffordable",
     {Offer("G18", WeaponType::HandGun, 150, 500, TapResult::Equip),
      Offer("M14", WeaponType::AR, 200, 650, TapResult::Buy),
      Offer("SCAR", WeaponType::SMG, 300, 750, TapResult::TooExpensive)},
     1},
    {"KeepsAnOwnedGunStrongerThanAnyAffordable",
     {Offer("M14", WeaponType::AR, 200, 650, TapResult::Buy),
      Offer("MP40", WeaponType::SMG, 500, 680, TapResult::Equip)},
     1},
    {"NeverTakesASniper",
     {Offer("G18", WeaponType::HandGun, 150, 500, TapResult::Equip),
      Offer("AWM", WeaponType::Sniper, 5000, 60, TapResult::Buy)},
     0},
    {"SkipsLockedGuns",
     {Offer("USP", WeaponType::HandGun, 250, 500, TapResult::Nothing),
      Offer("G18", WeaponType::HandGun, 150, 500, TapResult::Equip)},
     1},
    {"PrefersTheOwnedOfTwoAsGood",
     {Offer("A", WeaponType::AR, 100, 600, TapResult::Buy),
      Offer("B", WeaponType::AR, 200, 300, TapResult::Equip)},
     1},
    {"SavesTheCoinsForASlightGain",
     {Offer("M14", WeaponType::AR, 200, 650, TapResult::Buy, 2),
      Offer("USP", WeaponType::HandGun, 250, 500, TapResult::Equip, 3)},
     1},
    {"CountsTheReloadsOfASmallMagazine",
     {Offer("USP", WeaponType::HandGun, 250, 500, TapResult::Equip, 3),
      Offer("M500", WeaponType::HandGun, 550, 500, TapResult::Buy, 6)},
     0},
    {"NothingWithinReach", {Offer("SCAR", WeaponType::SMG, 300, 750, TapResult::TooExpensive)}, -1},
};

INSTANTIATE_TEST_SUITE_P(Shop, BotShopPick, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.Name; });

}  // namespace
