/*
 * Turns named messages from the arms' animation clips into calls on the character that owns the
 * arms, and plays the sounds those clips ask for. Awake finds the character and the audio source
 * and registers the handlers, so messages have no effect before it has run. Most messages go
 * straight to a CharacterBehaviour method; PlaySound stays here, where SoundOf picks a clip from
 * the character's lists or the equipped gun.
 */
#include "game/player/CharacterAnimationEventHandler.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/models/SoundSwitches.h"
#include "game/player/InventoryBehaviour.h"
#include "game/player/WeaponBehaviour.h"

using engine::MessageArg;

void CharacterAnimationEventHandler::Awake() {
    MonoBase::Awake();
    playerCharacter = GetComponentInParent<CharacterBehaviour>();
    audioSource = GetComponent<engine::AudioSource>();
    // The handler copies call and captures this, so it stays valid after Awake returns. The
    // character is looked up again when a message arrives, and the message is dropped if it is
    // gone.
    auto forward = [this](const char* name, auto call) {
        RegisterMessage(name, [this, call](const MessageArg& arg) {
            if (CharacterBehaviour* c = playerCharacter.Get())
                call(*c, arg);
        });
    };
    forward("EjectCasing", [](CharacterBehaviour& c, const MessageArg&) { c.EjectCasing(); });
    forward("FillAmmunition",
            [](CharacterBehaviour& c, const MessageArg& a) { c.FillAmmunition(a.intValue()); });
    forward("Grenade", [](CharacterBehaviour& c, const MessageArg&) { c.Grenade(); });
    forward("SetActiveMagazine",
            [](CharacterBehaviour& c, const MessageArg& a) { c.SetActiveMagazine(a.boolValue()); });
    forward("AnimationEndedBolt", [](CharacterBehaviour& c, const MessageArg&) { c.AnimationEndedBolt(); });
    forward("AnimationEndedReload",
            [](CharacterBehaviour& c, const MessageArg&) { c.AnimationEndedReload(); });
    forward("AnimationEndedGrenadeThrow",
            [](CharacterBehaviour& c, const MessageArg&) { c.AnimationEndedGrenadeThrow(); });
    forward("AnimationEndedMelee", [](CharacterBehaviour& c, const MessageArg&) { c.AnimationEndedMelee(); });
    forward("AnimationEndedInspect",
            [](CharacterBehaviour& c, const MessageArg&) { c.AnimationEndedInspect(); });
    forward("AnimationEndedHolster",
            [](CharacterBehaviour& c, const MessageArg&) { c.AnimationEndedHolster(); });
    forward("SetSlideBack",
            [](CharacterBehaviour& c, const MessageArg& a) { c.SetSlideBack(a.boolValue()); });
    forward("SetActiveKnife",
            [](CharacterBehaviour& c, const MessageArg& a) { c.SetActiveKnife(a.boolValue()); });
    RegisterMessage("PlaySound", [this](const MessageArg& arg) {
        // An argument that doesn't hold a string is ignored; std::get_if gives null instead of
        // throwing.
        if (const auto* name = std::get_if<std::string>(&arg.value))
            PlaySound(*name);
    });
}

// Maps a sound name to a clip; null means nothing to play, as for an unknown name.
engine::AudioClipPtr CharacterAnimationEventHandler::SoundOf(const CharacterBehaviour& character,
                                                             std::string_view name) {
    auto pick = [](const std::vector<engine::AudioClipPtr>& list) {
        // The size is the upper bound, so Range must exclude it: three clips give index 0, 1 or 2.
        // An empty list must return first, as it has no valid index.
        return list.empty() ? nullptr : list[engine::Random::Range(0, static_cast<int>(list.size()))];
    };
    // Throw and melee clips belong to the character, so they are matched before the gun lookup and
    // still play with no gun equipped.
    if (name == "grenadeThrow")
        return pick(character.GetAudioClipsGrenadeThrow());
    if (name == "melee")
        return pick(character.GetAudioClipsMelee());
    InventoryBehaviour* inventory = character.GetInventory();
    WeaponBehaviour* gun = inventory != nullptr ? inventory->GetEquipped() : nullptr;
    if (gun == nullptr)
        return nullptr;
    if (name == "fire")
        return gun->GetAudioClipFire();
    if (name == "fireEmpty")
        return gun->GetAudioClipFireEmpty();
    if (name == "reload")
        return gun->GetAudioClipReload();
    if (name == "reloadEmpty")
        return gun->GetAudioClipReloadEmpty();
    if (name == "reloadOpen")
        return gun->GetAudioClipReloadOpen();
    if (name == "reloadInsert")
        return gun->GetAudioClipReloadInsert();
    if (name == "reloadClose")
        return gun->GetAudioClipReloadClose();
    if (name == "bolt")
        return gun->GetAudioClipBoltAction();
    if (name == "holster")
        return gun->GetAudioClipHolster();
    if (name == "unholster")
        return gun->GetAudioClipUnholster();
    return nullptr;
}

void CharacterAnimationEventHandler::PlaySound(std::string_view name) {
    if (!audioSource || !playerCharacter)
        return;
    const double now = engine::Time::unscaledTimeAsDouble();
    // The sound switch is read at most once a second and cached in between: read at 10.0, it is
    // reused at 10.4 and read again at 11.0. A negative soundCheckedAt forces a read. Unscaled
    // time keeps this interval the same in slow motion.
    if (soundCheckedAt < 0.0 || now - soundCheckedAt >= 1.0) {
        soundOn = SoundSwitches::IsSoundOn();
        soundCheckedAt = now;
    }
    if (!soundOn)
        return;
    if (engine::AudioClipPtr clip = SoundOf(*playerCharacter, name))
        audioSource->PlayOneShot(std::move(clip));
}
