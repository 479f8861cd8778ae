#pragma once
// Builds a level object from its file's data: the LevelManager on the root, and below it the
// helicopter path with its triggers, the girls, the spawners, the later actors and the city.
//
//   Level_4                  LevelManager; LevelKillAll or LevelAce by the sub-mode
//     HelicopterPath         SplinePath (the triggers are marks on it)
//       Trigger_<n>          HelicopterTrigger, for each speed trigger
//     Girls/<name>           the girl (an ace girl holds her group of shooters)
//     shooters/<name>        EnemyShooterController (ShooterTemplate)
//     Spawners/<name>        SpawnerTrigger (its Arrow a child, inactive)
//     <category>/<name>      the later actors: boss, superGiants, cars, ...
//     roads/<name>           a boss level's road segment: City, RoadSpawnTrigger (LevelBoss.RoadList)
//     cannons/<name>         Cannon with its dial and crew (StreetTemplate)
//     trafficLights/<name>   TrafficLightsControl, its lights, crosswalks and pedestrians
//     levelCrossings/<name>  LevelCrossingController, barriers, track and Railway
//     City                   Ground, Block_<c>_<r>/Building_<n> (tag "Building"), LitWindows
//       StreetLamps/Lamp_<c>_<r>  a lamp at each block's corner; CityLights on City switches them
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "game/flow/LevelData.h"

class LevelBuilder {
public:
    static void Build(engine::GameObject& root, const LevelData& level);
    // The city alone, under `parent` (the level checker and benchmarks build it without a level).
    // Scenery (`playable` false, the menu's backdrop) is drawn only: no colliders, no navigation mesh.
    // `navigation` false keeps the colliders but builds no navigation mesh (a city nobody walks).
    static engine::GameObject* BuildCity(engine::Transform* parent, const CityData& city,
                                         bool playable = true, bool navigation = true);
    // The panes lit in `share` of the city's windows, as one inactive "LitWindows" object under
    // `city` (CityLights switches it on at dusk and at night).
    static engine::GameObject* BuildLitWindows(engine::GameObject& city, const CityData& data, float share,
                                               const std::shared_ptr<engine::Material>& look);
    // One segment of a boss level's endless road on `segment`, already placed: an avenue along z,
    // SegmentLength long and centred on the segment, that the helicopter flies down, buildings
    // either side, and the "RoadSpawnTrigger" at its far end.
    // Its windows are lit in `litWindows` of the panes (see BuildLitWindows).
    static engine::GameObject* BuildRoad(engine::GameObject& segment, unsigned seed, float litWindows = 0,
                                         const std::shared_ptr<engine::Material>& windowLook = nullptr);
    // The avenue's middle in the segment's frame, where the boss level's helicopter flies.
    static constexpr float RoadAvenueX = 45.0f;
};
