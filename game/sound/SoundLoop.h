#pragma once
// A looping effect of a world object (a level crossing's bell, a train's rumble). While it is asked to
// play and the sound switch is on, it plays the scene sound manager's clip named Clip on its own audio
// source, easing in and out over FadeSeconds of real time (slow motion neither stretches nor cuts the
// fade), so a loop never starts or stops with a click. Turning the switch off fades it out; on again,
// it comes back if still asked for. Nothing is looked up, nor synthesised, until it first plays.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class SoundLoop : public engine::Behaviour {
public:
    std::string Clip;
    // A share of the sound manager's effect volume.
    float Volume = 0.5f;
    float FadeSeconds = 0.4f;

    void Play() { _wanted = true; }
    void Stop() { _wanted = false; }
    bool IsWanted() const { return _wanted; }
    // True while its clip sounds (fading out included).
    bool IsAudible() const;

    void Awake() override;
    void Update() override;

private:
    engine::Ref<engine::AudioSource> _player;
    bool _wanted = false;
    float _level = 0.0f;
};
