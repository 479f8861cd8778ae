#pragma once
// The named sound cues the rest of the game plays; every other subsystem names a cue by its
// operation here, never by clip name. A scene without a sound manager plays nothing.
#include <string>
#include <string_view>

#include "game/foundation/GameEnum.h"

namespace SoundUtils {

inline constexpr int HurtClipCount = 5;
inline constexpr int DeathClipCount = 7;

// The music of a level's sub-mode; empty for a value outside the enumeration.
std::string_view MusicName(GameEnum::GameChildType type);
// "sfx_hurt_<index>" and "sfx_man_death_<index>".
std::string HurtName(int index);
std::string DeathName(int index);

void Click();
void Equip();
void Music(GameEnum::GameChildType type);
void Menu();
// One of the hurt or death clips, drawn uniformly.
void Hurt();
void Death();
void DeathGiant();
void ExplosionSmall();
void ExplosionBig();
void ExplosionMedium();
void CoinCollect();
void PrizeOpen();
void PopupShow();
void PlayerDeath();
void Grenade();
// A tick of a cannon's charging dial, louder as it fills (`fill` 0..1); the shot; the shell's burst.
void CannonTick(float fill);
void CannonShot();
void ShellBurst();
// A train's horn as it nears a level crossing.
void TrainHorn();

// The looping effects of the street, played by a SoundLoop.
inline constexpr std::string_view CrossingBell = "sfx_crossing_bell_loop";
inline constexpr std::string_view TrainRumble = "sfx_train_rumble_loop";

}  // namespace SoundUtils
