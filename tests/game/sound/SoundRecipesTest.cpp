// The game's synthesised sounds: every cue the game plays is there, clean and distinct.
#include "game/sound/SoundRecipes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

using engine::AudioClip;
using engine::AudioClipPtr;

float Peak(std::span<const float> s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

const std::vector<std::string> kCues = {
    "mfx_menu",
    "mfx_hostage",
    "mfx_ace",
    "mfx_boss",
    "mfx_kill_all",
    "sfx_click",
    "sfx_equip",
    "sfx_giant_death",
    "sfx_explosion_small",
    "sfx_explosion_big",
    "sfx_explosion_medium",
    "sfx_coin",
    "sfx_prize_open",
    "sfx_popup_show",
    "sfx_death",
    "sfx_grenade",
    "sfx_hurt_0",
    "sfx_hurt_4",
    "sfx_man_death_0",
    "sfx_man_death_6",
    "sfx_gun_rifle",
    "sfx_gun_sniper",
    "sfx_gun_empty",
    "sfx_gun_reload",
    "sfx_rotor_loop",
    "sfx_cannon_tick",
    "sfx_cannon_shot",
    "sfx_shell_burst",
    "sfx_crossing_bell_loop",
    "sfx_train_rumble_loop",
    "sfx_train_horn",
};

class SoundRecipesTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::ClearRegistry(); }
    void TearDown() override { AudioClip::ClearRegistry(); }
};

TEST_F(SoundRecipesTest, EveryCueHasAShortCleanEffectOrALongLoop) {
    EXPECT_EQ(SoundRecipes::Register(), static_cast<int>(SoundRecipes::Names().size()));
    for (const std::string& name : kCues) EXPECT_NE(AudioClip::Find(name), nullptr) << name;
    for (const std::string& name : SoundRecipes::Names()) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = AudioClip::Find(name);
        ASSERT_NE(clip, nullptr);
        const auto samples = clip->samples();
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
        const float peak = Peak(samples);
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.95f);
        // Music, and the effects that loop (a rotor's beat), repeat without a seam.
        if (name.starts_with("mfx_") || name.ends_with("_loop")) {
            EXPECT_GE(clip->length(), name.starts_with("mfx_") ? 6.0f : 1.0f);
            EXPECT_LE(clip->length(), 12.0f);
            // Seamless: the wrap from the last sample to the first is no bigger a step than the
            // loudest step inside the loop.
            float largestStep = 0;
            for (size_t i = 1; i < samples.size(); ++i)
                largestStep = std::max(largestStep, std::fabs(samples[i] - samples[i - 1]));
            EXPECT_LE(std::fabs(samples.front() - samples.back()), largestStep);
        } else {
            EXPECT_GE(clip->length(), 0.03f);
            EXPECT_LE(clip->length(), 2.0f);
            EXPECT_LT(std::fabs(samples.front()), 0.01f);  // declicked
            EXPECT_LT(std::fabs(samples.back()), 0.01f);
        }
    }
}

TEST_F(SoundRecipesTest, NoTwoClipsSoundTheSame) {
    SoundRecipes::Register();
    const auto& names = SoundRecipes::Names();
    for (size_t a = 0; a < names.size(); ++a)
        for (size_t b = a + 1; b < names.size(); ++b) {
            const auto x = AudioClip::Find(names[a])->samples(), y = AudioClip::Find(names[b])->samples();
            const size_t n = std::min(x.size(), y.size());
            double difference = 0, energy = 0;
            for (size_t i = 0; i < n; ++i) {
                difference += std::fabs(x[i] - y[i]);
                energy += std::fabs(x[i]) + std::fabs(y[i]);
            }
            EXPECT_GT(difference, 0.2 * energy) << names[a] << " vs " << names[b];
        }
}

// A run that plays no sound, or plays it silently (it needs the clips' lengths only), pays nothing
// for the recipes.
TEST_F(SoundRecipesTest, RegisteringAndReadingLengthsSynthesisesNothing) {
    SoundRecipes::Register();
    for (const std::string& name : SoundRecipes::Names()) {
        const AudioClipPtr clip = AudioClip::Find(name);
        EXPECT_GT(clip->length(), 0.0f) << name;
        EXPECT_FALSE(clip->isMade()) << name;
    }
}

// The stated length is the one the recipe makes, to the sample: a silent run times each sound as a
// run that plays it does.
TEST_F(SoundRecipesTest, EveryRecipeStatesTheLengthItMakes) {
    for (const engine::SynthBank::Recipe& recipe : SoundRecipes::All())
        EXPECT_EQ(recipe.make().size(), recipe.samples) << recipe.name;
}

}  // namespace
