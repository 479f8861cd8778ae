#pragma once
// The kinds of gun the rig's arms know how to hold: each has its own arms animation controller
// (clip lengths and event times) and its own pose and sway.
#include <cstdint>

enum class GunFamily : std::int32_t { Rifle, Pistol, Smg, Shotgun, Sniper, Launcher };
