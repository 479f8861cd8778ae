/*
 * Tests sound that is made by code: first the functions that generate, filter, shape and mix
 * samples, then the bank that registers clips whose samples are made on demand. Generated tones
 * are judged by two measures, zero crossings for pitch and peak for loudness, while mixing is
 * compared sample by sample. The bank tests go through the clip registry, which outlives a test,
 * so their fixture clears it before and after.
 */
#include "engine/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthBank.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace engine {
namespace {

using namespace Synth;

// Counts the changes of sign between neighbours, taking zero as positive. A plain tone crosses
// twice per cycle, so 440 Hz over 1 s gives about 880; the tests allow a few more or fewer for the
// cycles cut at the ends. An empty span gives 0.
int ZeroCrossings(std::span<const float> s) {
    int n = 0;
    for (size_t i = 1; i < s.size(); ++i) n += (s[i - 1] < 0) != (s[i] < 0) ? 1 : 0;
    return n;
}

// Largest distance from zero on either side, and 0 for an empty span.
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
    // 4410 samples are 0.1 s, so a window holds a tenth of the frequency in cycles and twice that
    // in crossings: 770 Hz gives 77 cycles and 154 crossings.
    const std::span<const float> all(chirp);
    EXPECT_NEAR(ZeroCrossings(all.first(4410)), 2 * 21, 3);  // ~207 Hz over the first 0.1 s
    EXPECT_NEAR(ZeroCrossings(all.last(4410)), 2 * 77, 4);   // ~770 Hz over the last
    // Twelve note numbers up double the frequency, from 440 Hz at 69 to 880 Hz at 81.
    EXPECT_NEAR(MidiToHz(69), 440.0f, 1e-3f);
    EXPECT_NEAR(MidiToHz(81), 880.0f, 1e-2f);
}

TEST(SynthTest, NoiseIsDeterministicPerSeedAndFiltersShapeIt) {
    // Whole vectors are compared: the same seed must give the same samples on a second call, so
    // the generator may not carry state from one call to the next.
    EXPECT_EQ(Noise(0.1f, 0.5f, 9), Noise(0.1f, 0.5f, 9));
    EXPECT_NE(Noise(0.1f, 0.5f, 9), Noise(0.1f, 0.5f, 10));
    EXPECT_LE(Peak(Noise(0.5f, 0.3f, 4)), 0.3f);

    std::vector<float> low = Tone(100, 0.5f), high = Tone(8000, 0.5f);
    // With the cutoff at 1000 Hz, the tone ten times lower passes almost whole and the one three
    // octaves higher is nearly gone.
    LowPass(low, 1000);
    LowPass(high, 1000);
    EXPECT_GT(Peak(low), 0.45f);
    EXPECT_LT(Peak(high), 0.1f);
    // The filters work in place, so the assignment inside the call first refills the buffer with a
    // fresh tone.
    HighPass(low = Tone(100, 0.5f), 4000);
    // Looks at the second half alone, 0.25 s of 0.5 s, so that the filter's settling at the start
    // does not count.
    EXPECT_LT(Peak(std::span<const float>(low).last(11025)), 0.05f);
}

TEST(SynthTest, EnvelopeRisesDecaysAndReleasesToSilence) {
    // With an input of ones, each output sample is the gain of the envelope itself.
    std::vector<float> s(static_cast<size_t>(Samples(1.0f)), 1.0f);
    // Attack 0.1 s, decay 0.1 s, sustain at 0.5, release 0.2 s. The release is laid against the
    // end of the buffer, from 0.8 s to 1.0 s, so at 0.9 s the gain is half of 0.5, or 0.25.
    ApplyEnvelope(s, {0.1f, 0.1f, 0.5f, 0.2f});
    EXPECT_EQ(s.front(), 0.0f);
    EXPECT_NEAR(s[Samples(0.05f)], 0.5f, 1e-3f);  // halfway up the attack
    EXPECT_NEAR(s[Samples(0.1f)], 1.0f, 1e-3f);
    EXPECT_NEAR(s[Samples(0.5f)], 0.5f, 1e-3f);   // sustain
    EXPECT_NEAR(s[Samples(0.9f)], 0.25f, 1e-2f);  // halfway down the release
    EXPECT_NEAR(s.back(), 0.0f, 1e-3f);

    std::vector<float> d(static_cast<size_t>(Samples(0.2f)), 1.0f);
    // The time given is the one at which the gain has fallen to a half.
    ApplyDecay(d, 0.1f);
    EXPECT_NEAR(d[Samples(0.1f)], 0.5f, 1e-3f);
}

