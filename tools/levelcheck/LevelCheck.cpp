/*
 * Runs one parsed level through a series of rule checks and gathers what they find as a list of
 * problems. The checks share a fail callback that appends a message and returns, so a broken rule
 * seldom stops the rest and one run can report many faults. Some checks read only the level's
 * data; others build a spline or the whole city in the engine's scene and call SceneManager::Reset
 * when they are done. A city over the size limits is reported and then skips the placement and
 * path checks. A file that can't be read yields one problem and no checks.
 */
#include "tools/levelcheck/LevelCheck.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/resources/Resources.h"
#include "engine/spline/SplinePath.h"
#include "game/actors/LevelBoss.h"
#include "game/flow/CityLayout.h"
#include "game/flow/CityNavigation.h"
#include "game/flow/LevelFile.h"
#include "game/scenes/LevelBuilder.h"
#include "game/templates/BossTemplate.h"
#include "game/templates/CarTemplate.h"
#include "game/templates/GiantTemplate.h"
#include "game/templates/StreetTemplate.h"
#include "game/templates/ZombieTemplate.h"

namespace LevelCheck {

namespace {

using GameEnum::GameChildType;

// Everything after the prefix must be one number: "Level_12" gives 12, while "Level_", "Level_12b"
// and a number too large for an int give nothing. A minus sign is accepted, so "Level_-3" gives -3
// and a caller with a range must test both ends.
std::optional<int> NumberAfter(const std::string& name, const std::string& prefix) {
    // A reverse search from position 0 can match only at the start, so "G_Level_3" is not taken
    // for a "Level_" name.
    if (name.rfind(prefix, 0) != 0)
        return std::nullopt;
    int n = 0;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size();
    auto [end, error] = std::from_chars(first, last, n);
    if (error != std::errc() || end != last || first == last)
        return std::nullopt;
    return n;
}

std::string Describe(const engine::Vector3& v) {
    std::ostringstream s;
    s << "[" << v.x << ", " << v.y << ", " << v.z << "]";
    return s.str();
}

// How far from the navigation mesh a girl or spawner may stand (the mesh keeps an agent's radius
// from walls, and lies a little above the ground).
constexpr float MeshReach = 2.0f;

// The position returned is the one on the mesh, not p itself; the path queries below start and end
// at such points. Nothing comes back when no mesh lies within MeshReach.
std::optional<engine::Vector3> OnMesh(const engine::Vector3& p) {
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(p, hit, MeshReach, engine::NavMesh::AllAreas))
        return std::nullopt;
    return hit.position;
}

std::string Names(const std::vector<GameChildType>& modes) {
    std::string out;
    for (GameChildType m : modes) out += (out.empty() ? "" : " or ") + std::string(GameEnum::ToString(m));
    return out;
}

// Every spawner's enemies must be able to run to the girl over the city's navigation mesh.
template <class Fail>
void CheckReach(const LevelData& level, Fail&& fail) {
    {
        // The inner braces end the batch before the navigation is looked up and the mesh is
        // sampled.
        engine::World::ActivationBatch batch;
        LevelBuilder::BuildCity(nullptr, *level.City);
    }
    auto* navigation = engine::FindObjectOfType<CityNavigation>();
    if (!navigation || !navigation->Built()) {
        fail("the city has no navigation mesh");
    } else if (!level.Girls.empty()) {
        // Only the first girl in the file is the target of the paths; the open-ground test in
        // CheckLevel covers the others.
        const GirlData& girl = level.Girls.front();
        const auto target = OnMesh(girl.Position);
        if (!target)
            fail("girl '" + girl.Name + "' stands off the navigation mesh");
        for (const SpawnerData& s : level.Spawners) {
            const auto from = OnMesh(s.Position);
            // A spawner off the mesh has no start for a path, so it gets this one problem and the
            // loop goes on to the next.
            if (!from) {
                fail("spawner '" + s.Name + "' stands off the navigation mesh");
                continue;
            }
            engine::NavMeshPath path;
            // Spawners are still tested for their own standing when the girl is off the mesh, but
            // no path is asked for then, which keeps her one fault from being repeated for each
            // spawner. A path that is found but not complete counts as no path.
            if (target && (!engine::NavMesh::CalculatePath(*from, *target, engine::NavMesh::AllAreas, path) ||
                           path.status != engine::NavMeshPathStatus::PathComplete))
                fail("spawner '" + s.Name + "' cannot reach girl '" + girl.Name +
                     "' over the navigation mesh");
        }
    }
    // Reached on all branches, also when the mesh is missing, because CheckGiants may build the
    // same city again right after.
    engine::SceneManager::Reset();
}

// The pointers lead into level.Actors, so they hold only while the level lives and that vector is
// not changed.
std::vector<const ActorData*> ActorsOf(const LevelData& level, const std::string& category) {
    std::vector<const ActorData*> out;
    for (const ActorData& a : level.Actors)
        if (a.Category == category)
            out.push_back(&a);
    return out;
}

// A giant level needs super giants and cars of templates this build has, on open ground, and every
// giant able to walk to every car.
template <class Fail>
void CheckGiants(const LevelData& level, const CityLayout* city, Fail&& fail) {
    const auto giants = ActorsOf(level, "superGiants");
    const auto cars = ActorsOf(level, "cars");
    // Any other sub-mode ends here, with one problem if the level lists giants or cars, so the
    // rest may assume a Giant level.
    if (level.Manager.GameChildType != GameChildType::Giant) {
        if (!giants.empty() || !cars.empty())
            fail("has super giants or cars, which only a Giant level plays");
        return;
    }
    if (giants.empty())
        fail("is a Giant level without super giants");
    if (cars.empty())
        fail("is a Giant level without cars");
    // The templates must be registered before the Resources::Has test below, which asks for them
    // by kind.
    GiantTemplate::RegisterAll();
    CarTemplate::RegisterAll();
    for (const auto* list : {&giants, &cars})
        for (const ActorData* a : *list) {
            // The address of the list tells which of the two is being walked. The prefix matters
            // besides Has: a "Car_" template listed among the super giants exists, but is still
            // the wrong kind.
            const char* prefix = list == &giants ? "SuperGiant_" : "Car_";
            if (!engine::Resources::Has(a->Kind) || a->Kind.rfind(prefix, 0) != 0)
                fail(a->Category + " '" + a->Name + "' is of kind '" + a->Kind +
                     "', which this build does not have");
            if (city && !city->IsOpenGround(a->Position.x, a->Position.z))
                fail(a->Category + " '" + a->Name + "' stands at " + Describe(a->Position) +
                     ", not on open ground");
        }
    // The paths need a city to build the mesh from; the kinds and counts above are checked without
    // one.
    if (!city)
        return;
    {
        engine::World::ActivationBatch batch;
        LevelBuilder::BuildCity(nullptr, *level.City);
    }
    // Each giant is paired with each car, so 3 giants and 4 cars ask for up to 12 paths, and a car
    // that is cut off from all three is reported three times.
    for (const ActorData* giant : giants) {
        const auto from = OnMesh(giant->Position);
        for (const ActorData* car : cars) {
            const auto to = OnMesh(car->Position);
            engine::NavMeshPath path;
            if (from && to &&
                (!engine::NavMesh::CalculatePath(*from, *to, engine::NavMesh::AllAreas, path) ||
                 path.status != engine::NavMeshPathStatus::PathComplete))
                fail("super giant '" + giant->Name + "' cannot reach car '" + car->Name +
                     "' over the navigation mesh");
        }
    }
    engine::SceneManager::Reset();
}

// An ace level's stops: every captive girl has her stage, reached in order along the path (the
// helicopter holds at each until her group is dead); every shooter belongs to a group of at most four.
template <class Fail>
void CheckAce(const LevelData& level, Fail&& fail) {
    constexpr size_t MaxGroup = 4;
    const bool ace = level.Manager.GameChildType == GameChildType::Ace;
    size_t girls = 0;
    std::set<std::string> held;
    for (const GirlData& g : level.Girls) {
        // In a level that is not an ace level, girls of other kinds are normal and are skipped
        // without a word.
        if (g.Kind != GirlKind::GirlAce) {
            if (ace)
                fail("girl '" + g.Name + "' of an ace level is not a GirlAce");
            continue;
        }
        ++girls;
        if (g.EnemyGroup.size() > MaxGroup)
            fail("girl '" + g.Name + "' is held by " + std::to_string(g.EnemyGroup.size()) +
                 " shooters; a group has at most " + std::to_string(MaxGroup));
        // Names are pooled over all the girls, so a shooter passes the test below if at least one
        // group lists it.
        held.insert(g.EnemyGroup.begin(), g.EnemyGroup.end());
    }
    // Captive girls and shooters in another sub-mode give one problem, and the stage rules are
    // then left out since they mean nothing there.
    if (!ace) {
        if (girls > 0 || !level.Shooters.empty())
            fail("only an ace level has captive girls and shooters");
        return;
    }
    if (girls == 0)
        fail("an ace level needs at least one GirlAce");
    for (const ShooterData& s : level.Shooters)
        if (!held.contains(s.Name))
            fail("shooter '" + s.Name + "' is in no girl's group");
    int next = 0;
    // Starts below 0 so that a first stage at distance 0 still counts as further along than the
    // one before it.
    float last = -1.0f;
    for (size_t i = 0; i < level.Triggers.size(); ++i) {
        const PathTriggerData& t = level.Triggers[i];
        if (t.Kind != PathTriggerKind::AceStage)
            continue;
        const std::string where =
            "triggers[" + std::to_string(i) + "] (stage " + std::to_string(t.Stage) + ")";
        // Distances must strictly grow, so two stages at the same distance fail even when their
        // numbers are right. Triggers of other kinds were passed over and may lie anywhere
        // between.
        if (t.Stage != next || t.Distance <= last)
            fail(where + " is out of order: each stage comes once, 0, 1, 2, ... along the path");
        // After a fault, counting goes on from the highest stage seen. Stages 0, 0, 1 give one
        // problem, as next stays 1 after the repeat; stages 0, 2, 1 give two, as next jumps to 3
        // and the late 1 no longer fits.
        next = std::max(next, t.Stage + 1);
        last = t.Distance;
    }
    // next is now one past the highest stage seen. With 3 girls and stages 0 and 1 it is 2, so
    // girl 2 is reported; if more are left without a stage, only the first of them is named.
    if (static_cast<size_t>(next) < girls)
        fail("no trigger reaches the stage of ace girl " + std::to_string(next));
}

size_t CountGirls(const LevelData& level, GirlKind kind) {
    return static_cast<size_t>(std::count_if(level.Girls.begin(), level.Girls.end(),
                                             [&](const GirlData& g) { return g.Kind == kind; }));
}

// What each sub-mode cannot be played without: the girl a hostage level is won by, the enemies a
// kill-all level is won by killing, the girls and their groups of an ace level, the boss, the giants
// and the cars a giant level is won and lost by.
template <class Fail>
void CheckModeNeeds(const LevelData& level, Fail&& fail) {
    // The sub-modes that only break here have their needs tested elsewhere in CheckLevel's run,
    // because those rules need more than a count.
    switch (level.Manager.GameChildType) {
        case GameChildType::Hostage:
            if (CountGirls(level, GirlKind::Hostage) == 0)
                fail("is a Hostage level without a girl of kind Hostage: it could never end");
            break;
        case GameChildType::KillAll:
            if (level.Spawners.empty())
                fail("is a KillAll level without spawners: there is nothing to kill");
            if (CountGirls(level, GirlKind::GirlKillAll) == 0)
                fail("is a KillAll level without a girl of kind GirlKillAll");
            break;
        case GameChildType::Ace:
            break;  // CheckAce
        case GameChildType::Boss:
            break;  // the road and the boss, below
        case GameChildType::Giant:
            break;  // CheckGiants
    }
}

// A helicopter that starts at speed 0 on its path moves only if a trigger at the very start gives it
// a speed; otherwise it never reaches a trigger, a stop or the end of the path.
template <class Fail>
void CheckItMoves(const LevelData& level, Fail&& fail) {
    const LevelSettings& m = level.Manager;
    // Only a helicopter on a path that begins without speed can get stuck this way.
    if (m.HelicopterMoveType != GameEnum::HelicopterMoveType::FollowPath || m.HelicopterSpeed > 0)
        return;
    const bool started = std::any_of(level.Triggers.begin(), level.Triggers.end(), [](const PathTriggerData& t) {
        // A speed trigger at distance 5 does not help, since a helicopter at rest at 0 never gets
        // there.
        return t.Kind == PathTriggerKind::Speed && t.Distance <= 0 && t.Speed > 0;
    });
    if (!started)
        fail("the helicopter starts at speed 0 and no trigger at distance 0 gives it a speed: it never moves");
}

// Every template a spawner names must be one the game has (CheckGiants checks the giants and cars).
template <class Fail>
void CheckTemplateNames(const LevelData& level, Fail&& fail) {
    // The static's initializer runs once in the program, on the first level checked, so a folder
    // of many files does not register the templates again here. It must come before the Has tests
    // below.
    static const bool registered = [] {
        ZombieTemplate::RegisterAll();
        GiantTemplate::RegisterAll();
        return true;
    }();
    (void)registered;
    for (const SpawnerData& s : level.Spawners) {
        for (const std::string& name : s.EnemyList)
            if (!engine::Resources::Has(name))
                fail("spawner '" + s.Name + "' names the template '" + engine::Log::Printable(name, 60) +
                     "', which the game does not have");
        for (const std::string& name : s.EnemyGiantList)
            if (!engine::Resources::Has(name))
                fail("spawner '" + s.Name + "' names the giant template '" + engine::Log::Printable(name, 60) +
                     "', which the game does not have");
    }
}

// Street life stands on the open ground of the city: a cannon and its crew, every traffic light, every
// crosswalk from kerb to kerb, a railway along its whole line and its crossing's barriers.
template <class Fail>
void CheckStreetLife(const LevelData& level, const CityLayout* city, Fail&& fail) {
    const bool any = !level.Cannons.empty() || !level.TrafficLights.empty() || !level.LevelCrossings.empty();
    if (!any)
        return;
    // One problem stands for all the street life here, and the return keeps city from being
    // dereferenced below.
    if (!city) {
        fail("has street life (cannons, traffic lights or level crossings) but no city to stand in");
        return;
    }
    // Turns a local offset by the object's rotation before adding its position, so crews,
    // crosswalks, rails and barriers are tested where they stand once the object is turned.
    auto at = [](const engine::Vector3& position, const engine::Vector3& rotation,
                 const engine::Vector3& local) {
        return position + engine::Quaternion::Euler(rotation) * local;
    };
    auto check = [&](const std::string& what, const engine::Vector3& p) {
        if (!city->IsOpenGround(p.x, p.z))
            fail(what + " stands at " + Describe(p) + ", not on open ground");
    };
    for (const CannonData& c : level.Cannons) {
        check("cannon '" + c.Name + "'", c.Position);
        // The whole ring of sandbags, not only its middle: bags half in a wall.
        for (int i = 0; i < 8; ++i) {
            // Eight points 45 degrees apart: i = 0 lies one radius along z, i = 2 one radius along
            // x. They are not turned with the cannon.
            const float a = static_cast<float>(i) * engine::Mathf::PI / 4;
            const engine::Vector3 edge{std::sin(a) * StreetTemplate::CannonBaseRadius, 0,
                                       std::cos(a) * StreetTemplate::CannonBaseRadius};
            if (!city->IsOpenGround(c.Position.x + edge.x, c.Position.z + edge.z)) {
                fail("the base of cannon '" + c.Name + "' reaches " + Describe(c.Position + edge) +
                     ", not open ground");
                // One point off the ground is enough to condemn the base; without the break a
                // cannon in a wall could be reported up to eight times.
                break;
            }
        }
        check("the crew of cannon '" + c.Name + "'", at(c.Position, c.Rotation, StreetTemplate::CrewPlace));
    }
    for (const TrafficLightsData& t : level.TrafficLights) {
        // The count runs on through both groups. With two lights in the first group, the first
        // light of the second is reported as light 3.
        int n = 0;
        for (const auto* group : {&t.FirstLights, &t.SecondLights})
            for (const TrafficLightData& l : *group) {
                const std::string name = "light " + std::to_string(++n) + " of '" + t.Name + "'";
                check(name, l.Position);
                const CrosswalkData& w = l.Crosswalk;
                // Both ends and the middle are tested: a crosswalk 8 long is sampled at -4, 0 and
                // 4 along its own z axis.
                for (float end : {-0.5f, 0.0f, 0.5f})
                    check("the crosswalk of " + name, at(w.Position, w.Rotation, {0, 0, end * w.Length}));
            }
    }
    for (const LevelCrossingData& c : level.LevelCrossings) {
        // Samples lie about 2 units apart, both ends included. A railway 60 long takes 30 steps,
        // so 31 points from -30 to 30 around the crossing's middle.
        const int steps = static_cast<int>(c.RailLength / 2);
        for (int i = 0; i <= steps; ++i) {
            const float z =
                -c.RailLength / 2 + c.RailLength * static_cast<float>(i) / static_cast<float>(steps);
            const engine::Vector3 p = at(c.Position, c.Rotation, {0, 0, z});
            if (!city->IsOpenGround(p.x, p.z)) {
                fail("the railway of '" + c.Name + "' runs through " + Describe(p) +
                     ", not open ground: it must lie along a street");
                // Only the first blocked point is reported, as a line through a building would
                // fail at many points in a row.
                break;
            }
        }
        for (float side : {-1.0f, 1.0f})
            check("a barrier of '" + c.Name + "'",
                  at(c.Position, c.Rotation, StreetTemplate::BarrierPlace(side, c.RoadWidth)));
    }
}

// The largest city the game is measured to play at 60 frames per second (content/levels/README.md).
constexpr int MaxCityBlocksPerSide = 32;
// The three limits work together. One lot a side allows the full 32 x 32 blocks, exactly 1024
// lots, but 4 a side makes 16 lots a block and leaves room for 64 blocks, such as 8 x 8.
constexpr int MaxLotsPerSide = 4;
constexpr long MaxCityLots = 1024;

template <class Fail>
void CheckCitySize(const CityData& city, Fail&& fail) {
    if (city.Columns > MaxCityBlocksPerSide || city.Rows > MaxCityBlocksPerSide)
        fail("the city is " + std::to_string(city.Columns) + " x " + std::to_string(city.Rows) +
             " blocks; at most " + std::to_string(MaxCityBlocksPerSide) + " a side is played at 60 frames a second");
    if (city.LotsPerSide > MaxLotsPerSide)
        fail("the city has " + std::to_string(city.LotsPerSide) + " lots a side per block; at most " +
             std::to_string(MaxLotsPerSide));
    // The cast comes first so that the whole product is worked out as a long. A city can pass both
    // side limits and fail here: 20 x 20 blocks with 2 lots a side make 1600 lots.
    const long lots = static_cast<long>(city.Columns) * city.Rows * city.LotsPerSide * city.LotsPerSide;
    if (lots > MaxCityLots)
        fail("the city has " + std::to_string(lots) + " building lots; at most " + std::to_string(MaxCityLots) +
             " are played at 60 frames a second");
}

}  // namespace

