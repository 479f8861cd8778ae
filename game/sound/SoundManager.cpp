/*
 * Turns game events and direct calls into sound, checking the matching switch before a play
 * begins. Music goes to lasting child players that are found again by name, while an effect
 * borrows a pooled player and hands it back on a timer. Both look their clip up by name in lists
 * that UseDefaultClips can fill from the sound recipes, so those lists must be filled before a
 * play. Awake subscribes to the events and OnDestroy undoes it.
 */
#include "game/sound/SoundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Window.h"
#include "game/foundation/PoolUtils.h"
#include "game/models/SoundSwitches.h"
#include "game/player/OutsideCalls.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundRecipes.h"
#include "game/sound/SoundUtils.h"

namespace {
// A pooled effect player stays out this long past its clip, so the clip's tail is never cut.
constexpr float ReturnMargin = 0.15f;
}  // namespace

void SoundManager::Awake() {
    MonoBase::Awake();
    // Keeps each event's address with its subscription id, the pair OnDestroy needs to
    // unsubscribe. The events are not members of the manager, so a handler left behind could be
    // called after it is gone.
    auto on = [this](engine::Event<>& event, std::function<void()> handler) {
        _subscriptions.emplace_back(&event, event.Subscribe(std::move(handler)));
    };
    on(OutsideCalls::SoundGrenade, [] { SoundUtils::Grenade(); });
    on(OutsideCalls::SoundExplosionMedium, [] { SoundUtils::ExplosionMedium(); });
    on(OutsideCalls::SoundExplosionBig, [] { SoundUtils::ExplosionBig(); });
    // Holds a checked reference instead of a bare this, so the handler does nothing once the
    // manager no longer exists.
    on(OutsideCalls::PlayVibration, [self = engine::Ref<SoundManager>(this)] {
        if (self)
            self->PlayVibration();
    });
    _onEnemyDied = GameSession::Listen(GameSession::Current().EnemyDied, [](const EnemyDeath& death) {
        if (death.IsGiant)
            SoundUtils::DeathGiant();
        else
            SoundUtils::Death();
    });
}

void SoundManager::OnDestroy() {
    for (auto& [event, id] : _subscriptions) event->Unsubscribe(id);
    _subscriptions.clear();
    _onEnemyDied = {};
}

SoundManager* SoundManager::Instance() {
    if (!ins)
        ins = engine::FindObjectOfType<SoundManager>();
    return ins.Get();
}

void SoundManager::PlayMusic(std::string_view musicName) {
    PlayMusic(musicName, volumeMusic, false);
}

void SoundManager::PlayMusic(std::string_view musicName, float vol) {
    PlayMusic(musicName, vol, false);
}

// Passes a chain of early exits before it touches a player: switch off, piece already playing,
// clip unknown. With isReload true the other pieces are not stopped, so the new one sounds along
// with them.
void SoundManager::PlayMusic(std::string_view musicName, float vol, bool isReload) {
    if (!IsMusicOn()) {
        if (debugLevel)
            engine::Log::Info("[SoundManager.class] - Is Music Off : {}", musicName);
        return;
    }
    // A repeated request lets the piece run on instead of starting it again from the beginning.
    if (IsMusicPlay(musicName))
        return;
    const engine::AudioClipPtr clip = FindMusicClip(musicName);
    // This comes before StopAllMusic, so an unknown name leaves the current music playing.
    if (!clip)
        return;
    if (!isReload)
        StopAllMusic();
    // Finds the player made by an earlier call, because the child object below is named after its
    // clip. Renaming that object would make the next request create a second player.
    if (engine::AudioSource* player = FindMusicPlayer(clip->name())) {
        if (player->isPlaying())
            return;
        player->Play();
        player->SetVolume(vol);
        player->SetLoop(true);
        return;
    }
    engine::GameObject* object = engine::GameObject::Create(clip->name(), transform());
    auto* player = object->AddComponent<engine::AudioSource>();
    player->SetClip(clip);
    player->SetLoop(true);
    player->SetVolume(volumeMusic);
    player->Play();
    musicList.emplace_back(player);
}

bool SoundManager::IsMusicPlay(std::string_view music) const {
    const engine::AudioSource* player = FindMusicPlayer(music);
    return player && player->isPlaying();
}

