#include "game/models/SoundSwitches.h"

#include "engine/prefs/PreferenceStore.h"

namespace SoundSwitches {

using engine::PlayerPrefs;

void MusicOn() {
    PlayerPrefs::SetInt(MusicKey, 1);
}
void MusicOff() {
    PlayerPrefs::SetInt(MusicKey, 0);
}
void SoundOn() {
    PlayerPrefs::SetInt(SoundKey, 1);
}
void SoundOff() {
    PlayerPrefs::SetInt(SoundKey, 0);
}
void VibrationOn() {
    PlayerPrefs::SetInt(VibrationKey, 1);
}
void VibrationOff() {
    PlayerPrefs::SetInt(VibrationKey, 0);
}

bool IsMusicOn() {
    return PlayerPrefs::GetInt(MusicKey) == 1;
}
bool IsSoundOn() {
    return PlayerPrefs::GetInt(SoundKey) == 1;
}
bool IsVibrationOn() {
    return PlayerPrefs::GetInt(VibrationKey) == 1;
}

}  // namespace SoundSwitches
