#pragma once
// The music, sound and vibration switches, each a single integer preference key (1 on, 0 off). The
// sound manager builds on these and adds what a switch does to the playing audio.
#include <string_view>

namespace SoundSwitches {

inline constexpr std::string_view MusicKey = "music";
inline constexpr std::string_view SoundKey = "sound";
inline constexpr std::string_view VibrationKey = "vibration";

void MusicOn();
void MusicOff();
void SoundOn();
void SoundOff();
void VibrationOn();
void VibrationOff();

// On only when the stored value equals 1; read again from the store after any write through the
// preferences.
bool IsMusicOn();
bool IsSoundOn();
bool IsVibrationOn();

}  // namespace SoundSwitches
