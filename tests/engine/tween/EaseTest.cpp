/*
 * Checks easing curves against a table of known values, then uses the same table to check that
 * curves can be looked up by text. The first test evaluates the rows at fixed points, at both ends
 * and beyond them. The second sends names and numbers through Eases::Parse and back. A row added
 * to the table is therefore picked up by both tests.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// Expected heights at t = 0.25, 0.5 and 0.75. Values may leave [0, 1], as the Back and Elastic
// rows do.
struct EaseRow {
    Ease ease;
    float at25, at50, at75;
};

// Penner's curves at a quarter, a half and three quarters (Back s = 1.70158, Elastic period 0.3 and
// 0.45 for in-out, amplitude 1).
const EaseRow kTable[] = {
    {Ease::Linear, 0.250000f, 0.500000f, 0.750000f},
    {Ease::InSine, 0.076120f, 0.292893f, 0.617317f},
    {Ease::OutSine, 0.382683f, 0.707107f, 0.923880f},
    {Ease::InOutSine, 0.146447f, 0.500000f, 0.853553f},
    {Ease::InQuad, 0.062500f, 0.250000f, 0.562500f},
    {Ease::OutQuad, 0.437500f, 0.750000f, 0.937500f},
    {Ease::InOutQuad, 0.125000f, 0.500000f, 0.875000f},
    {Ease::InCubic, 0.015625f, 0.125000f, 0.421875f},
    {Ease::OutCubic, 0.578125f, 0.875000f, 0.984375f},
    {Ease::InOutCubic, 0.062500f, 0.500000f, 0.937500f},
    {Ease::InQuart, 0.003906f, 0.062500f, 0.316406f},
    {Ease::OutQuart, 0.683594f, 0.937500f, 0.996094f},
    {Ease::InOutQuart, 0.031250f, 0.500000f, 0.968750f},
    {Ease::InQuint, 0.000977f, 0.031250f, 0.237305f},
    {Ease::OutQuint, 0.762695f, 0.968750f, 0.999023f},
    {Ease::InOutQuint, 0.015625f, 0.500000f, 0.984375f},
    {Ease::InExpo, 0.005524f, 0.031250f, 0.176777f},
    {Ease::OutExpo, 0.823223f, 0.968750f, 0.994476f},
    {Ease::InOutExpo, 0.015625f, 0.500000f, 0.984375f},
    {Ease::InCirc, 0.031754f, 0.133975f, 0.338562f},
    {Ease::OutCirc, 0.661438f, 0.866025f, 0.968246f},
    {Ease::InOutCirc, 0.066987f, 0.500000f, 0.933013f},
    {Ease::InElastic, -0.005524f, -0.015625f, 0.088388f},
    {Ease::OutElastic, 0.911612f, 1.015625f, 1.005524f},
    {Ease::InOutElastic, 0.011969f, 0.500000f, 0.988031f},
    {Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
    {Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},
    {Ease::InOutBack, -0.099682f, 0.500000f, 1.099682f},
    {Ease::InBounce, 0.027344f, 0.234375f, 0.527344f},
    {Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},
    {Ease::InOutBounce, 0.117188f, 0.500000f, 0.882812f},
};

TEST(EaseTest, CurvesMatchPennerAndHitTheirEnds) {
    for (const EaseRow& row : kTable) {
        SCOPED_TRACE(std::string(Eases::Name(row.ease)));
        // The table is rounded to six decimals, so the tolerance has to be wider than that
        // rounding. OutQuad at a quarter is 1 - 0.75 * 0.75 = 0.4375.
        EXPECT_NEAR(Eases::Evaluate(row.ease, 0.25f), row.at25, 2e-5f);
        EXPECT_NEAR(Eases::Evaluate(row.ease, 0.5f), row.at50, 2e-5f);
        EXPECT_NEAR(Eases::Evaluate(row.ease, 0.75f), row.at75, 2e-5f);
        EXPECT_FLOAT_EQ(Eases::Evaluate(row.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(Eases::Evaluate(row.ease, 1.0f), 1.0f);
        // Outside [0, 1] the curve holds its ends.
        EXPECT_FLOAT_EQ(Eases::Evaluate(row.ease, -0.5f), 0.0f);
        EXPECT_FLOAT_EQ(Eases::Evaluate(row.ease, 1.5f), 1.0f);
    }
    // A new curve needs both a row and a new count here.
    EXPECT_EQ(std::size(kTable), 31u);
}

TEST(EaseTest, NamesAndNumbersParseBackAndStrangersDoNot) {
    for (const EaseRow& row : kTable) {
        EXPECT_EQ(Eases::Parse(Eases::Name(row.ease)), row.ease);
        // The enumerator's number in decimal is accepted as well as its name, so renumbering the
        // enum changes what stored numbers mean.
        EXPECT_EQ(Eases::Parse(std::to_string(static_cast<int>(row.ease))), row.ease);
    }
    // Matching is exact: case, a trailing space or trailing letters after a number are enough to
    // reject the text, and numbers outside the curves' range give no value.
    for (const char* bad : {"", "Unset", "outquad", "OutQuad ", "0", "32", "-1", "6x", "Flash"})
        EXPECT_FALSE(Eases::Parse(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine
