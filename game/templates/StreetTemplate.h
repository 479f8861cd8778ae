#pragma once
// The street life of a city level, built from its file's records onto objects the level builder has
// placed: a manned cannon, a junction's traffic lights with their crosswalks and pedestrians, and a
// railway with its level crossing and trains. Every model is built here from boxes and cylinders.
//
//   Cannon_<n>          Cannon; Base (sandbags, carriage, BoxCollider)
//     Head              the turning turret: Barrel, Muzzle (MuzzleFlash), Shell (inactive)
//     Warning           CannonWarningCanvas, a world-space dial (Icon: Back, Fill, Hole, Mark)
//     Crew              a "Zombie_1" whose agent is stopped: the cannon fires only while it lives
//     ShellBurst        the burst where the shell ends (inactive)
//   TrafficLights_<n>   TrafficLightsControl
//     Light_<group>_<i> TrafficLight; pole, housing and lamp (renderer's second material)
//     Crosswalk_<group>_<i>  Crosswalk, a trigger over its stripes; Pedestrian_<k> ("Human")
//   LevelCrossing_<n>   LevelCrossingController, a trigger about the crossing; Track (rails, sleepers,
//                       the cutting at either end where the line goes underground)
//     Barrier_1, _2     LevelCrossing: post and lamp (third material), Arm (striped)
//     Railway           Railway; Wagon_<k> ("Train", kinematic), the first a locomotive
#include "engine/core/GameObject.h"
#include "game/flow/LevelData.h"

class Cannon;
class LevelCrossingController;
class TrafficLightsControl;

namespace StreetTemplate {

Cannon* BuildCannon(engine::GameObject& root, const CannonData& data);
TrafficLightsControl* BuildTrafficLights(engine::GameObject& root, const TrafficLightsData& data);
LevelCrossingController* BuildLevelCrossing(engine::GameObject& root, const LevelCrossingData& data);

// Where the crew stands, in the cannon's frame.
inline constexpr engine::Vector3 CrewPlace{1.0f, 0, -1.5f};
// The ring of sandbags round the cannon: the middle of the bags' row, and how far out its outer edge
// reaches from the cannon's centre.
inline constexpr float SandbagRing = 2.3f;
inline constexpr float CannonBaseRadius = SandbagRing + 0.6f;
// Where a crossing's barrier stands, in its frame: side +1 and -1 close the two halves of the road.
inline constexpr engine::Vector3 BarrierPlace(float side, float roadWidth) {
    return {side * 4.5f, 0, -side * (roadWidth / 2 + 0.4f)};
}

// How far either side of the crossing's centre the trigger reaches along the line, so the barriers
// are down before the locomotive is on the road.
inline constexpr float CrossingApproach = 24.0f;

}  // namespace StreetTemplate
