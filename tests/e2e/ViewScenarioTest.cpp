// What a player sees, through the driver's "onscreen" answers at 1280x720 while the bot plays:
// zombies near the girl big enough to read and, while aiming, to pick off; the girl in view most of
// the time; and the player's own helicopter out of the way at the default view and wherever the bot
// looks (every limit of the look is swept in the rig's own test, which needs no picture).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/CraftedRecord.h"
#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;

// Projected height of a living zombie within NearGirl units of the girl, in pixels.
constexpr double ReadableHeight = 24.0;
constexpr double AimMagnification = 3.0;
constexpr double NearGirl = 60.0;
constexpr double DefaultCover = 0.15;
constexpr double AnyLookCover = 0.25;
// Game seconds sampled per level, every SampleStep; every AimPeriod samples the last AimedSamples
// are taken while aiming.
constexpr double PlaySeconds = 60.0;
constexpr double SampleStep = 0.5;
constexpr int AimPeriod = 12;
constexpr int AimedSamples = 4;

json Call(DriverProcess& game, const std::string& target, const std::string& method) {
    return game.SendJson({{"op", "call"}, {"target", target}, {"method", method}, {"args", json::array()}});
}

json OnScreen(DriverProcess& game, const std::string& tag) {
    return game.SendJson({{"op", "onscreen"}, {"tag", tag}});
}

double Median(std::vector<double> v) {
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    const size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2.0;
}

double Distance(const json& a, const json& b) {
    const double dx = a[0].get<double>() - b[0].get<double>();
    const double dy = a[1].get<double>() - b[1].get<double>();
    const double dz = a[2].get<double>() - b[2].get<double>();
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Whether the rectangle lies on the screen (the report clips it to the screen already).
bool OnTheScreen(const json& rect) {
    return rect[2].get<double>() > 0 && rect[3].get<double>() > 0;
}

class ViewScenarioTest : public ::testing::TestWithParam<int> {
protected:
    // A player on this test's level, in an offscreen window of 1280x720.
    std::unique_ptr<DriverProcess> Play(const std::string& tag) {
        const int level = GetParam();
        const auto dir = DriverProcess::FreshDir(tag + std::to_string(level));
        if (level > 1)
            test::CraftRecord(dir, {.MaxLevelRescue = level});
        return std::make_unique<DriverProcess>(dir, std::vector<std::string>{"--windowed", "1280x720"},
                                               DriverProcess::Display::Offscreen);
    }
};

TEST_P(ViewScenarioTest, ZombiesNearTheGirlReadAndTheGirlStaysInView) {
    auto game = Play("viewtargets");
    if (!test::StartLevel(*game))
        GTEST_SKIP() << "Level_" << GetParam() << " is not in this build yet";
    game->Send(R"({"op":"frames","n":30})");
    const json first = OnScreen(*game, "Enemy");
    ASSERT_EQ(first["ok"], true) << first.dump();
    EXPECT_EQ(first["screen"], json::parse("[1280,720]"));
    EXPECT_LE(first["helicopterCover"].get<double>(), DefaultCover);

    ASSERT_EQ(game->Send(R"({"op":"autoplay","on":true,"accuracy":1})")["ok"], true);
    double worstCover = 0.0;
    std::vector<double> unaimed, aimed;
    int defaultSamples = 0, girlInView = 0;
    std::map<std::string, json> girls;  // the last position of each living girl seen, by path
    bool aiming = false;
    const int samples = static_cast<int>(PlaySeconds / SampleStep);
    for (int i = 0; i < samples; ++i) {
        const bool wantAim = i % AimPeriod >= AimPeriod - AimedSamples;
        if (wantAim != aiming) {
            Call(*game, "ButtonAiming", "OnPointerClick");
            aiming = wantAim;
        }
        // "onscreen" is worked out from the scene, so only the sampled frame needs its picture.
        game->SendJson({{"op", "wait"}, {"seconds", SampleStep - 1.0 / 60.0}, {"draw", false}});
        game->Send(R"({"op":"frames","n":1})");
        if (game->Get("GameManager", "IsEndGame") == true)
            break;
        const json inView = OnScreen(*game, "Girl");
        ASSERT_EQ(inView["ok"], true) << inView.dump();
        for (const json& g : inView["objects"]) {
            if (g["dead"] == false)
                girls[g["path"].get<std::string>()] = g["position"];
            else
                girls.erase(g["path"].get<std::string>());
        }
        if (!aiming) {
            ++defaultSamples;
            const bool seen = std::any_of(inView["objects"].begin(), inView["objects"].end(),
                                          [](const json& g) { return OnTheScreen(g["rect"]); });
            girlInView += seen ? 1 : 0;
        }
        auto nearestGirl = [&girls](const json& at) {
            double best = 1e9;
            for (const auto& [path, position] : girls) best = std::min(best, Distance(at, position));
            return best;
        };
        const json enemies = OnScreen(*game, "Enemy");
        worstCover = std::max(worstCover, enemies["helicopterCover"].get<double>());
        for (const json& z : enemies["objects"]) {
            if (z["dead"] != false || nearestGirl(z["position"]) > NearGirl)
                continue;
            (aiming ? aimed : unaimed).push_back(z["rect"][3].get<double>());
        }
    }

    std::printf(
        "Level_%d: median %.1f px unaimed (%zu), %.1f px aimed (%zu); girl in view %d of %d; "
        "cover %.3f at the default view, %.3f at most\n",
        GetParam(), Median(unaimed), unaimed.size(), Median(aimed), aimed.size(), girlInView, defaultSamples,
        first["helicopterCover"].get<double>(), worstCover);
    ASSERT_FALSE(unaimed.empty()) << "no living zombie near the girl was ever in view";
    ASSERT_FALSE(aimed.empty()) << "no living zombie near the girl was ever in the aimed view";
    EXPECT_GE(Median(unaimed), ReadableHeight) << unaimed.size() << " samples";
    EXPECT_GE(Median(aimed), AimMagnification * ReadableHeight) << aimed.size() << " samples";
    ASSERT_GT(defaultSamples, 0);
    EXPECT_GE(2 * girlInView, defaultSamples) << girlInView << " of " << defaultSamples;
    EXPECT_LE(worstCover, AnyLookCover);
    EXPECT_EQ(game->Finish(), 0);
}

// The first hostage, ace and kill-all levels. On the ace level the armed men holding each girl are
// the enemies near her.
INSTANTIATE_TEST_SUITE_P(Levels, ViewScenarioTest, ::testing::Values(1, 3, 4),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Level_" + std::to_string(info.param);
                         });

}  // namespace
