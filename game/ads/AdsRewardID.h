#pragma once
// Identifiers of the rewards a screen asks a rewarded advertisement for; each screen's action pays
// only its own.
namespace AdsRewardID {

inline constexpr int Helicopter = 1;
inline constexpr int SkipLevel = 2;
inline constexpr int OpenPrize = 3;
inline constexpr int OpenPrizeBoss = 4;
inline constexpr int X3Money = 5;
inline constexpr int OpenHelicopter = 6;
inline constexpr int TryGun = 7;

}  // namespace AdsRewardID
