#pragma once
// Names of the effect templates held in the effect pool.
#include <string_view>

namespace PoolConstants {

inline constexpr std::string_view FX_Blood = "FX_Blood";
inline constexpr std::string_view FX_No_Blood = "FX_No_Blood";
inline constexpr std::string_view FX_Bullet_Hit = "FX_Bullet_Hit";
inline constexpr std::string_view FloatText = "FloatText";
// The super giant's building hit reuses the nuke explosion template, hence the differing name.
inline constexpr std::string_view FX_Building_Explosion = "FX_Explosion_Nuke";

}  // namespace PoolConstants
