#pragma once
// The menu's helicopter: painted as the equipped one, with its rotor sound while the sound switch is
// on. The hangar repaints it at once when the player equips another.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"
#include "game/helicopter/HelicopterTexture.h"

class HelicoperDecor : public SingletonGame<HelicoperDecor> {
public:
    engine::Ref<HelicopterTexture> Helicopter;
    engine::Ref<engine::AudioSource> AudioPlay;

    void Start() override { Show(); }
    void Show();
    // Plays the rotor while the sound switch is on, pauses it otherwise.
    void CheckSound();
};
