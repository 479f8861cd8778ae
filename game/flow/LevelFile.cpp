/*
 * Turns the text of a level file into LevelData, or into one error naming the file and the member
 * at fault. Read loads the file and hands it to Parse, which parses the JSON and calls ReadLevel;
 * that calls one Read function per kind of record. They all work through Reader, which pairs a
 * JSON value with its path and throws Failure at the first problem. Checks between records, such
 * as a trigger naming a spawner, come once the records they refer to have been read. Parse catches
 * the Failure, so a bad level comes back as a result and not as an exception.
 */
#include "game/flow/LevelFile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "engine/resources/TextFile.h"

namespace {

using nlohmann::json;

// Thrown by the readers and caught in Parse, which adds the file name. Member is the path of the
// value at fault, empty when the fault lies with the document as a whole.
struct Failure {
    std::string Member;
    std::string Message;
};

// Words the type found for messages such as "must be an object, not a string". The library's
// signed, unsigned and floating types all come out as "a number".
std::string Describe(const json& v) {
    switch (v.type()) {
        case json::value_t::null:
            return "null";
        case json::value_t::boolean:
            return "a boolean";
        case json::value_t::string:
            return "a string";
        case json::value_t::array:
            return "an array";
        case json::value_t::object:
            return "an object";
        default:
            return "a number";
    }
}

// Walks the document keeping the path of the member being read, so every error names it.
class Reader {
public:
    // Keeps a reference to the value, not a copy, so the parsed document must outlive every Reader
    // made from it. Member and Items hand out further Readers on nodes of that same document.
    Reader(const json& value, std::string path) : _v(value), _path(std::move(path)) {}

    const std::string& Path() const { return _path; }
    const json& Value() const { return _v; }

    // Being marked noreturn lets the callers go on without a return after it, as Enum does at its
    // end.
    [[noreturn]] void Fail(const std::string& message) const { throw Failure{_path, message}; }

    // For required members. One that is present but null is handed on, and the typed read then
    // refuses it with "not null"; a value that is not an object has no members, so any name is
    // missing from it.
    Reader Member(const char* name) const {
        auto it = _v.find(name);
        if (it == _v.end())
            throw Failure{Join(name), "is missing"};
        return Reader(*it, Join(name));
    }
    // A null member counts as absent, so "speed": null gives the same result as leaving speed out.
    bool Has(const char* name) const { return _v.contains(name) && !_v.at(name).is_null(); }

    // Checks that the object has only the members it may have.
    void OnlyMembers(std::initializer_list<const char*> allowed) const {
        // Must come first: asking an iterator for its key on anything but an object throws the
        // library's own exception, which Parse does not catch around ReadLevel.
        RequireObject();
        // Views compare by their text; a set of plain char pointers would compare addresses.
        std::set<std::string_view> names(allowed.begin(), allowed.end());
        for (auto it = _v.begin(); it != _v.end(); ++it)
            if (!names.contains(it.key()))
                throw Failure{Join(it.key().c_str()), "is not a member of this format"};
    }

    void RequireObject() const {
        if (!_v.is_object())
            Fail("must be an object, not " + Describe(_v));
    }

    std::vector<Reader> Items() const {
        if (!_v.is_array())
            Fail("must be an array, not " + Describe(_v));
        std::vector<Reader> out;
        // The index counts from 0, so the third girl is reported as girls[2].
        for (size_t i = 0; i < _v.size(); ++i) out.emplace_back(_v[i], _path + "[" + std::to_string(i) + "]");
        return out;
    }