// A list is returned because an "M_Level_" name allows two sub-modes. A number outside a series'
// range, such as "Level_51", counts as no template at all, just like an unknown prefix.
std::optional<std::vector<GameChildType>> PlannedModes(const std::string& name) {
    if (auto n = NumberAfter(name, "Level_"); n && *n >= 1 && *n <= 50) {
        // The plan repeats every ten levels. Level_17 gives 16 % 10 + 1 = 7, a Giant level, and
        // Level_20 gives 19 % 10 + 1 = 10, which falls to the default and is a Boss level.
        switch ((*n - 1) % 10 + 1) {
            case 1:
            case 2:
            case 5:
            case 9:
                return std::vector{GameChildType::Hostage};
            case 3:
            case 6:
                return std::vector{GameChildType::Ace};
            case 4:
            case 8:
                return std::vector{GameChildType::KillAll};
            case 7:
                return std::vector{GameChildType::Giant};
            default:
                return std::vector{GameChildType::Boss};
        }
    }
    if (auto n = NumberAfter(name, "G_Level_"); n && *n >= 1 && *n <= 10)
        return std::vector{GameChildType::Giant};
    if (auto n = NumberAfter(name, "M_Level_"); n && *n >= 1 && *n <= 10)
        return std::vector{GameChildType::Hostage, GameChildType::KillAll};
    return std::nullopt;
}