TEST(SynthTest, LoopedMixingWrapsTailsRoundAndDrumsLastTheirPattern) {
    std::vector<float> bar(10, 0.0f);
    const std::vector<float> hit = {1, 1, 1, 1};
    // Offsets are in seconds, so dividing by the rate names a sample. The hit starts at sample 8
    // of 10, and its last two samples wrap round to 0 and 1.
    MixLooped(bar, hit, 8.0f / SampleRate);
    EXPECT_EQ(bar, (std::vector<float>{1, 1, 0, 0, 0, 0, 0, 0, 1, 1}));
    std::vector<float> grown;
    // The target grows as needed, even from empty: two samples of silence and four of the hit at
    // half gain make six.
    MixInto(grown, hit, 2.0f / SampleRate, 0.5f);
    EXPECT_EQ(grown, (std::vector<float>{0, 0, 0.5f, 0.5f, 0.5f, 0.5f}));

    EXPECT_EQ(Drums("k.h.s.h.", 120).size(), static_cast<size_t>(Samples(2.0f)));  // 8 eighths at 120 bpm
    // Lengths are in beats: 1 + 1 + 2 are 4 beats, or 2 s at 120 bpm. The entry with pitch -1
    // takes up its time as well.
    const Note notes[] = {{60, 1}, {-1, 1}, {67, 2}};
    EXPECT_EQ(Melody(notes, 120, Wave::Sine, {}).size(), static_cast<size_t>(Samples(2.0f)));
}

class SynthBankTest : public ::testing::Test {
protected:
    void SetUp() override { AudioClip::ClearRegistry(); }
    void TearDown() override { AudioClip::ClearRegistry(); }
};

// Its length is stated with the recipe, so only the samples themselves make a clip: a silent run,
// which reads lengths only, makes none.
TEST_F(SynthBankTest, AClipIsMadeTheFirstTimeItsSamplesAreAskedForAndOnlyThen) {
    int made = 0;
    const std::vector<SynthBank::Recipe> recipes = {{"beep", static_cast<size_t>(Samples(0.5f)), [&] {
                                                         ++made;
                                                         return Tone(440, 0.5f, Wave::Sine, 0.5f);
                                                     }}};
    EXPECT_EQ(SynthBank::Register(recipes), 1);
    AudioClipPtr clip = AudioClip::Find("beep");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 0.5f, 1e-3f);
    EXPECT_EQ(clip->sampleCount(), static_cast<size_t>(Samples(0.5f)));
    EXPECT_FALSE(clip->isMade());
    EXPECT_EQ(made, 0);
    // The first request for samples runs the recipe; the later one gets the kept result, so the
    // count stays at 1.
    EXPECT_NEAR(Peak(clip->samples()), 0.5f, 1e-3f);
    EXPECT_TRUE(clip->isMade());
    EXPECT_EQ(made, 1);
    clip->samples();
    EXPECT_EQ(made, 1);
}

// A recipe whose clip comes out of another length than it stated is a fault of the recipe: logged,
// and the clip kept at the stated length, which is what was reported before it was made.
TEST_F(SynthBankTest, AClipMadeAtAnotherLengthThanStatedIsLoggedAndKeptAtTheStatedOne) {
    const std::vector<SynthBank::Recipe> recipes = {{"short", 8, [] { return std::vector<float>(5, 0.5f); }},
                                                    {"long", 3, [] { return std::vector<float>(5, 0.5f); }}};
    SynthBank::Register(recipes);
    // Capturing must begin before the samples are asked for, as that is when the recipes run and
    // the wrong lengths are noticed.
    prefs_test::LogCapture log;
    const auto shortClip = AudioClip::Find("short")->samples();
    // Five samples for eight stated are filled up with three zeros; in the other clip, five for
    // three stated are cut to three.
    EXPECT_EQ(std::vector<float>(shortClip.begin(), shortClip.end()),
              (std::vector<float>{0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0, 0, 0}));
    EXPECT_EQ(AudioClip::Find("long")->samples().size(), 3u);
    EXPECT_TRUE(log.HasError({"'short'", "5 samples", "8 were stated"})) << log.Errors();
    EXPECT_TRUE(log.HasError({"'long'", "5 samples", "3 were stated"})) << log.Errors();
}

TEST_F(SynthBankTest, RegisteringAgainKeepsWhatIsThere) {
    AudioClipPtr own = AudioClip::Register("click", std::vector<float>(100, 0.1f));
    const std::vector<SynthBank::Recipe> recipes = {{"click", 5, [] { return std::vector<float>(5, 0.5f); }},
                                                    {"clack", 5, [] { return std::vector<float>(5, 0.5f); }}};
    // Counts the clips that were added: "click" is taken, so "clack" alone is new, and a second
    // call adds none. AudioClip::Register, by contrast, replaces a clip of the same name.
    EXPECT_EQ(SynthBank::Register(recipes), 1);
    EXPECT_EQ(AudioClip::Find("click"), own);
    EXPECT_EQ(AudioClip::Find("click")->sampleCount(), 100u);
    EXPECT_EQ(SynthBank::Register(recipes), 0);
}

}  // namespace
}  // namespace engine