    float Float() const {
        if (!_v.is_number())
            Fail("must be a number, not " + Describe(_v));
        // Checked as a double before it is narrowed to float. The limit holds for both signs, so
        // -2e7 is refused as well.
        const double d = _v.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > 1e7)
            Fail("is out of range");
        return static_cast<float>(d);
    }
    float Float(float lo, float hi) const {
        const float f = Float();
        // Both ends are allowed.
        if (f < lo || f > hi)
            Fail("must be between " + Number(lo) + " and " + Number(hi));
        return f;
    }
    int Int(int lo, int hi) const {
        // Goes by how the number is written: 3 passes, but 3.0 is stored as a floating value and
        // refused.
        if (!_v.is_number_integer())
            Fail("must be a whole number, not " + Describe(_v));
        // Read wider than int so that 3000000000 is compared with the limits as it is, before the
        // cast.
        const long long n = _v.get<long long>();
        if (n < lo || n > hi)
            Fail("must be between " + std::to_string(lo) + " and " + std::to_string(hi));
        return static_cast<int>(n);
    }
    bool Bool() const {
        if (!_v.is_boolean())
            Fail("must be true or false, not " + Describe(_v));
        return _v.get<bool>();
    }
    std::string String() const {
        if (!_v.is_string())
            Fail("must be a string, not " + Describe(_v));
        std::string s = _v.get<std::string>();
        // Later code relies on this: a name read from the file is not empty, which lets
        // CheckGroups use the empty string for "no one".
        if (s.empty())
            Fail("must not be empty");
        return s;
    }
    engine::Vector3 Vector3() const {
        // The size is settled first, so the three indexed reads below cannot run past the end.
        if (!_v.is_array() || _v.size() != 3)
            Fail("must be an array of three numbers");
        auto items = Items();
        return {items[0].Float(), items[1].Float(), items[2].Float()};
    }
    std::vector<std::string> Strings() const {
        std::vector<std::string> out;
        for (const Reader& item : Items()) out.push_back(item.String());
        return out;
    }
    // An enumeration written by its name ("KillAll").
    template <class E>
    E Enum(int count) const {
        // Tries the values 0 to count - 1 and compares their names exactly, capitals included. The
        // enumeration must therefore run from 0 without gaps, and a value added to it needs a
        // higher count at the call, or its name is refused.
        const std::string name = String();
        std::string known;
        for (int i = 0; i < count; ++i) {
            const auto value = static_cast<E>(i);
            if (GameEnum::ToString(value) == name)
                return value;
            known += (i ? ", " : "") + std::string(GameEnum::ToString(value));
        }
        Fail("'" + name + "' is not one of " + known);
    }

private:
    std::string Join(const char* name) const {
        // The root has an empty path, so its members get no leading dot; deeper ones read like
        // LevelManager.HelicopterPath.points[1].
        return _path.empty() ? std::string(name) : _path + "." + name;
    }
    static std::string Number(float f) {
        // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
        std::ostringstream s;
        s << f;
        return s.str();
    }

    const json& _v;
    std::string _path;
};

// Reads a member through `read` if it is there, else returns the fallback. The fallback stands in
// for a missing or null member only: one of the wrong type or out of range still fails.
template <class T, class Fn>
T Optional(const Reader& r, const char* name, T fallback, Fn&& read) {
    return r.Has(name) ? read(r.Member(name)) : fallback;
}

LevelPath ReadPath(const Reader& r) {
    r.OnlyMembers({"points", "closed"});
    LevelPath path;
    for (const Reader& p : r.Member("points").Items()) path.Points.push_back(p.Vector3());
    // Reported against the points member, so an array of one point fails as "points" and not as
    // the whole path.
    if (path.Points.size() < 2)
        r.Member("points").Fail("must hold at least two points");
    path.Closed = Optional(r, "closed", false, [](const Reader& m) { return m.Bool(); });
    return path;
}

LevelSettings ReadSettings(const Reader& r) {
    using namespace GameEnum;
    // A field added to the settings needs its name here too, or every file that uses it is
    // refused. The same goes for the lists in the other readers.
    r.OnlyMembers({"GameChildType", "FinishDir", "HelicopterMoveType", "HelicopterSpeed",
                   "HelicopterRotation", "HelicopterPath", "IsMotionRotation", "IsAnglePitch", "BossId",
                   "EnemyScale"});
    LevelSettings s;
    s.GameChildType = r.Member("GameChildType").Enum<GameEnum::GameChildType>(5);
    // The fallback is the value the struct already holds, which keeps the defaults in one place,
    // LevelData.h.
    s.FinishDir = Optional(r, "FinishDir", s.FinishDir,
                           [](const Reader& m) { return m.Enum<HelicopterFinishDirection>(6); });
    s.HelicopterMoveType = Optional(r, "HelicopterMoveType", s.HelicopterMoveType,
                                    [](const Reader& m) { return m.Enum<GameEnum::HelicopterMoveType>(2); });
    s.HelicopterSpeed = r.Member("HelicopterSpeed").Float(0, 1000);
    s.HelicopterRotation =
        Optional(r, "HelicopterRotation", s.HelicopterRotation, [](const Reader& m) { return m.Vector3(); });
    if (r.Has("HelicopterPath"))
        s.HelicopterPath = ReadPath(r.Member("HelicopterPath"));
    s.IsMotionRotation =
        Optional(r, "IsMotionRotation", s.IsMotionRotation, [](const Reader& m) { return m.Bool(); });
    s.IsAnglePitch = Optional(r, "IsAnglePitch", s.IsAnglePitch, [](const Reader& m) { return m.Bool(); });
    s.BossId = Optional(r, "BossId", s.BossId, [](const Reader& m) { return m.Int(0, 1000); });
    s.EnemyScale = Optional(r, "EnemyScale", s.EnemyScale, [](const Reader& m) { return m.Float(0, 100); });
    // FollowPath is also the default, so a file that gives neither a move type nor a path is
    // refused here. The check has to wait until both have been read.
    if (s.HelicopterMoveType == GameEnum::HelicopterMoveType::FollowPath && !s.HelicopterPath)
        r.Fail("a level whose helicopter follows a path needs a HelicopterPath");
    return s;
}

