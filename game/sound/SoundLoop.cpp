/*
 * Drives one looping audio source from a wish flag and a fade level between 0 and 1. Play and Stop
 * only set the flag. Update joins it with the sound switch each frame, starts the clip at zero
 * volume, moves the level and stops the source once the level is back at 0.
 */
#include "game/sound/SoundLoop.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/sound/SoundManager.h"

void SoundLoop::Awake() {
    _player = GetComponent<engine::AudioSource>();
    if (!_player)
        _player = gameObject()->AddComponent<engine::AudioSource>();
}

bool SoundLoop::IsAudible() const {
    const engine::AudioSource* player = _player.Get();
    return player && player->isPlaying();
}

void SoundLoop::Update() {
    engine::AudioSource* player = _player.Get();
    if (!player)
        return;
    const bool on = _wanted && SoundManager::IsSoundOn();
    if (!on && _level <= 0.0f)
        return;
    SoundManager* manager = SoundManager::Instance();
    if (on && !player->isPlaying()) {
        const engine::AudioClipPtr clip = manager ? manager->GetAudioClipByName(Clip) : nullptr;
        // The wish stays set, so a clip that is not there yet is looked for again on the next
        // frame.
        if (!clip)
            return;
        player->SetClip(clip);
        player->SetLoop(true);
        player->SetVolume(0.0f);
        player->Play();
        _level = 0.0f;
    }
    // With FadeSeconds 0.4 a frame of 0.02 s moves the level by 0.05, a full fade in 20 frames; a
    // FadeSeconds of zero or less fades in one.
    const float step = FadeSeconds > 0.0f ? engine::Time::unscaledDeltaTime() / FadeSeconds : 1.0f;
    _level = std::clamp(_level + (on ? step : -step), 0.0f, 1.0f);
    if (_level <= 0.0f) {
        player->Stop();
        return;
    }
    player->SetVolume(Volume * (manager ? manager->volume : 1.0f) * _level);
}
