#include "game/models/SoundSwitches.h"

#include "engine/prefs/PreferenceStore.h"

namespace SoundSwitches {

using engine::PlayerPrefs;

namespace {

// A switch as last read from the store, kept until anything is written through the preferences:
// the sounds of a frame ask for it many times over, and a read of the stored file costs system calls.
struct Switch {
    std::string_view key;
    unsigned long long readAt = ~0ull;
    bool on = false;

    bool Read() {
        if (readAt != PlayerPrefs::Changes()) {
            on = PlayerPrefs::GetInt(key) == 1;
            readAt = PlayerPrefs::Changes();
        }
        return on;
    }
};

Switch music{MusicKey};
Switch sound{SoundKey};
Switch vibration{VibrationKey};

}  // namespace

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
    return music.Read();
}
bool IsSoundOn() {
    return sound.Read();
}
bool IsVibrationOn() {
    return vibration.Read();
}

}  // namespace SoundSwitches