// Reads one trigger by itself; whether its spawners and its stage exist in the level is checked in
// ReadLevel, which knows the other records.
PathTriggerData ReadTrigger(const Reader& r) {
    // Holds the members of all three kinds, but just the one belonging to the trigger's kind is
    // required and read below.
    r.OnlyMembers({"distance", "kind", "spawners", "speed", "stage"});
    PathTriggerData t;
    t.Distance = r.Member("distance").Float(0, 1e6f);
    const std::string kind = r.Member("kind").String();
    if (kind == "Spawn") {
        t.Kind = PathTriggerKind::Spawn;
        t.Spawners = r.Member("spawners").Strings();
        if (t.Spawners.empty())
            r.Member("spawners").Fail("must name at least one spawner");
    } else if (kind == "Speed") {
        t.Kind = PathTriggerKind::Speed;
        // 0 is let through because it has a meaning of its own: the helicopter is held in place.
        t.Speed = r.Member("speed").Float(0, 1000);
    } else if (kind == "AceStage") {
        t.Kind = PathTriggerKind::AceStage;
        t.Stage = r.Member("stage").Int(0, 100);
    } else {
        r.Member("kind").Fail("'" + kind + "' is not one of Spawn, Speed, AceStage");
    }
    return t;
}

GirlData ReadGirl(const Reader& r, size_t index) {
    r.OnlyMembers({"name", "kind", "Id", "position", "rotation", "path", "speed", "enemyGroup"});
    GirlData g;
    // Default names count from 1: the girl at index 0 becomes Girl_1, though errors call her
    // girls[0].
    g.Name =
        Optional(r, "name", "Girl_" + std::to_string(index + 1), [](const Reader& m) { return m.String(); });
    const std::string kind = r.Member("kind").String();
    if (kind == "Hostage")
        g.Kind = GirlKind::Hostage;
    else if (kind == "GirlKillAll")
        g.Kind = GirlKind::GirlKillAll;
    else if (kind == "GirlAce")
        g.Kind = GirlKind::GirlAce;
    else
        r.Member("kind").Fail("'" + kind + "' is not one of Hostage, GirlKillAll, GirlAce");
    g.Id = Optional(r, "Id", 0, [](const Reader& m) { return m.Int(0, 100); });
    g.Position = r.Member("position").Vector3();
    g.Rotation = Optional(r, "rotation", engine::Vector3{}, [](const Reader& m) { return m.Vector3(); });
    if (r.Has("path"))
        g.Path = ReadPath(r.Member("path"));
    g.Speed = Optional(r, "speed", 0.0f, [](const Reader& m) { return m.Float(0, 100); });
    if (r.Has("enemyGroup"))
        g.EnemyGroup = r.Member("enemyGroup").Strings();
    // These two checks concern members together, so they name the girl and not one member.
    if (g.Kind == GirlKind::Hostage && !g.Path)
        r.Fail("a Hostage needs the path she runs along");
    // A speed left out was read as 0 above, so a hostage without one ends here as well.
    if (g.Kind == GirlKind::Hostage && g.Speed <= 0)
        r.Fail("a Hostage needs a speed above 0");
    return g;
}

