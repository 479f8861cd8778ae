#pragma once
// Plays the scene's looping music and its one-shot effects by clip name, makes the phone vibrate
// and keeps the music, sound and vibration switches. One per scene, with that scene's clip lists.
//
// Each piece of music gets one permanent player, a child object named after its clip, made on
// first use and reused; one piece plays at a time unless asked to reload. Effects take a short-
// lived player from the sound pool and return it after the clip's length plus 0.15 s of game time,
// so effects overlap freely.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/foundation/MonoBase.h"
#include "game/session/GameSession.h"

class SoundManager : public MonoBase {
public:
    // Name of the sound pool's player template.
    static constexpr std::string_view SoundPoolTemplate = "sound_pool";

    float volume = 1.0f;
    float volumeMusic = 1.0f;
    // When set, a play refused by a switch is logged.
    bool debugLevel = false;
    std::vector<engine::AudioClipPtr> musics;
    std::vector<engine::AudioClipPtr> sounds;
    std::vector<engine::Ref<engine::AudioSource>> musicList;

    // The scene's sound manager (looked up again once the one in use has gone with its scene); null
    // when the scene has none.
    static SoundManager* Instance();

    void PlayMusic(std::string_view musicName);
    void PlayMusic(std::string_view musicName, float volume);
    void PlayMusic(std::string_view musicName, float volume, bool isReload);
    bool IsMusicPlay(std::string_view music) const;
    void StopAllMusic();

    void PlaySound(std::string_view soundName);
    void PlaySound(std::string_view soundName, float vol);
    engine::AudioClipPtr GetAudioClipByName(std::string_view name) const;

    void PlayVibration();

    // Answers the sound and vibration calls of the player's controls and blasts while it lives.
    void Awake() override;
    void OnDestroy() override;

    // Fills the clip lists from the synthesised clips (made when first played): "mfx_" clips are music,
    // the rest effects.
    void UseDefaultClips();

    // The switches, as integer preference keys. Turning music off also stops what plays; turning it
    // on again starts nothing by itself.
    static void MusicOn();
    static void MusicOff();
    static void SoundOn();
    static void SoundOff();
    static void VibrationOn();
    static void VibrationOff();
    static bool IsMusicOn();
    static bool IsSoundOn();
    static bool IsVibrationOn();

private:
    engine::AudioSource* FindMusicPlayer(std::string_view name) const;
    engine::AudioClipPtr FindMusicClip(std::string_view name) const;

    static inline engine::Ref<SoundManager> ins;
    std::vector<std::pair<engine::Event<>*, engine::Event<>::Id>> _subscriptions;
    GameSession::Subscription _onEnemyDied;
};
