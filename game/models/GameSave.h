#pragma once
// The blood, aim-side and rating settings, each a single integer preference key (1 on, 0 off).
#include <string_view>

namespace GameSave {

inline constexpr std::string_view BloodKey = "setting_blood";
inline constexpr std::string_view AimKey = "setting_aim";
inline constexpr std::string_view RatingKey = "rating";

void BloodOn();
void BloodOff();
void AimLeft();
void AimRight();
void Rate();

// Read from the store on every call; a setting is on only when its value equals 1.
bool IsBloodOn();
bool IsAimLeft();
bool IsRate();

}  // namespace GameSave
