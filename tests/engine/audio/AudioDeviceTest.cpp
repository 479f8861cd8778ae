/*
 * Checks how opening the audio device falls back to silence and how sources share a small number
 * of mixer channels. The first fixture closes the device that the shared audio fixture opened, so
 * its tests open it themselves under an SDL driver chosen through the environment. The mixer
 * fixture builds on that with the disk driver and reads the written file back to learn whether
 * sound came out. Two clocks are in play: the sources' state moves with the simulated one, while
 * the file fills in real time.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/engine/audio/AudioTest.h"

namespace engine {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string because the pointer from getenv may not survive
        // the setenv below. A variable that was not set leaves the optional empty.
        if (const char* old = std::getenv(name))
            _old = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // An unset variable is unset again, not left as an empty string, which getenv would report
        // as present.
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    // Held as a bare pointer, so the name must outlive this object; the callers pass string
    // literals.
    const char* _name;
    std::optional<std::string> _old;
};

// Opens the device itself (the fixture's silent one is closed first).
class AudioDeviceTest : public test::AudioTest {
protected:
    void SetUp() override {
        AudioTest::SetUp();
        AudioDevice::Close();
    }
};

TEST_F(AudioDeviceTest, WithoutADeviceEverythingPlaysSilentlyWithItsTiming) {
    ScopedEnv driver("SDL_AUDIODRIVER", "rf_no_such_driver");
    // False means that there is no real output, not that audio is unusable: the device still
    // counts as open, in its silent form.
    EXPECT_FALSE(AudioDevice::Open());
    EXPECT_TRUE(AudioDevice::isOpen());
    EXPECT_TRUE(AudioDevice::isSilent());

    AudioClipPtr clip = Clip("shot", 0.25f);
    EXPECT_FLOAT_EQ(clip->length(), 0.25f);
    AudioSource* source = NewSource(clip);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(AudioDevice::audibleVoices(), 0);
    // 0.2 s leaves the 0.25 s clip running; 0.1 s more makes 0.3 s, past its end, although no
    // voice was audible.
    Seconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    Seconds(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioDeviceTest, HeadlessDummyDriverAndTheSilentFlagNeverTouchTheDevice) {
    {
        // The inner scope puts the variable back before the next Open, so that call does not see
        // the driver set here.
        ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
        EXPECT_FALSE(AudioDevice::Open());
        EXPECT_TRUE(AudioDevice::isSilent());
        AudioDevice::Close();
    }
    EXPECT_FALSE(AudioDevice::Open({.silent = true}));
    EXPECT_TRUE(AudioDevice::isSilent());
    // A zero mask means that SDL's audio subsystem is not running, even with the silent device
    // still open.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
}

// SDL's "disk" driver is a real output that writes the mixed stream to a file: the mixer path runs
// end to end without sound hardware.
class MixerTest : public AudioDeviceTest {
protected:
    void SetUp() override {
        AudioDeviceTest::SetUp();
        // The process id keeps test processes that run at the same time from writing to one file.
        output = std::filesystem::temp_directory_path() / ("rf_audio_" + std::to_string(getpid()) + ".raw");
        // The disk driver reads its file name and delay from these variables when it opens, so
        // they must be set before Open.
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "5", 1);
        // Held in an optional so that the setting lasts beyond SetUp, until TearDown resets it.
        driver.emplace("SDL_AUDIODRIVER", "disk");
        // A skip in SetUp leaves out the test body, but TearDown still runs and cleans up.
        if (!AudioDevice::Open({.mixChannels = 2}))
            GTEST_SKIP() << "SDL has no disk audio driver here";
    }
    void TearDown() override {
        // Closed before the file is removed, while the device may still be writing to it.
        AudioDevice::Close();
        driver.reset();
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
        std::filesystem::remove(output);
        AudioDeviceTest::TearDown();
    }
    // Reads the file from its start as 16-bit samples; a missing or empty file yields none and
    // gives false. The clips' amplitude of 0.1 is about 3277 in 16 bits at full volume, well above
    // the limit of 1000.
    bool OutputHasSound() const {
        std::ifstream in(output, std::ios::binary);
        int16_t sample = 0;
        while (in.read(reinterpret_cast<char*>(&sample), sizeof sample))
            if (sample > 1000 || sample < -1000)
                return true;
        return false;
    }
    std::filesystem::path output;
    std::optional<ScopedEnv> driver;
};

TEST_F(MixerTest, SourcesSoundThroughTheMixerAndLetGoOfTheirChannels) {
    EXPECT_FALSE(AudioDevice::isSilent());
    AudioSource* music = NewSource(Clip("music", 0.5f));
    music->SetLoop(true);
    music->Play();
    EXPECT_EQ(AudioDevice::audibleVoices(), 1);

    // Only two channels: the third sound keeps its state but stays quiet.
    AudioSource* effects = NewSource();
    effects->PlayOneShot(Clip("a", 0.1f));
    effects->PlayOneShot(Clip("b", 0.1f));
    EXPECT_EQ(AudioDevice::audibleVoices(), 2);
    EXPECT_TRUE(effects->isPlaying());

    bool heard = false;
    // Waits at most 200 times 10 ms, 2 s of real time. No frame runs meanwhile, so the simulated
    // clock stands still and the one-shots do not end during the wait.
    for (int i = 0; i < 200 && !heard; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        heard = OutputHasSound();
    }
    EXPECT_TRUE(heard);

    music->Pause();
    Seconds(1.0f);  // the one-shot has ended on the clock and gave its channel back
    EXPECT_FALSE(effects->isPlaying());
    music->UnPause();
    EXPECT_TRUE(music->isPlaying());
    music->Stop();
    EXPECT_EQ(AudioDevice::audibleVoices(), 0);
}

TEST_F(MixerTest, DelayedPlayStartsTheMixerAtItsTime) {
    AudioSource* source = NewSource(Clip("late", 1.0f));
    // At 0.4 s the start at 0.5 s is still to come and no channel is held; at 0.6 s the clip has
    // one, and deactivating its object gives it back at once.
    source->PlayDelayed(0.5f);
    Seconds(0.4f);
    EXPECT_EQ(AudioDevice::audibleVoices(), 0);
    Seconds(0.2f);
    EXPECT_EQ(AudioDevice::audibleVoices(), 1);
    source->gameObject()->SetActive(false);
    EXPECT_EQ(AudioDevice::audibleVoices(), 0);
}

}  // namespace
}  // namespace engine
