#pragma once
// The receiver of the arms' animation events. The arms' animator sends them by name to the arms
// object; this forwards each to the player character, and plays the sound steps of the clips
// ("PlaySound" with the name of the gun's or character's clip) on the arms' audio source.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "game/foundation/MonoBase.h"
#include "game/player/CharacterBehaviour.h"

class CharacterAnimationEventHandler : public MonoBase {
public:
    void Awake() override;

    // The clip a sound step names, for the character's equipped gun: "fire", "fireEmpty", "reload",
    // "reloadEmpty", "reloadOpen", "reloadInsert", "reloadClose", "bolt", "holster", "unholster",
    // "grenadeThrow", "melee". Null for an unknown name or a missing clip.
    static engine::AudioClipPtr SoundOf(const CharacterBehaviour& character, std::string_view name);

    // Plays a sound step now (also used by the character for the shot itself).
    void PlaySound(std::string_view name);

private:
    engine::Ref<CharacterBehaviour> playerCharacter;
    engine::Ref<engine::AudioSource> audioSource;
    // The sound switch, read at most once a second of real time so firing does not query the
    // preference store on every shot.
    bool soundOn = true;
    double soundCheckedAt = -1.0;
};
