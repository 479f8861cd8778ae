#pragma once
// Object tags. Hit logic dispatches on the tag of the struck collider; each tag is spelled as its name.
#include <string_view>

namespace Tags {

inline constexpr std::string_view Target = "Target";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view Gas = "Gas";
inline constexpr std::string_view Rope = "Rope";
inline constexpr std::string_view RoadSpawnTrigger = "RoadSpawnTrigger";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view Head = "Head";
inline constexpr std::string_view Car = "Car";
inline constexpr std::string_view Building = "Building";
inline constexpr std::string_view Human = "Human";
inline constexpr std::string_view Train = "Train";

}  // namespace Tags