SpawnerData ReadSpawner(const Reader& r, size_t index) {
    using namespace GameEnum;
    r.OnlyMembers({"name", "position", "IsShowArrow", "Arrow", "TriggerType", "TimeDelay", "SpawnType",
                   "NumberSpawn", "Speed", "EnemyHealth", "EnemyList", "EnemyGiantHealth", "EnemyGiantList"});
    SpawnerData s;
    // Triggers refer to spawners by name, so an unnamed one can be reached as Spawner_1, Spawner_2
    // and so on, by its place in the list.
    s.Name = Optional(r, "name", "Spawner_" + std::to_string(index + 1),
                      [](const Reader& m) { return m.String(); });
    s.Position = r.Member("position").Vector3();
    s.IsShowArrow = Optional(r, "IsShowArrow", false, [](const Reader& m) { return m.Bool(); });
    if (r.Has("Arrow"))
        s.Arrow = r.Member("Arrow").Vector3();
    s.TriggerType = r.Member("TriggerType").Enum<SpawnTriggerType>(2);
    s.TimeDelay = Optional(r, "TimeDelay", 0.0f, [](const Reader& m) { return m.Float(0, 3600); });
    s.SpawnType = Optional(r, "SpawnType", SpawnEnemyType::Normal,
                           [](const Reader& m) { return m.Enum<SpawnEnemyType>(2); });
    s.NumberSpawn = r.Member("NumberSpawn").Int(0, 1000);
    s.Speed = r.Member("Speed").Float(0, 100);
    s.EnemyHealth = Optional(r, "EnemyHealth", 0, [](const Reader& m) { return m.Int(0, 1'000'000); });
    if (r.Has("EnemyList"))
        s.EnemyList = r.Member("EnemyList").Strings();
    s.EnemyGiantHealth =
        Optional(r, "EnemyGiantHealth", 0, [](const Reader& m) { return m.Int(0, 1'000'000); });
    if (r.Has("EnemyGiantList"))
        s.EnemyGiantList = r.Member("EnemyGiantList").Strings();
    // A spawner that creates nothing may leave out its list and health. Otherwise both are checked
    // for the type it spawns: with NumberSpawn 5 and the normal type, EnemyList and EnemyHealth
    // must be filled in while the giant pair may stay empty.
    if (s.NumberSpawn > 0) {
        const bool normal = s.SpawnType == SpawnEnemyType::Normal;
        const auto& list = normal ? s.EnemyList : s.EnemyGiantList;
        if (list.empty())
            r.Fail(std::string("a spawner of ") +
                   (normal ? "zombies needs an EnemyList" : "giants needs an EnemyGiantList"));
        // Health left out was read as 0, so this catches both a missing value and a written 0.
        if ((normal ? s.EnemyHealth : s.EnemyGiantHealth) <= 0)
            r.Fail(std::string("a spawner needs ") + (normal ? "an EnemyHealth" : "an EnemyGiantHealth") +
                   " above 0");
    }
    return s;
}

ShooterData ReadShooter(const Reader& r, size_t index) {
    r.OnlyMembers({"name", "position", "rotation", "Health", "TimeShoot"});
    ShooterData s;
    s.Name = Optional(r, "name", "Shooter_" + std::to_string(index + 1),
                      [](const Reader& m) { return m.String(); });
    s.Position = r.Member("position").Vector3();
    s.Rotation = Optional(r, "rotation", engine::Vector3{}, [](const Reader& m) { return m.Vector3(); });
    // Unlike a spawner's health, the lower limit here is 1, as the default of 100 already covers a
    // shooter without one.
    s.Health = Optional(r, "Health", s.Health, [](const Reader& m) { return m.Int(1, 1'000'000); });
    s.TimeShoot = Optional(r, "TimeShoot", s.TimeShoot, [](const Reader& m) { return m.Float(0, 600); });
    return s;
}

// Each ace girl's group names shooters of the level, each shooter in one group at most; only ace
// girls hold groups.
void CheckGroups(const Reader& r, const LevelData& level) {
    // From each shooter's name to the girl who holds it. An empty string means free, which cannot
    // be confused with a holder, since no girl's name is empty.
    std::map<std::string, std::string> holder;
    for (const ShooterData& s : level.Shooters) holder.emplace(s.Name, "");
    // The records carry no paths, so the girls' Readers are fetched again for the messages.
    // ReadLevel adds one girl per item in order, so index i means the same girl in both lists.
    auto girls = r.Has("girls") ? r.Member("girls").Items() : std::vector<Reader>{};
    for (size_t i = 0; i < level.Girls.size(); ++i) {
        const GirlData& g = level.Girls[i];
        // Past this point the group has names in it, so the enemyGroup member surely exists and
        // can be fetched below.
        if (g.EnemyGroup.empty())
            continue;
        const Reader group = girls[i].Member("enemyGroup");
        if (g.Kind != GirlKind::GirlAce)
            group.Fail("belongs to an ace girl only");
        for (const std::string& name : g.EnemyGroup) {
            auto it = holder.find(name);
            if (it == holder.end())
                group.Fail("names '" + name + "', which is not a shooter of this level");
            // Catches a name listed twice in one group too: the first mention has already made
            // this girl the holder.
            if (!it->second.empty())
                group.Fail("names '" + name + "', who already holds " + it->second);
            it->second = g.Name;
        }
    }
}