std::vector<Problem> CheckLevel(const LevelData& level, const std::string& file) {
    std::vector<Problem> problems;
    // Captures the list and the file name by reference, so it must not outlive this call. The
    // helpers take it as a parameter and add to the same list, in the order the checks run.
    auto fail = [&](std::string message) { problems.push_back({file, std::move(message)}); };
    const LevelSettings& manager = level.Manager;

    if (auto planned = PlannedModes(level.Name)) {
        if (std::find(planned->begin(), planned->end(), manager.GameChildType) == planned->end())
            fail("is a " + std::string(GameEnum::ToString(manager.GameChildType)) +
                 " level; the campaign plan makes " + level.Name + " " + Names(*planned));
    } else {
        fail("'" + level.Name + "' is not a template of the three series");
    }

    // The Giant waves keep the game's own daylight; every other level is played at its time of day.
    const bool giantWave = NumberAfter(level.Name, "G_Level_").has_value();
    if (giantWave && level.TimeOfDay)
        fail("names the timeOfDay " + std::string(GameEnum::ToString(*level.TimeOfDay)) +
             ", but the Giant waves keep the game's own daylight");
    else if (!giantWave && !level.TimeOfDay)
        fail("names no timeOfDay (Morning, Noon, Dusk or Night)");

    CheckModeNeeds(level, fail);
    CheckItMoves(level, fail);
    CheckTemplateNames(level, fail);

    if (manager.HelicopterPath) {
        // The object exists only to carry the spline, which is built to learn its length. The
        // triggers' distances can't be judged from the points alone.
        engine::GameObject* holder = engine::GameObject::Create("LevelCheckPath");
        auto* path = holder->AddComponent<engine::SplinePath>();
        path->SetPoints(manager.HelicopterPath->Points, manager.HelicopterPath->Closed);
        for (size_t i = 0; i < level.Triggers.size(); ++i) {
            const float d = level.Triggers[i].Distance;
            // A trigger exactly at the end of the path is allowed.
            if (d > path->length())
                fail("triggers[" + std::to_string(i) + "] lies " + std::to_string(d) +
                     " units along a path of " + std::to_string(path->length()));
        }
        // Clears away the temporary holder before later checks build a city; path must not be used
        // after this.
        engine::SceneManager::Reset();
    }

    // Called for all sub-modes, since it also finds captive girls and shooters in levels that are
    // not ace levels.
    CheckAce(level, fail);

    // A boss level flies straight down its road; the road's segments lie end to end along z from the
    // helicopter's start, so the first one the helicopter leaves is the rearmost.
    std::vector<const ActorData*> roads;
    // Gathered whatever the sub-mode is, because a road in a level without a boss is a fault too.
    for (const ActorData& a : level.Actors)
        if (a.Category == "roads")
            roads.push_back(&a);
    if (manager.GameChildType == GameChildType::Boss) {
        if (manager.HelicopterMoveType != GameEnum::HelicopterMoveType::Transform)
            fail("a boss level flies straight: its HelicopterMoveType must be Transform");
        if (manager.HelicopterSpeed <= 0)
            fail("a boss level needs a HelicopterSpeed above 0");
        // Ids count from 0, so an id equal to Count is already one too many.
        if (manager.BossId >= BossTemplate::Count)
            fail("BossId " + std::to_string(manager.BossId) + " is not one of the " +
                 std::to_string(BossTemplate::Count) + " bosses");
        if (roads.size() < 3)
            fail("a boss level needs at least 3 road segments, not " + std::to_string(roads.size()));
        // The order of the segments in the file does not matter; after the sort a segment's index
        // gives its expected place.
        std::sort(roads.begin(), roads.end(),
                  [](const ActorData* a, const ActorData* b) { return a->Position.z < b->Position.z; });
        for (size_t i = 0; i < roads.size(); ++i) {
            const ActorData& r = *roads[i];
            if (r.Position.x != 0 || r.Position.y != 0 || r.Rotation != engine::Vector3{})
                fail("road segment '" + r.Name + "' must lie on the z axis, unturned");
            // At 460 a segment, the first three belong at z 0, 460 and 920. Since places go by
            // index, a missing segment puts all those behind it out of place, and each is
            // reported.
            const float expected = static_cast<float>(i) * LevelBoss::SegmentLength;
            // A small tolerance absorbs float rounding; the tests of x, y and rotation above are
            // exact.
            if (std::fabs(r.Position.z - expected) > 0.01f)
                fail("road segment '" + r.Name + "' lies at z " + std::to_string(r.Position.z) +
                     "; the segments lie end to end, 460 apart from z 0");
        }
    } else if (!roads.empty()) {
        fail("only a boss level has a road");
    }

    std::set<std::string> fired;
    // Trigger kinds are not told apart here: a spawner named by any trigger in the level counts as
    // fired.
    for (const PathTriggerData& t : level.Triggers) fired.insert(t.Spawners.begin(), t.Spawners.end());
    for (const SpawnerData& s : level.Spawners)
        if (s.TriggerType == GameEnum::SpawnTriggerType::ByTrigger && !fired.contains(s.Name))
            fail("spawner '" + s.Name + "' fires by trigger, but no trigger names it");

    if (level.City) {
        // CheckCitySize returns nothing, so comparing the number of problems before and after
        // tells whether it found one.
        const size_t before = problems.size();
        CheckCitySize(*level.City, fail);
        // A city past the limits is not laid out: building it is what takes too long.
        if (problems.size() == before) {
            const CityLayout city(*level.City);
            auto onGround = [&](const engine::Vector3& p) { return city.IsOpenGround(p.x, p.z); };
            for (const GirlData& g : level.Girls) {
                if (!onGround(g.Position))
                    fail("girl '" + g.Name + "' stands at " + Describe(g.Position) + ", not on open ground");
                // Only the last point of the run is tested, not the way there. back() needs at
                // least one point, so a Path must not be empty when it gets here.
                if (g.Path && !onGround(g.Path->Points.back()))
                    fail("the run of girl '" + g.Name + "' ends at " + Describe(g.Path->Points.back()) +
                         ", not on open ground");
            }
            for (const SpawnerData& s : level.Spawners)
                if (!onGround(s.Position))
                    fail("spawner '" + s.Name + "' stands at " + Describe(s.Position) + ", not on open ground");
            for (const ShooterData& s : level.Shooters)
                if (!onGround(s.Position))
                    fail("shooter '" + s.Name + "' stands at " + Describe(s.Position) + ", not on open ground");
            CheckStreetLife(level, &city, fail);
            // This and CheckGiants both work in the engine's one scene, so they must run one after
            // the other. Each resets it after building, and a Giant level therefore builds its
            // city twice.
            CheckReach(level, fail);
            CheckGiants(level, &city, fail);
        }
    } else {
        // The null tells both checks that there is no ground to test against. They still report
        // what needs no city, such as a Giant level without cars.
        CheckStreetLife(level, nullptr, fail);
        CheckGiants(level, nullptr, fail);
    }
    return problems;
}

std::vector<Problem> CheckFile(const std::filesystem::path& file) {
    LevelFile::Result result = LevelFile::Read(file);
    // Failure is read only when the result is false and Level only when it is true. Problems carry
    // the bare file name, so files of the same name in two folders look alike in the output.
    if (!result)
        return {{file.filename().string(), result.Failure->ToString()}};
    return CheckLevel(*result.Level, file.filename().string());
}

}  // namespace LevelCheck
