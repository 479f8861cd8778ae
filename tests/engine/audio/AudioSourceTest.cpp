/*
 * Pins down what an audio source reports, its playing state and its time, as the simulated clock
 * moves. The shared fixture opens the silent device, so no sound hardware is involved, and the
 * tests step frames or seconds against clips of known length. Checks sit a little before and a
 * little after the moment at which a clip should end, which leaves room for rounding in the frame
 * steps. The last test does without the fixture and covers the clip registry, which it clears
 * itself.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/audio/AudioTest.h"

namespace engine {
namespace {

// Length of a simulated frame; at this rate a clip of 0.5 s lasts 30 frames.
constexpr float kFrame = 1.0f / 60.0f;

class AudioSourceTest : public test::AudioTest {};

TEST_F(AudioSourceTest, NonLoopingClipEndsAfterItsLengthInRealTimeWhateverTheTimeScale) {
    // On scaled time a scale of 0 would keep the clip from ending at all, and 3 would end it after
    // 10 frames instead of 30.
    for (float scale : {1.0f, 0.25f, 0.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        Time::SetTimeScale(scale);
        AudioSource* source = NewSource(Clip("half", 0.5f));
        source->Play();
        EXPECT_TRUE(source->isPlaying());
        // 29 frames are 0.483 s, still inside the clip, and 31 are 0.517 s, past it. Frame 30 is
        // not checked, since rounding could put it on either side of the end.
        Frames(29);
        EXPECT_TRUE(source->isPlaying());
        EXPECT_NEAR(source->time(), 29 * kFrame, 1e-4f);
        Frames(2);
        EXPECT_FALSE(source->isPlaying());
        EXPECT_EQ(source->time(), 0.0f);
        Destroy(source->gameObject());
    }
}

TEST_F(AudioSourceTest, StateFollowsTheClockEvenWithoutTheDeviceService) {
    AudioDevice::Close();  // tools and tests may never open it; nothing syncs sources then
    AudioSource* source = NewSource(Clip("half", 0.5f));
    source->Play();
    Frames(29);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    source->SetLoop(true);
    source->Play();
    // Four full passes of 0.5 s and 0.1 s of the fifth.
    Seconds(2.1f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.1f, 1e-3f);
}

TEST_F(AudioSourceTest, LoopWrapsTimeAndSwitchingItOffFinishesThePass) {
    AudioSource* source = NewSource(Clip("loop", 0.5f));
    source->SetLoop(true);
    source->Play();
    // Two passes take 1.0 s, so the third is 0.25 s in.
    Seconds(1.25f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 1e-3f);
    source->SetLoop(false);  // third pass: ends at 1.5 s
    // Now 1.45 s, which is 0.45 s into the third pass: switching the loop off does not move the
    // time. Another 0.1 s makes 1.55 s, past the end.
    Seconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.45f, 1e-3f);
    Seconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseFreezesTheClipAndUnPauseCarriesOn) {
    AudioSource* source = NewSource(Clip("clip", 0.5f));
    source->Play();
    Seconds(0.2f);
    source->Pause();
    // A paused source does not count as playing, yet it keeps its time.
    EXPECT_FALSE(source->isPlaying());
    Seconds(2.0f);
    EXPECT_NEAR(source->time(), 0.2f, 1e-3f);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // The 2 s of pause do not count: 0.2 s and 0.25 s make 0.45 s played, and the last 0.1 s
    // brings it to 0.55 s, past the end.
    Seconds(0.25f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DelayedPlayCountsAsPlayingFromTheCall) {
    AudioSource* source = NewSource(Clip("clip", 0.5f));
    source->PlayDelayed(1.0f);
    EXPECT_TRUE(source->isPlaying());
    // During the delay the time stays at 0 and does not go negative. At 1.3 s the clip is 0.3 s
    // in; at 1.6 s it is past its end at 1.5 s.
    Seconds(0.9f);
    EXPECT_EQ(source->time(), 0.0f);
    Seconds(0.4f);
    EXPECT_NEAR(source->time(), 0.3f, 1e-3f);
    Seconds(0.3f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapBesideTheMainClipAndStopEndsThemAll) {
    AudioSource* source = NewSource(Clip("music", 2.0f));
    source->PlayOneShot(Clip("short", 0.2f));
    source->PlayOneShot(Clip("long", 0.5f), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);  // the main clip has not been played
    // The shots run side by side: at 0.4 s the long one is still going, at 0.6 s both are over.
    // Played one after the other they would last 0.7 s.
    Seconds(0.4f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.2f);
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->PlayOneShot(Clip("short", 0.2f));
    Seconds(0.1f);
    // At this point both the main clip and the shot are running, so a source that is no longer
    // playing shows that Stop ended the two of them.
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PlayRestartsAndAClipChangeOrDeactivationStops) {
    AudioSource* source = NewSource(Clip("a", 1.0f));
    source->Play();
    Seconds(0.5f);
    source->Play();
    EXPECT_NEAR(source->time(), 0.0f, 1e-6f);
    // This is 1.4 s after the first Play but 0.9 s after the second; without a restart the 1 s
    // clip would be over.
    Seconds(0.9f);
    EXPECT_TRUE(source->isPlaying());

    source->SetClip(Clip("b", 1.0f));
    EXPECT_FALSE(source->isPlaying());

    source->Play();
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    // Coming back does not resume the clip: unlike Pause, deactivation gives the playback up.
    source->gameObject()->SetActive(true);
    EXPECT_FALSE(source->isPlaying());

    source->SetClip(nullptr);
    source->Play();  // nothing to play
    EXPECT_FALSE(source->isPlaying());
    // A clip without samples has nothing to play either, so Play leaves the source stopped.
    source->SetClip(AudioClip::Create("empty", std::vector<float>{}));
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClamped) {
    AudioSource* source = NewSource();
    source->SetVolume(1.5f);
    EXPECT_EQ(source->volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->volume(), 0.0f);
}

TEST(AudioClipTest, RegistryFindsByNameAndReplacingKeepsTheOldClipForItsHolders) {
    // Integer samples are divided by 32768, so 16384 becomes 0.5 and -32768 becomes -1. Four
    // samples at a rate of 4 per second last 1 s.
    const std::vector<int16_t> pcm = {0, 16384, -32768, 32767};
    AudioClipPtr first = AudioClip::Register("beep", pcm, 4);
    EXPECT_EQ(AudioClip::Find("beep"), first);
    EXPECT_FLOAT_EQ(first->length(), 1.0f);
    EXPECT_FLOAT_EQ(first->samples()[1], 0.5f);
    EXPECT_FLOAT_EQ(first->samples()[2], -1.0f);
    EXPECT_EQ(AudioClip::Find("boop"), nullptr);

    // No rate is given here, so the default applies: 44100 samples make 1 s.
    AudioClipPtr second = AudioClip::Register("beep", std::vector<float>(44100, 2.0f));
    EXPECT_EQ(AudioClip::Find("beep"), second);
    EXPECT_FLOAT_EQ(second->length(), 1.0f);
    EXPECT_FLOAT_EQ(second->samples()[0], 1.0f);  // clamped to full scale
    EXPECT_EQ(first->sampleCount(), 4u);          // still whole for whoever holds it
    AudioClip::ClearRegistry();
    EXPECT_EQ(AudioClip::Find("beep"), nullptr);
}

}  // namespace
}  // namespace engine
