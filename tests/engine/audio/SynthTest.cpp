#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthBank.h"

namespace engine {
namespace {

using namespace Synth;

int ZeroCrossings(std::span<const float> s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    return n;
}

float Peak(std::span<const float> s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

TEST(SynthTest, OscillatorsHitTheirFrequency) {
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        const std::vector<float> tone = Tone(440, 1.0f, wave, 0.5f);
        EXPECT_EQ(tone.size(), 44100u);
        EXPECT_NEAR(ZeroCrossings(tone), 880, 4) << static_cast<int>(wave);
        EXPECT_NEAR(Peak(tone), 0.5f, 1e-3f);
    }
    const std::vector<float> chirp = Chirp(200, 800, 1.0f);
    const std::span<const float> all(chirp);
    EXPECT_NEAR(ZeroCrossings(all.first(4410)), 2 * 21, 3);  // ~207 Hz over the first 0.1 s
    EXPECT_NEAR(ZeroCrossings(all.last(4410)), 2 * 77, 4);   // ~770 Hz over the last
    EXPECT_NEAR(MidiToHz(69), 440.0f, 1e-3f);
    EXPECT_NEAR(MidiToHz(81), 880.0f, 1e-2f);
}

TEST(SynthTest, NoiseIsDeterministicPerSeedAndFiltersShapeIt) {
    EXPECT_EQ(Noise(0.1f, 0.5f, 9), Noise(0.1f, 0.5f, 9));
    EXPECT_NE(Noise(0.1f, 0.5f, 9), Noise(0.1f, 0.5f, 10));
    EXPECT_LE(Peak(Noise(0.5f, 0.3f, 4)), 0.3f);

    std::vector<float> low = Tone(100, 0.5f), high = Tone(8000, 0.5f);
    LowPass(low, 1000);
    LowPass(high, 1000);
    EXPECT_GT(Peak(low), 0.45f);
    EXPECT_LT(Peak(high), 0.1f);
    HighPass(low = Tone(100, 0.5f), 4000);
    EXPECT_LT(Peak(std::span<const float>(low).last(11025)), 0.05f);
}

TEST(SynthTest, EnvelopeRisesDecaysAndReleasesToSilence) {
    std::vector<float> s(static_cast<size_t>(Samples(1.0f)), 1.0f);
    ApplyEnvelope(s, {0.1f, 0.1f, 0.5f, 0.2f});
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_NEAR(s[Samples(0.05f)], 0.5f, 1e-3f);  // halfway up the attack
    EXPECT_NEAR(s[Samples(0.1f)], 1.0f, 1e-3f);
    EXPECT_NEAR(s[Samples(0.5f)], 0.5f, 1e-3f);   // sustain
    EXPECT_NEAR(s[Samples(0.9f)], 0.25f, 1e-2f);  // halfway down the release
    EXPECT_NEAR(s.back(), 0.0f, 1e-3f);

    std::vector<float> d(static_cast<size_t>(Samples(0.2f)), 1.0f);
    ApplyDecay(d, 0.1f);
    EXPECT_NEAR(d[Samples(0.1f)], 0.5f, 1e-3f);
}

TEST(SynthTest, LoopedMixingWrapsTailsRoundAndDrumsLastTheirPattern) {
    std::vector<float> bar(10, 0.0f);
    const std::vector<float> hit = {1, 1, 1, 1};
    MixLooped(bar, hit, 8.0f / SampleRate);
    EXPECT_EQ(bar, (std::vector<float>{1, 1, 0, 0, 0, 0, 0, 0, 1, 1}));
    std::vector<float> grown;
    MixInto(grown, hit, 2.0f / SampleRate, 0.5f);
    EXPECT_EQ(grown, (std::vector<float>{0, 0, 0.5f, 0.5f, 0.5f, 0.5f}));

    EXPECT_EQ(Drums("k.h.s.h.", 120).size(), static_cast<size_t>(Samples(2.0f)));  // 8 eighths at 120 bpm
    const Note notes[] = {{60, 1}, {-1, 1}, {67, 2}};
    EXPECT_EQ(Melody(notes, 120, Wave::Sine, {}).size(), static_cast<size_t>(Samples(2.0f)));
}

const std::vector<std::string> kCues = {
    "mfx_menu",          "mfx_hostage",          "mfx_ace",
    "mfx_boss",          "mfx_kill_all",         "sfx_click",
    "sfx_equip",         "sfx_giant_death",      "sfx_explosion_small",
    "sfx_explosion_big", "sfx_explosion_medium", "sfx_coin",
    "sfx_prize_open",    "sfx_popup_show",       "sfx_death",
    "sfx_grenade",       "sfx_hurt_0",           "sfx_hurt_4",
    "sfx_man_death_0",   "sfx_man_death_6",      "sfx_gun_rifle",
    "sfx_gun_sniper",    "sfx_gun_empty",        "sfx_gun_reload",
};

class SynthBankTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::ClearRegistry(); }
    void TearDown() override { AudioClip::ClearRegistry(); }
};

TEST_F(SynthBankTest, EveryCueHasAShortCleanEffectOrALongLoop) {
    EXPECT_EQ(SynthBank::RegisterDefaultClips(), static_cast<int>(SynthBank::DefaultClipNames().size()));
    for (const std::string& name : kCues) EXPECT_NE(AudioClip::Find(name), nullptr) << name;
    for (const std::string& name : SynthBank::DefaultClipNames()) {
        SCOPED_TRACE(name);
        AudioClipPtr clip = AudioClip::Find(name);
        ASSERT_NE(clip, nullptr);
        const auto samples = clip->samples();
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
        const float peak = Peak(samples);
        EXPECT_GT(peak, 0.3f);
        EXPECT_LE(peak, 0.95f);
        if (name.starts_with("mfx_")) {
            EXPECT_GE(clip->length(), 6.0f);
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

TEST_F(SynthBankTest, NoTwoClipsSoundTheSame) {
    SynthBank::RegisterDefaultClips();
    const auto& names = SynthBank::DefaultClipNames();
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

TEST_F(SynthBankTest, RegisteringAgainKeepsWhatIsThere) {
    AudioClipPtr own = AudioClip::Register("sfx_click", std::vector<float>(100, 0.1f));
    const int made = SynthBank::RegisterDefaultClips();
    EXPECT_EQ(made, static_cast<int>(SynthBank::DefaultClipNames().size()) - 1);
    EXPECT_EQ(AudioClip::Find("sfx_click"), own);
    EXPECT_EQ(SynthBank::RegisterDefaultClips(), 0);
}

}  // namespace
}  // namespace engine
