#pragma once
// The hostage cars of giant levels, "Car_1" .. "Car_3": a small saloon in three paints with the
// windows open and a hostage in the driver's seat, one arm up for help.
//
//   Car_<n>      CarGiant, trigger BoxCollider (a giant walking into it sets it off)
//     Body       the car and its wheels
//     Hostage    the person inside
#include <string>

#include "engine/core/Prefab.h"

namespace CarTemplate {

inline constexpr int Count = 3;

std::string Name(int look);
engine::PrefabRef Make(int look);
void RegisterAll();
// "FX_Explosion_Car": the fireball of a destroyed car, back in the pool after 3 s.
engine::PrefabRef CarExplosion();

}  // namespace CarTemplate
