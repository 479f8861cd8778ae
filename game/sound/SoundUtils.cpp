/*
 * Turns the game's named events into clip or music names and passes them to the current sound
 * manager. Every cue goes through one of three helpers: one plays an effect without naming a
 * volume, one scales the manager's own volume, and one starts music. The manager is looked up
 * again on each call, so no pointer is kept here from one scene to the next.
 */
#include "game/sound/SoundUtils.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/sound/SoundManager.h"

namespace SoundUtils {
namespace {

using GameEnum::GameChildType;

void Effect(std::string_view name) {
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySound(name);
}

// An effect at `share` of the manager's effect volume: the street's sounds sit under the combat's.
void Quieter(std::string_view name, float share) {
    // The volume is read at the moment of the call: at 0.8, a share of 0.75 asks for 0.6.
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlaySound(name, manager->volume * share);
}

void MusicCue(std::string_view name) {
    // MusicName returns an empty name for a type it does not list; that must not reach PlayMusic.
    if (name.empty())
        return;
    if (SoundManager* manager = SoundManager::Instance())
        manager->PlayMusic(name);
}

}  // namespace

std::string_view MusicName(GameChildType type) {
    switch (type) {
        case GameChildType::Hostage:
            return "mfx_hostage";
        case GameChildType::Ace:
            return "mfx_ace";
        case GameChildType::Boss:
        case GameChildType::Giant:
            return "mfx_boss";
        case GameChildType::KillAll:
            return "mfx_kill_all";
    }
    return {};
}

std::string HurtName(int index) {
    return "sfx_hurt_" + std::to_string(index);
}
std::string DeathName(int index) {
    return "sfx_man_death_" + std::to_string(index);
}

void Click() {
    Effect("sfx_click");
}
void Equip() {
    Effect("sfx_equip");
}
void Music(GameChildType type) {
    MusicCue(MusicName(type));
}
void Menu() {
    MusicCue("mfx_menu");
}
void Hurt() {
    // The temporary string lives until the full call ends, so the view taken by Effect stays valid
    // throughout.
    Effect(HurtName(engine::Random::Range(0, HurtClipCount)));
}
void Death() {
    Effect(DeathName(engine::Random::Range(0, DeathClipCount)));
}
void DeathGiant() {
    Effect("sfx_giant_death");
}
void ExplosionSmall() {
    Effect("sfx_explosion_small");
}
void ExplosionBig() {
    Effect("sfx_explosion_big");
}
void ExplosionMedium() {
    Effect("sfx_explosion_medium");
}
void CoinCollect() {
    Effect("sfx_coin");
}
void PrizeOpen() {
    Effect("sfx_prize_open");
}
void PopupShow() {
    Effect("sfx_popup_show");
}
void PlayerDeath() {
    Effect("sfx_death");
}
void Grenade() {
    Effect("sfx_grenade");
}
void CannonTick(float fill) {
    // Clamping keeps the share between 0.25 and 0.55; a half-full dial gives 0.4.
    Quieter("sfx_cannon_tick", 0.25f + 0.3f * std::clamp(fill, 0.0f, 1.0f));
}
void CannonShot() {
    Quieter("sfx_cannon_shot", 0.8f);
}
void ShellBurst() {
    Quieter("sfx_shell_burst", 0.75f);
}
void TrainHorn() {
    Quieter("sfx_train_horn", 0.45f);
}

}  // namespace SoundUtils
