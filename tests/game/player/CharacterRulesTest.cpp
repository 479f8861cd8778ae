/*
 * Checks the pure rules that decide whether a character may start an action, run or fire. The
 * latches say what the character is busy with, and each rule takes them with a few plain values,
 * so no scene or clock is needed. A table sets one latch at a time and compares every action rule
 * with its row; the other tests cover the inputs beside the latches.
 */
#include <gtest/gtest.h>

#include "game/player/CharacterRules.h"

namespace {

using namespace CharacterRules;

// Pairs one latch, named by a member pointer, with the answer expected from each rule while that
// latch alone is set.
struct GuardRow {
    const char* latch;
    bool ActionLatches::*flag;
    // Allowed with only this latch set.
    bool fire, melee, inspect, grenade, reload, holster, change, aim;
};

// The values are positional and all bool, so a swapped column would still compile; keep the order
// of the struct. Holstered and holstering differ in one column only: a weapon change has to wait
// until the holstering is over.
const GuardRow kGuardRows[] = {
    // latch              flag                              fire  melee insp  gren  reload holst change aim
    {"holstered", &ActionLatches::holstered, false, false, false, false, true, true, true, false},
    {"holstering", &ActionLatches::holstering, false, false, false, false, true, true, false, false},
    {"meleeing", &ActionLatches::meleeing, false, false, false, false, false, false, false, false},
    {"throwingGrenade", &ActionLatches::throwingGrenade, false, false, false, false, false, false, false,
     false},
    {"reloading", &ActionLatches::reloading, false, false, false, false, false, false, false, false},
    {"bolting", &ActionLatches::bolting, false, false, false, false, false, false, false, true},
    {"inspecting", &ActionLatches::inspecting, false, false, false, false, false, false, false, false},
    {"aiming", &ActionLatches::aiming, true, true, true, true, true, true, true, true},
};

TEST(CharacterRulesTest, EachLatchBlocksExactlyItsGuards) {
    for (const GuardRow& row : kGuardRows) {
        SCOPED_TRACE(row.latch);
        ActionLatches l;
        l.*row.flag = true;
        EXPECT_EQ(CanPlayAnimationFire(l), row.fire);
        EXPECT_EQ(CanPlayAnimationMelee(l), row.melee);
        EXPECT_EQ(CanPlayAnimationInspect(l), row.inspect);
        // The other arguments here and in the reload check are ones that permit the action, as the
        // aiming row shows, so a refusal can come only from the latch.
        EXPECT_EQ(CanPlayAnimationGrenadeThrow(l, false, 3), row.grenade);
        EXPECT_EQ(CanPlayAnimationReload(l, true, false), row.reload);
        EXPECT_EQ(CanPlayAnimationHolster(l), row.holster);
        EXPECT_EQ(CanChangeWeapon(l), row.change);
        EXPECT_EQ(CanAim(l), row.aim);
    }
}

TEST(CharacterRulesTest, ReloadAndGrenadeDependOnTheGunAndTheCount) {
    const ActionLatches idle;
    // Of the pairs tried, only false with true refuses a reload; changing either value allows it.
    EXPECT_FALSE(CanPlayAnimationReload(idle, false, true));
    EXPECT_TRUE(CanPlayAnimationReload(idle, true, true));
    EXPECT_TRUE(CanPlayAnimationReload(idle, false, false));

    EXPECT_FALSE(CanPlayAnimationGrenadeThrow(idle, false, 0));
    EXPECT_TRUE(CanPlayAnimationGrenadeThrow(idle, true, 0));
    // Only exactly zero stops a throw: the count may have gone below zero.
    EXPECT_TRUE(CanPlayAnimationGrenadeThrow(idle, false, -1));
}

TEST(CharacterRulesTest, RunningNeedsForwardInputAndFreeHands) {
    // The rows pin down the edge of the sideways limit: 0.98 still runs and 0.995 does not, to
    // either side of forward. Forward input must be above zero, but half deflection is enough.
    struct Row {
        engine::Vector2 move;
        bool firing;
        bool aiming;
        bool expected;
    } rows[] = {
        {{0, 1}, false, false, true},     {{0, 0}, false, false, false},
        {{0, -1}, false, false, false},   {{0.5f, 0.5f}, false, false, true},
        {{1, 0.5f}, false, false, false}, {{-0.995f, 1}, false, false, false},
        {{0.98f, 1}, false, false, true}, {{0, 1}, true, false, false},
        {{0, 1}, false, true, false},
    };
    for (const Row& r : rows) {
        ActionLatches l;
        l.aiming = r.aiming;
        EXPECT_EQ(CanRun(l, r.firing, r.move), r.expected) << r.move.x << "," << r.move.y;
    }
    // Bolting leaves aiming allowed in the table above, yet it must still stop a run.
    ActionLatches bolting;
    bolting.bolting = true;
    EXPECT_FALSE(CanRun(bolting, false, {0, 1}));
}

TEST(CharacterRulesTest, AShotNeedsStrictlyMoreThanTheInterval) {
    // 120 rounds a minute: one every 0.5 s.
    EXPECT_FALSE(FireIntervalPassed(1.5f, 1.0f, 120.0f));
    // 60 / 120 gives 0.5 s, and 1/64 is exact in binary, so this is truly just over the interval
    // and the case above it is exactly on it.
    EXPECT_TRUE(FireIntervalPassed(1.5f + 1.0f / 64.0f, 1.0f, 120.0f));
    EXPECT_FALSE(FireIntervalPassed(1.25f, 1.0f, 120.0f));
    // A fire rate of zero must never let a shot through, even 100 s after the last one.
    EXPECT_FALSE(FireIntervalPassed(100.0f, 0.0f, 0.0f));
}

}  // namespace
