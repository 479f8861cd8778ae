#pragma once
// A level template as read from its file (content/levels/<name>.json, described in
// content/levels/README.md): the level manager's fields, the helicopter path and the triggers along
// it, the girls, the spawners, the later actors and the city layout. Plain data; LevelBuilder turns it
// into the level object.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"
#include "game/foundation/GameEnum.h"

// Control points of a spline (the helicopter's path, a hostage's run).
struct LevelPath {
    std::vector<engine::Vector3> Points;
    bool Closed = false;
};

// The level manager's own fields, which it holds as this record (LevelManager derives from it).
struct LevelSetup {
    GameEnum::GameChildType GameChildType = GameEnum::GameChildType::Hostage;
    GameEnum::HelicopterFinishDirection FinishDir = GameEnum::HelicopterFinishDirection::Z;
    GameEnum::HelicopterMoveType HelicopterMoveType = GameEnum::HelicopterMoveType::FollowPath;
    float HelicopterSpeed = 0;
    engine::Vector3 HelicopterRotation;
    bool IsMotionRotation = true;
    bool IsAnglePitch = false;
    int BossId = 0;
    // Above 0: spawners scale the ordinary zombies they create by it.
    float EnemyScale = 0;
};

struct LevelSettings : LevelSetup {
    std::optional<LevelPath> HelicopterPath;
};

// A point on the helicopter's path, at a distance along it, that acts when the helicopter passes.
enum class PathTriggerKind {
    Spawn,     // fires the named spawners
    Speed,     // sets the helicopter's speed (0 holds it in place)
    AceStage,  // the helicopter has reached the stage of ace girl `Stage`
};

struct PathTriggerData {
    float Distance = 0;
    PathTriggerKind Kind = PathTriggerKind::Spawn;
    std::vector<std::string> Spawners;
    float Speed = 0;
    int Stage = 0;
};

enum class GirlKind { Hostage, GirlKillAll, GirlAce };

struct GirlData {
    std::string Name;
    GirlKind Kind = GirlKind::Hostage;
    int Id = 0;
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    std::optional<LevelPath> Path;        // a hostage's run
    float Speed = 0;                      // along her path
    std::vector<std::string> EnemyGroup;  // an ace girl's shooters, by name
};

// A spawner's own fields, which it holds as this record (SpawnerTrigger derives from it).
struct SpawnerSetup {
    bool IsShowArrow = false;
    GameEnum::SpawnTriggerType TriggerType = GameEnum::SpawnTriggerType::ByTrigger;
    float TimeDelay = 0;
    GameEnum::SpawnEnemyType SpawnType = GameEnum::SpawnEnemyType::Normal;
    int NumberSpawn = 0;
    float Speed = 0;
    int EnemyHealth = 0;
    std::vector<std::string> EnemyList;  // zombie templates, by name
    int EnemyGiantHealth = 0;
    std::vector<std::string> EnemyGiantList;
};

struct SpawnerData : SpawnerSetup {
    std::string Name;
    engine::Vector3 Position;
    std::optional<engine::Vector3> Arrow;  // world position of the arrow marker
};

// An armed enemy of an ace level; the ace girl whose group it belongs to names it.
struct ShooterData {
    std::string Name;
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    int Health = 100;
    float TimeShoot = 2;  // shortest aiming time, seconds
};

// A gun emplacement manned by a zombie: its dial charges from the level's first frame and, full while
// the crew lives, the cannon fires once at the helicopter.
struct CannonData {
    std::string Name;
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    float TimeFire = 6;    // seconds of game time for the dial to fill
    int CrewHealth = 150;  // the crew zombie's health
};

// A zebra crossing; pedestrians walk along its local z while it lets them cross.
struct CrosswalkData {
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    float Width = 4;       // along its local x
    float Length = 12;     // along its local z, kerb to kerb
    bool CanCross = true;  // before the first light change, which comes on the level's first frame
    int Pedestrians = 2;
};

struct TrafficLightData {
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    CrosswalkData Crosswalk;
};

// A junction's two groups of lights, switched between red and green every TimeInterval seconds.
struct TrafficLightsData {
    std::string Name;
    float TimeInterval = 10;
    std::vector<TrafficLightData> FirstLights;
    std::vector<TrafficLightData> SecondLights;
};

// A railway through the city along its local z, centred where it crosses a street (the crossing's
// barriers stand on that street either side of the track), and the trains of wagons that run it.
struct LevelCrossingData {
    std::string Name;
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    float RoadWidth = 12;    // the street the railway crosses
    float RailLength = 160;  // the line, centred on the crossing
    int Wagons = 3;
    float TrainSpeed = 14;
    float FirstTrain = 4;      // seconds from the level's start to the first train
    float TrainInterval = 20;  // seconds from one train's last wagon leaving the line to the next
};

// Actors that other subsystems build (the boss, super giants, cars, gas cylinders, road segments): where they
// stand and their own fields, passed on as written.
struct ActorData {
    std::string Category;  // the member they were listed under: "shooters", "cars", ...
    std::string Name;
    std::string Kind;  // the template or variant, as the owning subsystem names it
    engine::Vector3 Position;
    engine::Vector3 Rotation;
    nlohmann::json Fields = nlohmann::json::object();
};

// A grid of blocks separated by streets; every block holds LotsPerSide x LotsPerSide building lots.
struct CityData {
    unsigned Seed = 1;
    engine::Vector3 Origin;  // the corner of the ground with the smallest x and z
    int Columns = 0;
    int Rows = 0;
    float BlockSize = 30;
    float StreetWidth = 12;
    int LotsPerSide = 2;
    float MinHeight = 8;
    float MaxHeight = 30;
    float EmptyLotChance = 0.1f;
    std::vector<std::pair<int, int>> OpenBlocks;  // (column, row) of blocks left without buildings
};

struct LevelData {
    std::string Name;
    LevelSettings Manager;
    std::vector<PathTriggerData> Triggers;
    std::vector<GirlData> Girls;
    std::vector<SpawnerData> Spawners;
    std::vector<ShooterData> Shooters;
    std::vector<ActorData> Actors;
    std::vector<CannonData> Cannons;
    std::vector<TrafficLightsData> TrafficLights;
    std::vector<LevelCrossingData> LevelCrossings;
    std::optional<CityData> City;
    // The light it is played in; a file without one is played at noon.
    std::optional<GameEnum::TimeOfDay> TimeOfDay;
};
