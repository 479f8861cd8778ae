/*
 * Checks the game's sound from the cue helpers in SoundUtils down to the audio sources that play.
 * Music runs on players that the manager keeps, one for each clip name, while effects borrow
 * players from a shared pool and give them back after a while. Three stored switches govern music,
 * effects and vibration separately. The fixture fills the manager with short generated clips on a
 * silent device, so the tests judge which sources are out or playing and not what is heard.
 * Preferences, the device and the pool must exist before the manager is created.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/pool/PoolManager.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/PoolUtils.h"
#include "game/player/OutsideCalls.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundSetup.h"
#include "game/sound/SoundUtils.h"
#include "tests/game/support/GameContext.h"
#include "tests/support/EngineTest.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::PlayerPrefs;
using GameEnum::GameChildType;

namespace {

class SoundManagerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _context.emplace();
        engine::AudioDevice::Open({.silent = true});
        // The switches are set explicitly, so that each test begins with everything on whatever a
        // new store would answer.
        SoundManager::MusicOn();
        SoundManager::SoundOn();
        SoundManager::VibrationOn();
        SoundSetup::CreateSoundPool(engine::SceneManager::GetActiveScene(), 2);
        manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        for (const char* name : {"mfx_menu", "mfx_hostage", "mfx_ace", "mfx_boss", "mfx_kill_all"})
            manager->musics.push_back(Clip(name, 2.0f));
        for (const char* name : {"sfx_click", "sfx_coin", "sfx_death"})
            manager->sounds.push_back(Clip(name, 0.5f));
        // Names and counts come from SoundUtils itself, so the clips match what Hurt and Death ask
        // for.
        for (int i = 0; i < SoundUtils::HurtClipCount; ++i)
            manager->sounds.push_back(Clip(SoundUtils::HurtName(i), 0.2f));
        for (int i = 0; i < SoundUtils::DeathClipCount; ++i)
            manager->sounds.push_back(Clip(SoundUtils::DeathName(i), 0.2f));
        Frames(1);
    }
    // The scene goes first, while the device and the preferences still exist, because its sources
    // and manager may use them as they are destroyed.
    void TearDown() override {
        EngineTest::TearDown();
        engine::AudioDevice::Close();
        _context.reset();
    }

    // The clip gets seconds times DefaultFrequency samples of a constant level, so its length is
    // exact. The tests depend on these lengths for looping and for the return to the pool.
    static engine::AudioClipPtr Clip(const std::string& name, float seconds) {
        return AudioClip::Create(
            name, std::vector<float>(static_cast<size_t>(seconds * AudioClip::DefaultFrequency), 0.1f));
    }
    // The pooled effect players now out, by clip name.
    static std::vector<std::string> EffectsOut() {
        std::vector<std::string> out;
        engine::SpawnPool* pool = engine::PoolManager::Current().GetPool(PoolUtils::SoundPool);
        for (AudioSource* source : engine::FindObjectsOfType<AudioSource>())
            if (pool->IsSpawned(source->transform()) && source->clip())
                out.push_back(source->clip()->name());
        return out;
    }
    // Counts the players made so far, not those playing: a stopped player stays in the list for
    // reuse.
    size_t MusicPlayers() const { return manager->musicList.size(); }

    SoundManager* manager = nullptr;

private:
    std::optional<test::GameContext> _context;
};

TEST_F(SoundManagerTest, MusicPlaysOnePieceAtATimeOnOnePlayerPerClip) {
    manager->PlayMusic("mfx_menu");
    // Asking for the piece that already plays must not make a second player.
    manager->PlayMusic("mfx_menu");
    EXPECT_EQ(MusicPlayers(), 1u);
    EXPECT_TRUE(manager->IsMusicPlay("mfx_menu"));
    EXPECT_EQ(manager->musicList[0]->gameObject()->name(), "mfx_menu");
    EXPECT_EQ(manager->musicList[0]->transform()->parent(), manager->transform());
    EXPECT_TRUE(manager->musicList[0]->loop());

    SoundUtils::Music(GameChildType::Hostage);
    SoundUtils::Music(GameChildType::Ace);
    EXPECT_FALSE(manager->IsMusicPlay("mfx_hostage")) << "the ace music stops the hostage music first";
    EXPECT_FALSE(manager->IsMusicPlay("mfx_menu"));
    EXPECT_TRUE(manager->IsMusicPlay("mfx_ace"));

    SoundUtils::Music(GameChildType::Hostage);
    // The three are menu, hostage and ace; a fourth would mean that the hostage clip had been
    // given a new player.
    EXPECT_EQ(MusicPlayers(), 3u) << "the hostage player is reused";
    EXPECT_TRUE(manager->IsMusicPlay("mfx_hostage"));

    // With the last argument true the other music is not stopped, so menu and hostage now sound
    // together. The menu player is still entry 0, as it was made first, and takes the new volume.
    manager->PlayMusic("mfx_menu", 0.5f, true);
    EXPECT_TRUE(manager->IsMusicPlay("mfx_menu"));
    EXPECT_TRUE(manager->IsMusicPlay("mfx_hostage")) << "a reload plays over what plays";
    EXPECT_FLOAT_EQ(manager->musicList[0]->volume(), 0.5f);

    // The clip lasts 2 seconds, so after 5 it could only still be playing if it loops.
    engine::test::EngineTest::Seconds(5.0f);
    EXPECT_TRUE(manager->IsMusicPlay("mfx_menu")) << "music loops";
}

TEST_F(SoundManagerTest, EachSubModeHasItsMusicAndGiantSharesTheBossMusic) {
    EXPECT_EQ(SoundUtils::MusicName(GameChildType::Hostage), "mfx_hostage");
    EXPECT_EQ(SoundUtils::MusicName(GameChildType::Ace), "mfx_ace");
    EXPECT_EQ(SoundUtils::MusicName(GameChildType::Boss), "mfx_boss");
    EXPECT_EQ(SoundUtils::MusicName(GameChildType::KillAll), "mfx_kill_all");
    EXPECT_EQ(SoundUtils::MusicName(GameChildType::Giant), "mfx_boss");
    // 9 lies outside the sub-modes and gives an empty name, which Music must take as nothing to
    // do.
    EXPECT_EQ(SoundUtils::MusicName(static_cast<GameChildType>(9)), "");

    SoundUtils::Music(GameChildType::Giant);
    EXPECT_TRUE(manager->IsMusicPlay("mfx_boss"));
    SoundUtils::Music(static_cast<GameChildType>(9));
    EXPECT_TRUE(manager->IsMusicPlay("mfx_boss")) << "an unknown sub-mode plays nothing and stops nothing";
    manager->PlayMusic("mfx_none");
    EXPECT_TRUE(manager->IsMusicPlay("mfx_boss")) << "a name without a clip plays nothing and stops nothing";
    // Neither the unknown sub-mode nor the missing clip left an unused player behind.
    EXPECT_EQ(MusicPlayers(), 1u);
}

TEST_F(SoundManagerTest, TheMusicSwitchAloneGovernsMusic) {
    // Effects are switched off first, so the menu music that follows shows that it does not depend
    // on them.
    SoundManager::SoundOff();
    SoundUtils::Menu();
    EXPECT_TRUE(manager->IsMusicPlay("mfx_menu"));

    SoundManager::MusicOff();
    EXPECT_EQ(PlayerPrefs::GetInt("music"), 0);
    EXPECT_FALSE(manager->IsMusicPlay("mfx_menu")) << "switching music off stops what plays";
    SoundUtils::Music(GameChildType::Ace);
    EXPECT_FALSE(manager->IsMusicPlay("mfx_ace"));
    // The ace music was refused before a player was made for it; the one counted is the stopped
    // menu player.
    EXPECT_EQ(MusicPlayers(), 1u);

    SoundManager::MusicOn();
    EXPECT_EQ(PlayerPrefs::GetInt("music"), 1);
    EXPECT_FALSE(manager->IsMusicPlay("mfx_menu")) << "switching it on starts nothing by itself";
    // Written past SoundManager on purpose: MusicOn and MusicOff store only 1 and 0, so this is
    // the way to get another value.
    PlayerPrefs::SetInt("music", 2);
    EXPECT_FALSE(SoundManager::IsMusicOn()) << "on only when the value is exactly 1";
    auto other = std::make_unique<engine::MemoryPreferenceStore>();
    other->Set("music", 1);
    // The store is handed over to PlayerPrefs. The switch was off with the old store, so reading
    // it as on shows that the answer is not cached.
    PlayerPrefs::SetStore(std::move(other));
    EXPECT_TRUE(SoundManager::IsMusicOn()) << "a store put in place is read afresh";
}

TEST_F(SoundManagerTest, EffectsTakeAPooledPlayerEachAndTheSoundSwitchStopsThem) {
    SoundUtils::Click();
    SoundUtils::Click();
    SoundUtils::CoinCollect();
    // The comparison is ordered, so it also relies on the sources being found in the order in
    // which they were taken.
    EXPECT_EQ(EffectsOut(), (std::vector<std::string>{"sfx_click", "sfx_click", "sfx_coin"}))
        << "effects overlap, each on its own player";
    // SetUp adds no grenade clip, so this cue finds nothing and must not take a player from the
    // pool either.
    SoundUtils::Grenade();
    EXPECT_EQ(EffectsOut().size(), 3u) << "a cue without a clip plays nothing";

    SoundManager::SoundOff();
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), 0);
    SoundUtils::Click();
    // The three effects from before are still out, since no frame has run; the refused click would
    // have made a fourth.
    EXPECT_EQ(EffectsOut().size(), 3u);
    manager->PlayMusic("mfx_menu");
    EXPECT_TRUE(manager->IsMusicPlay("mfx_menu")) << "music does not follow the sound switch";
}

TEST_F(SoundManagerTest, APlayerGoesBackToThePoolAfterItsClipAndAMarginOfGameTime) {
    manager->PlaySound("sfx_click", 0.4f);
    ASSERT_EQ(EffectsOut().size(), 1u);
    // The limit of 2 seconds makes a player that never comes back fail the check below instead of
    // hanging the test.
    const double start = engine::Time::timeAsDouble();
    while (!EffectsOut().empty() && engine::Time::timeAsDouble() - start < 2.0) Frames(1);
    // The clip lasts 0.5 seconds and the margin is 0.15, which makes 0.65. The pool is looked at
    // once a frame, so the result may be late by up to a frame; the tolerance is one and a half
    // frames at 60 a second.
    EXPECT_NEAR(engine::Time::timeAsDouble() - start, 0.65, 1.5 / 60.0);
}

TEST_F(SoundManagerTest, HurtAndDeathDrawAmongTheirNumberedClips) {
    // No frame runs in this loop, so no player goes back and every draw stays visible to
    // EffectsOut. If the draws are even, the chance that 200 of them miss one of seven clips is
    // about 3 in 10 to the power 13.
    for (int i = 0; i < 200; ++i) {
        SoundUtils::Hurt();
        SoundUtils::Death();
    }
    std::set<std::string> hurt, death;
    // The conditional picks one of the two sets itself, not a copy, so insert changes the right
    // one. Everything without the hurt prefix lands in death, where a stray name would break the
    // count of 7.
    for (const std::string& name : EffectsOut()) (name.starts_with("sfx_hurt_") ? hurt : death).insert(name);
    EXPECT_EQ(hurt,
              (std::set<std::string>{"sfx_hurt_0", "sfx_hurt_1", "sfx_hurt_2", "sfx_hurt_3", "sfx_hurt_4"}));
    EXPECT_EQ(death.size(), 7u);
    EXPECT_TRUE(death.contains("sfx_man_death_0") && death.contains("sfx_man_death_6"));
}

TEST_F(SoundManagerTest, VibrationFollowsItsSwitchAndAnswersThePlayersBlasts) {
    // The request count keeps running, so the test compares with the value before and not with
    // zero.
    const int before = engine::Input::vibrationRequests();
    // Goes through the event that the player code raises, so this also shows that the manager is
    // subscribed to it.
    OutsideCalls::PlayVibration.Invoke();
    EXPECT_EQ(engine::Input::vibrationRequests(), before + 1);
    SoundManager::VibrationOff();
    EXPECT_EQ(PlayerPrefs::GetInt("vibration"), 0);
    manager->PlayVibration();
    EXPECT_EQ(engine::Input::vibrationRequests(), before + 1);
}

TEST_F(SoundManagerTest, InstanceFollowsTheSceneAndIsEmptyWithoutOne) {
    EXPECT_EQ(SoundManager::Instance(), manager);
    engine::Destroy(manager->gameObject());
    // The object is gone after this frame, so manager must not be used from here on.
    Frames(1);
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    SoundUtils::Click();  // no manager: nothing, quietly
    auto* next = SoundSetup::CreateSoundManager();
    EXPECT_EQ(SoundManager::Instance(), next);
    // This test gave the new manager no clips, so those found here were supplied by
    // CreateSoundManager.
    EXPECT_TRUE(next->GetAudioClipByName("sfx_click"));
    EXPECT_FALSE(next->GetAudioClipByName("mfx_menu")) << "music is not an effect";
    next->PlayMusic("mfx_menu");
    EXPECT_TRUE(next->IsMusicPlay("mfx_menu"));
}

}  // namespace