// Compared with the string's size, which counts bytes: an accented letter takes two in UTF-8, so
// such a text may hold fewer than 60 characters.
constexpr size_t MaxHintLength = 60;

// Reads what every actor has in common and passes the other members on unread in Fields. Roads and
// hints are the exceptions, with their members checked first.
ActorData ReadActor(const Reader& r, const std::string& category, size_t index) {
    r.RequireObject();
    // The road's segments are built here, so their members are read strictly.
    if (category == "roads") {
        r.OnlyMembers({"name", "kind", "position", "rotation", "seed"});
        if (r.Member("kind").String() != "Avenue")
            r.Member("kind").Fail("'" + r.Member("kind").String() + "' is not one of Avenue");
        // Called for its check alone; the value itself reaches the actor through Fields further
        // down.
        if (r.Has("seed"))
            r.Member("seed").Int(0, 2'000'000'000);
    }
    // A hint's words are shown to the player: read strictly too.
    if (category == "hints") {
        r.OnlyMembers({"name", "position", "rotation", "text", "time"});
        if (r.Member("text").String().size() > MaxHintLength)
            r.Member("text").Fail("must be at most " + std::to_string(MaxHintLength) + " bytes");
        if (r.Has("time"))
            r.Member("time").Float(0, 600);
    }
    ActorData a;
    a.Category = category;
    a.Name = Optional(r, "name", category + "_" + std::to_string(index + 1),
                      [](const Reader& m) { return m.String(); });
    a.Kind = Optional(r, "kind", std::string(), [](const Reader& m) { return m.String(); });
    a.Position = r.Member("position").Vector3();
    a.Rotation = Optional(r, "rotation", engine::Vector3{}, [](const Reader& m) { return m.Vector3(); });
    // Copies what has no field of its own: a road's "seed": 7 ends up as Fields["seed"]. A new
    // common member needs its name in the condition below, or it is stored twice.
    for (auto it = r.Value().begin(); it != r.Value().end(); ++it) {
        const std::string& key = it.key();
        if (key != "name" && key != "kind" && key != "position" && key != "rotation")
            a.Fields[key] = it.value();
    }
    return a;
}

CityData ReadCity(const Reader& r) {
    r.OnlyMembers({"seed", "origin", "columns", "rows", "blockSize", "streetWidth", "lotsPerSide", "height",
                   "emptyLotChance", "openBlocks"});
    CityData c;
    // The upper limit stays below the largest int, so the value passes through Int unchanged
    // before it becomes unsigned.
    c.Seed = static_cast<unsigned>(r.Member("seed").Int(0, 2'000'000'000));
    c.Origin = Optional(r, "origin", c.Origin, [](const Reader& m) { return m.Vector3(); });
    c.Columns = r.Member("columns").Int(1, 64);
    c.Rows = r.Member("rows").Int(1, 64);
    c.BlockSize = Optional(r, "blockSize", c.BlockSize, [](const Reader& m) { return m.Float(4, 200); });
    c.StreetWidth =
        Optional(r, "streetWidth", c.StreetWidth, [](const Reader& m) { return m.Float(2, 100); });
    c.LotsPerSide = Optional(r, "lotsPerSide", c.LotsPerSide, [](const Reader& m) { return m.Int(1, 8); });
    if (r.Has("height")) {
        Reader h = r.Member("height");
        auto items = h.Items();
        if (items.size() != 2)
            h.Fail("must be [lowest, highest]");
        // Given together or not at all: a file without height keeps both defaults.
        c.MinHeight = items[0].Float(1, 500);
        c.MaxHeight = items[1].Float(1, 500);
        // Equal values are allowed and give every building the same height.
        if (c.MaxHeight < c.MinHeight)
            h.Fail("must be [lowest, highest]");
    }
    c.EmptyLotChance =
        Optional(r, "emptyLotChance", c.EmptyLotChance, [](const Reader& m) { return m.Float(0, 1); });
    if (r.Has("openBlocks")) {
        for (const Reader& b : r.Member("openBlocks").Items()) {
            auto cr = b.Items();
            if (cr.size() != 2)
                b.Fail("must be [column, row]");
            // Depends on columns and rows having been read above: in a city of 4 columns a block's
            // column must be 0 to 3. A block listed twice does no harm, as the list is just
            // searched.
            c.OpenBlocks.emplace_back(cr[0].Int(0, c.Columns - 1), cr[1].Int(0, c.Rows - 1));
        }
    }
    return c;
}

// Members of the level that share the ActorData record. Their order here is the order of the
// actors in the level, and each name must also stand in ReadLevel's list of members.
constexpr const char* ActorCategories[] = {"boss", "superGiants", "cars", "gasCylinders", "roads", "hints"};

CannonData ReadCannon(const Reader& r, size_t index) {
    r.OnlyMembers({"name", "position", "rotation", "TimeFire", "CrewHealth"});
    CannonData c;
    c.Name = Optional(r, "name", "Cannon_" + std::to_string(index + 1),
                      [](const Reader& m) { return m.String(); });
    c.Position = r.Member("position").Vector3();
    c.Rotation = Optional(r, "rotation", engine::Vector3{}, [](const Reader& m) { return m.Vector3(); });
    // The lower limit keeps the time to fill the dial above zero.
    c.TimeFire = Optional(r, "TimeFire", c.TimeFire, [](const Reader& m) { return m.Float(0.5f, 600); });
    c.CrewHealth =
        Optional(r, "CrewHealth", c.CrewHealth, [](const Reader& m) { return m.Int(1, 1'000'000); });
    return c;
}

CrosswalkData ReadCrosswalk(const Reader& r) {
    r.OnlyMembers({"position", "rotation", "size", "CanCross", "pedestrians"});
    CrosswalkData c;
    c.Position = r.Member("position").Vector3();
    c.Rotation = Optional(r, "rotation", engine::Vector3{}, [](const Reader& m) { return m.Vector3(); });
    // Size is a pair, width then length, and either both are given or both keep their defaults.
    if (r.Has("size")) {
        const Reader size = r.Member("size");
        auto items = size.Items();
        if (items.size() != 2)
            size.Fail("must be [width, length]");
        c.Width = items[0].Float(1, 40);
        c.Length = items[1].Float(2, 60);
    }
    c.CanCross = Optional(r, "CanCross", c.CanCross, [](const Reader& m) { return m.Bool(); });
    c.Pedestrians = Optional(r, "pedestrians", c.Pedestrians, [](const Reader& m) { return m.Int(0, 16); });
    return c;
}

TrafficLightData ReadTrafficLight(const Reader& r) {
    r.OnlyMembers({"position", "rotation", "crosswalk"});
    TrafficLightData l;
    l.Position = r.Member("position").Vector3();
    l.Rotation = Optional(r, "rotation", engine::Vector3{}, [](const Reader& m) { return m.Vector3(); });
    // Required, so every light brings its own crosswalk.
    l.Crosswalk = ReadCrosswalk(r.Member("crosswalk"));
    return l;
}

TrafficLightsData ReadTrafficLights(const Reader& r, size_t index) {
    r.OnlyMembers({"name", "timeInterval", "firstLights", "secondLights"});
    TrafficLightsData t;
    t.Name = Optional(r, "name", "TrafficLights_" + std::to_string(index + 1),
                      [](const Reader& m) { return m.String(); });
    t.TimeInterval =
        Optional(r, "timeInterval", t.TimeInterval, [](const Reader& m) { return m.Float(1, 600); });
    // Both members must be present, but one of them may be an empty array; the check below refuses
    // a junction where both are.
    for (const Reader& l : r.Member("firstLights").Items()) t.FirstLights.push_back(ReadTrafficLight(l));
    for (const Reader& l : r.Member("secondLights").Items()) t.SecondLights.push_back(ReadTrafficLight(l));
    if (t.FirstLights.empty() && t.SecondLights.empty())
        r.Fail("needs at least one light in firstLights or secondLights");
    return t;
}

LevelCrossingData ReadLevelCrossing(const Reader& r, size_t index) {
    r.OnlyMembers({"name", "position", "rotation", "roadWidth", "railLength", "wagons", "trainSpeed",
                   "firstTrain", "trainInterval"});
    LevelCrossingData c;
    c.Name = Optional(r, "name", "LevelCrossing_" + std::to_string(index + 1),
                      [](const Reader& m) { return m.String(); });
    c.Position = r.Member("position").Vector3();
    c.Rotation = Optional(r, "rotation", engine::Vector3{}, [](const Reader& m) { return m.Vector3(); });
    c.RoadWidth = Optional(r, "roadWidth", c.RoadWidth, [](const Reader& m) { return m.Float(4, 60); });
    // A track shorter than 60 is refused, even one longer than the road is wide.
    c.RailLength = Optional(r, "railLength", c.RailLength, [](const Reader& m) { return m.Float(60, 2000); });
    c.Wagons = Optional(r, "wagons", c.Wagons, [](const Reader& m) { return m.Int(1, 12); });
    c.TrainSpeed = Optional(r, "trainSpeed", c.TrainSpeed, [](const Reader& m) { return m.Float(1, 60); });
    c.FirstTrain = Optional(r, "firstTrain", c.FirstTrain, [](const Reader& m) { return m.Float(0, 600); });
    c.TrainInterval =
        Optional(r, "trainInterval", c.TrainInterval, [](const Reader& m) { return m.Float(0, 600); });
    return c;
}

// Reads every record of an array member, refusing a name used twice within it.
template <class T, class ReadOne>
std::vector<T> ReadNamed(const Reader& level, const char* member, ReadOne&& read) {
    std::vector<T> out;
    if (!level.Has(member))
        return out;
    std::set<std::string> names;
    auto items = level.Member(member).Items();
    for (size_t i = 0; i < items.size(); ++i) {
        // Read before the name is checked, because a record without a name gets one from its
        // place. That one can collide as well: a first cannon called Cannon_2 clashes with an
        // unnamed second.
        out.push_back(read(items[i], i));
        if (!names.insert(out.back().Name).second)
            items[i].Fail("repeats the name '" + out.back().Name + "'");
    }
    return out;
}

LevelData ReadLevel(const Reader& r, std::string_view stem) {
    r.OnlyMembers({"format", "name", "LevelManager", "triggers", "girls", "spawners", "city", "shooters",
                   "boss", "superGiants", "cars", "gasCylinders", "cannons", "trafficLights",
                   "levelCrossings", "roads", "hints", "timeOfDay"});
    // Read with a wide range so that another format number reaches the message below instead of
    // failing as out of range.
    const int format = r.Member("format").Int(0, 1'000'000);
    if (format != LevelFile::Format)
        r.Member("format").Fail("is " + std::to_string(format) + "; this build reads format 1");
    LevelData level;
    level.Name = r.Member("name").String();
    // For harbour.json the name must be "harbour", capitals included. With no file name given, the
    // stem is empty and any name passes.
    if (!stem.empty() && level.Name != stem)
        r.Member("name").Fail("'" + level.Name + "' does not match the file name '" + std::string(stem) +
                              "'");
    level.Manager = ReadSettings(r.Member("LevelManager"));

    if (r.Has("girls")) {
        auto items = r.Member("girls").Items();
        for (size_t i = 0; i < items.size(); ++i) level.Girls.push_back(ReadGirl(items[i], i));
    }
    // Filled before the triggers are read, since they refer to spawners by name.
    std::map<std::string, size_t> spawnerNames;
    if (r.Has("spawners")) {
        auto items = r.Member("spawners").Items();
        for (size_t i = 0; i < items.size(); ++i) {
            level.Spawners.push_back(ReadSpawner(items[i], i));
            if (!spawnerNames.emplace(level.Spawners.back().Name, i).second)
                items[i].Fail("repeats the spawner name '" + level.Spawners.back().Name + "'");
        }
    }
    if (r.Has("shooters")) {
        std::set<std::string> names;
        auto items = r.Member("shooters").Items();
        for (size_t i = 0; i < items.size(); ++i) {
            level.Shooters.push_back(ReadShooter(items[i], i));
            if (!names.insert(level.Shooters.back().Name).second)
                items[i].Fail("repeats the shooter name '" + level.Shooters.back().Name + "'");
        }
    }
    // Needs both the girls and the shooters, so it cannot move above either of them.
    CheckGroups(r, level);
    // The number of stages an AceStage trigger may point to.
    const auto aceGirls =
        static_cast<int>(std::count_if(level.Girls.begin(), level.Girls.end(),
                                       [](const GirlData& g) { return g.Kind == GirlKind::GirlAce; }));
    if (r.Has("triggers")) {
        auto items = r.Member("triggers").Items();
        for (size_t i = 0; i < items.size(); ++i) {
            PathTriggerData t = ReadTrigger(items[i]);
            // The list is empty for Speed and AceStage triggers, so the loop passes them by.
            for (const std::string& name : t.Spawners)
                if (!spawnerNames.contains(name))
                    items[i]
                        .Member("spawners")
                        .Fail("names '" + name + "', which is not a spawner of this level");
            // A trigger sits at a distance along the path, so without one it has no place; a level
            // with no triggers may go without.
            if (!level.Manager.HelicopterPath)
                items[i].Fail("a trigger needs the level's HelicopterPath");
            // Stages count from 0: with two ace girls 0 and 1 are valid, and 2 is refused.
            if (t.Kind == PathTriggerKind::AceStage && t.Stage >= aceGirls)
                items[i].Member("stage").Fail("is " + std::to_string(t.Stage) + ", but the level has " +
                                              std::to_string(aceGirls) + " ace girls");
            level.Triggers.push_back(std::move(t));
        }
    }
    for (const char* category : ActorCategories) {
        if (!r.Has(category))
            continue;
        auto items = r.Member(category).Items();
        // The index starts again with each category, so default names run cars_1, cars_2, then
        // roads_1.
        for (size_t i = 0; i < items.size(); ++i) level.Actors.push_back(ReadActor(items[i], category, i));
    }
    level.Cannons = ReadNamed<CannonData>(r, "cannons", ReadCannon);
    level.TrafficLights = ReadNamed<TrafficLightsData>(r, "trafficLights", ReadTrafficLights);
    level.LevelCrossings = ReadNamed<LevelCrossingData>(r, "levelCrossings", ReadLevelCrossing);
    if (r.Has("city"))
        level.City = ReadCity(r.Member("city"));
    // The field stays empty when the file gives no time, so a reader of the level can tell that
    // from a written one.
    if (r.Has("timeOfDay"))
        level.TimeOfDay = r.Member("timeOfDay").Enum<GameEnum::TimeOfDay>(4);
    return level;
}

}  // namespace

std::string LevelFile::Error::ToString() const {
    // Without a member the message follows the file directly, "a.json: is not valid JSON (at byte
    // 12)"; with one it reads "a.json: member 'city.rows' is missing".
    if (Member.empty())
        return File + ": " + Message;
    return File + ": member '" + Member + "' " + Message;
}

// Returns either a level or a failure, whichever step stops first. The file name is used for the
// messages and for the check of the level's name; nothing is opened here.
LevelFile::Result LevelFile::Parse(std::string_view text, std::string_view fileName) {
    Result result;
    const std::string file(fileName);
    json document;
    try {
        document = json::parse(text);
    } catch (const json::parse_error& e) {
        result.Failure = Error{file, "", "is not valid JSON (at byte " + std::to_string(e.byte) + ")"};
        return result;
    } catch (const json::exception&) {
        // A number too large for a double ("1e400") is the one range error the parser raises.
        result.Failure = Error{file, "", "holds a number out of range"};
        return result;
    }
    // Drops folders and the extension: "levels/harbour.json" gives "harbour".
    const std::string stem = std::filesystem::path(file).stem().string();
    try {
        // The level is assigned once ReadLevel has finished, so a Failure halfway through leaves
        // no partly filled level in the result. The document lives until the end of this function,
        // longer than the Readers that point into it.
        result.Level = ReadLevel(Reader(document, ""), stem);
    } catch (const Failure& f) {
        result.Failure = Error{file, f.Member, f.Message};
    }
    return result;
}

LevelFile::Result LevelFile::Read(const std::filesystem::path& file) {
    // MaxBytes is handed to the reading call as its limit, before any parsing begins.
    engine::TextFileRead read = engine::ReadTextFile(file, MaxBytes);
    if (!read) {
        Result result;
        // Names the file by its full path, while errors from Parse carry the file name alone, as
        // passed below.
        result.Failure = Error{file.string(), "", read.Error};
        return result;
    }
    return Parse(*read.Text, file.filename().string());
}