void SoundManager::StopAllMusic() {
    for (const auto& player : musicList)
        if (player)
            player->Stop();
}

void SoundManager::PlaySound(std::string_view soundName) {
    PlaySound(soundName, volume);
}

// Each call takes its own player, so the same effect can overlap itself. With the switch off, the
// clip unknown or no player to be had from the pool, nothing plays.
void SoundManager::PlaySound(std::string_view soundName, float vol) {
    if (!IsSoundOn()) {
        if (debugLevel)
            engine::Log::Info("[SoundManager.class] - Is Sound Off : {}", soundName);
        return;
    }
    const engine::AudioClipPtr clip = GetAudioClipByName(soundName);
    if (!clip)
        return;
    auto* player = PoolUtils::SpawnSound<engine::AudioSource>(SoundPoolTemplate, engine::Vector3::zero(),
                                                              engine::Quaternion::identity());
    if (!player)
        return;
    player->SetVolume(vol);
    player->SetClip(clip);
    player->Play();
    // The return is booked at the moment of playing: a clip of 0.45 s gives its player back after
    // 0.6 s.
    PoolUtils::DespawnSound(player->transform(), clip->length() + ReturnMargin);
}

// Compares whole names, passes over null entries and returns the first match, or null when there
// is none.
engine::AudioClipPtr SoundManager::GetAudioClipByName(std::string_view name) const {
    for (const auto& clip : sounds)
        if (clip && clip->name() == name)
            return clip;
    return nullptr;
}

void SoundManager::PlayVibration() {
    if (IsVibrationOn())
        engine::Input::Vibrate();
}

void SoundManager::UseDefaultClips() {
    // Registering comes first, so that the bank knows the recipes before Find asks for them by
    // name. Clearing both lists lets the method run again without duplicates.
    SoundRecipes::Register();
    musics.clear();
    sounds.clear();
    for (const std::string& name : SoundRecipes::Names()) {
        engine::AudioClipPtr clip = engine::AudioClip::Find(name);
        if (!clip)
            continue;
        (name.starts_with("mfx_") ? musics : sounds).push_back(std::move(clip));
    }
    // With a window open the clips are made now, in the loading frame, so that no frame of play pays
    // for a clip's first use; a headless run makes none (it plays them silently, which needs their
    // lengths only, and every recipe states its length).
    if (engine::Window::Current()) {
        // The returned samples are not used here; the call is made only so that they get rendered
        // now.
        for (const auto& clip : sounds) clip->samples();
        for (const auto& clip : musics) clip->samples();
    }
}

engine::AudioSource* SoundManager::FindMusicPlayer(std::string_view name) const {
    for (const auto& player : musicList)
        if (player && player->gameObject()->name() == name)
            return player.Get();
    return nullptr;
}

engine::AudioClipPtr SoundManager::FindMusicClip(std::string_view name) const {
    for (const auto& clip : musics)
        if (clip && clip->name() == name)
            return clip;
    return nullptr;
}

void SoundManager::MusicOn() {
    SoundSwitches::MusicOn();
}

void SoundManager::MusicOff() {
    // PlayMusic reads the switch only when a piece is asked for, so music already playing has to
    // be stopped here. Without a manager in the scene only the switch changes.
    if (SoundManager* manager = Instance())
        manager->StopAllMusic();
    SoundSwitches::MusicOff();
}

void SoundManager::SoundOn() {
    SoundSwitches::SoundOn();
}
void SoundManager::SoundOff() {
    // No player is stopped here: PlaySound checks the switch at its next call, and a SoundLoop
    // sees it in its own Update and fades out.
    SoundSwitches::SoundOff();
}
void SoundManager::VibrationOn() {
    SoundSwitches::VibrationOn();
}
void SoundManager::VibrationOff() {
    SoundSwitches::VibrationOff();
}
bool SoundManager::IsMusicOn() {
    return SoundSwitches::IsMusicOn();
}
bool SoundManager::IsSoundOn() {
    return SoundSwitches::IsSoundOn();
}
bool SoundManager::IsVibrationOn() {
    return SoundSwitches::IsVibrationOn();
}
