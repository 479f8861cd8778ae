/*
 * Checks the pure calculations behind the helicopter: the offset of its final flight, and progress
 * as text and as a fill fraction. No scene is needed, since each result depends on the arguments
 * alone.
 */
#include <gtest/gtest.h>

#include "game/helicopter/HelicopterRules.h"

using GameEnum::HelicopterFinishDirection;

namespace {

struct FinishCase {
    HelicopterFinishDirection Direction;
    engine::Vector3 Offset;
};

TEST(HelicopterRules, FinishDirectionTable) {
    // Each named direction is 100 units along one axis, with the A forms pointing the negative
    // way. The unknown value 9 gives no movement.
    const FinishCase cases[] = {
        {HelicopterFinishDirection::X, {100, 0, 0}},
        {HelicopterFinishDirection::Y, {0, 100, 0}},
        {HelicopterFinishDirection::Z, {0, 0, 100}},
        {HelicopterFinishDirection::XA, {-100, 0, 0}},
        {HelicopterFinishDirection::YA, {0, -100, 0}},
        {HelicopterFinishDirection::ZA, {0, 0, -100}},
        {static_cast<HelicopterFinishDirection>(9), {0, 0, 0}},
    };
    for (const FinishCase& c : cases) {
        EXPECT_EQ(HelicopterRules::FinishOffset(c.Direction), c.Offset)
            << "direction " << static_cast<int>(c.Direction);
    }
}

TEST(HelicopterRules, ProgressPercentRoundsToNearest) {
    EXPECT_EQ(HelicopterRules::ProgressPercentText(3, 7), "43%");
    EXPECT_EQ(HelicopterRules::ProgressPercentText(2, 7), "29%");
    // 1/8 is 12.5 percent, so this case fixes that an exact half goes up to 13; cutting off the
    // fraction would give 12.
    EXPECT_EQ(HelicopterRules::ProgressPercentText(1, 8), "13%");
    EXPECT_EQ(HelicopterRules::ProgressPercentText(0, 10), "0%");
    EXPECT_EQ(HelicopterRules::ProgressPercentText(10, 10), "100%");
    EXPECT_EQ(HelicopterRules::ProgressPercentText(1, 0), "0%")
        << "nothing needed is no progress, not a crash";
    EXPECT_FLOAT_EQ(HelicopterRules::ProgressFill(3, 7), 3.0f / 7.0f);
    EXPECT_FLOAT_EQ(HelicopterRules::ProgressFill(3, 0), 0.0f);
}

}  // namespace
