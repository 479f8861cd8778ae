/*
 * Stores three switches as integers in PlayerPrefs; the setters write 1 or 0 and the getters
 * compare with 1.
 */
#include "game/models/GameSave.h"

#include "engine/prefs/PreferenceStore.h"

namespace GameSave {

using engine::PlayerPrefs;

void BloodOn() {
    PlayerPrefs::SetInt(BloodKey, 1);
}
void BloodOff() {
    PlayerPrefs::SetInt(BloodKey, 0);
}
// The aim side shares one key, so choosing a side replaces the other.
void AimLeft() {
    PlayerPrefs::SetInt(AimKey, 1);
}
void AimRight() {
    PlayerPrefs::SetInt(AimKey, 0);
}
// Writes only 1; no function here sets it back.
void Rate() {
    PlayerPrefs::SetInt(RatingKey, 1);
}

bool IsBloodOn() {
    return PlayerPrefs::GetInt(BloodKey) == 1;
}
bool IsAimLeft() {
    return PlayerPrefs::GetInt(AimKey) == 1;
}
bool IsRate() {
    return PlayerPrefs::GetInt(RatingKey) == 1;
}

}  // namespace GameSave
