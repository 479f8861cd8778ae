/*
 * Builds a level's object tree from its LevelData. The manager and the script for the level's type
 * go on the root first, then come girls, shooters, spawners, the helicopter path, actors, street
 * objects and the city with its lights. The order matters because later parts name earlier ones: a
 * captive's group names shooters and a path trigger names spawners. Those names are resolved
 * through maps that live only during Build, and the path's callbacks keep engine::Ref handles that
 * they check when they fire. The city, road and lit window builders also work on their own,
 * without a level.
 */
#include "game/scenes/LevelBuilder.h"

#include <map>
#include <memory>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/FacadeTexture.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/actors/CarGiant.h"
#include "game/actors/EnemyShooterController.h"
#include "game/actors/EnemySuperGiantController.h"
#include "game/actors/GirBase.h"
#include "game/actors/GirlAce.h"
#include "game/actors/LevelAce.h"
#include "game/actors/LevelBoss.h"
#include "game/actors/LevelGiant.h"
#include "game/actors/LevelKillAll.h"
#include "game/actors/LevelManager.h"
#include "game/actors/SpawnerTrigger.h"
#include "game/flow/CityLayout.h"
#include "game/flow/CityLights.h"
#include "game/flow/CityNavigation.h"
#include "game/flow/TimeOfDayLook.h"
#include "game/foundation/Tags.h"
#include "game/helicopter/HelicopterTrigger.h"
#include "game/templates/GirlTemplate.h"
#include "game/templates/HintTemplate.h"
#include "game/templates/SceneKit.h"
#include "game/templates/ShooterTemplate.h"
#include "game/templates/StreetTemplate.h"

namespace {

using engine::GameObject;
using engine::Vector3;

GameObject* Child(GameObject& parent, std::string name) {
    return GameObject::Create(std::move(name), parent.transform());
}

// Returns the root's child called `name`, made at the first request, so a level without spawners
// gets no empty "Spawners" object. The null placeholder lets one lookup both find and insert;
// `added` is true only for a new name.
GameObject* Group(GameObject& root, std::map<std::string, GameObject*>& groups, const std::string& name) {
    auto [it, added] = groups.emplace(name, nullptr);
    if (added)
        it->second = Child(root, name);
    return it->second;
}

// The pose is a world pose, so the parent's own pose is not added to it.
void Place(GameObject& g, const Vector3& position, const Vector3& rotation) {
    g.transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(rotation));
}

// Buildings and the ground share one unit box mesh each scaled to size, so their textures are mapped
// in world space: windows keep one size on every facade, roofs stay plain.
struct CityLook {
    std::shared_ptr<engine::Material> Ground =
        WorldMapped({0.30f, 0.31f, 0.33f, 1}, engine::FacadeTexture::Pavement(),
                    engine::FacadeTexture::PavementTileMeters, true);
    // White leaves the colour to the tint that BuildCity gives each building, so one material
    // serves them all.
    std::shared_ptr<engine::Material> Building =
        WorldMapped(engine::Color::white(), engine::FacadeTexture::Windows(),
                    engine::FacadeTexture::WindowsTileMeters, false);

    static std::shared_ptr<engine::Material> WorldMapped(const engine::Color& color,
                                                         std::shared_ptr<engine::Texture> texture,
                                                         float tileMeters, bool mapTop) {
        auto m = engine::Material::Create(engine::ShaderKind::Lit, color);
        m->SetMainTexture(std::move(texture));
        // The scale is repeats per metre: an 8 m tile gives 0.125, one repeat every 8 m of the
        // world.
        m->SetFloat("_WorldUvScale", 1.0f / tileMeters);
        if (mapTop)
            m->SetFloat("_WorldUvTopScale", 1.0f / tileMeters);
        return m;
    }
};

// Made at the first call and kept until the program ends, so all cities and road segments share
// these two materials and a change to one shows on all of them.
const CityLook& Look() {
    static const CityLook look;
    return look;
}

// A few facade colours, picked per building from its place so the city looks the same every time.
engine::Color FacadeTint(size_t index) {
    static const engine::Color tints[] = {{0.62f, 0.58f, 0.52f, 1},
                                          {0.48f, 0.52f, 0.58f, 1},
                                          {0.70f, 0.66f, 0.60f, 1},
                                          {0.55f, 0.47f, 0.42f, 1}};
    // The factor 7 steps by 3 among the four tints and index / 3 shifts the sequence at every
    // third building: indices 0 to 5 give tints 0, 3, 2, 2, 1, 0.
    return tints[(index * 7 + index / 3) % std::size(tints)];
}

// The centre is a world position but the size is a local scale, so the box has its true size only
// under unscaled parents. A child added to `g` would be stretched along with it.
void AddBox(GameObject& g, const CityBox& box, const std::shared_ptr<engine::Material>& material,
            bool solid) {
    g.transform()->SetPosition(box.Center);
    g.transform()->SetLocalScale(box.Size);
    SceneKit::Draw(g, engine::MeshKit::Box(), {material});
    // A unit box: the collider takes the object's scale, like the mesh.
    if (solid)
        g.AddComponent<engine::BoxCollider>();
}

// The switch has no default, so a compiler can warn when a GirlKind is added without a case. A
// value outside the enum ends up as KillAll.
GirlTemplate::Kind KindOf(GirlKind kind) {
    switch (kind) {
        case GirlKind::Hostage:
            return GirlTemplate::Kind::Hostage;
        case GirlKind::GirlKillAll:
            return GirlTemplate::Kind::KillAll;
        case GirlKind::GirlAce:
            return GirlTemplate::Kind::Ace;
    }
    return GirlTemplate::Kind::KillAll;
}

GirBase* BuildGirl(GameObject& parent, const GirlData& data) {
    GameObject* g = Child(parent, data.Name);
    Place(*g, data.Position, data.Rotation);
    if (data.Path) {
        // A hostage runs the path of the follower she finds on her object.
        GameObject* pathObject = Child(parent, data.Name + "_Path");
        // The path's object hangs beside her, not under her, so her running does not carry it
        // along.
        auto* path = pathObject->AddComponent<engine::SplinePath>();
        path->SetPoints(data.Path->Points, data.Path->Closed);
        auto* follow = g->AddComponent<engine::SplineFollower>();
        follow->FollowSpeed = data.Speed;
        follow->SetPath(path);
    }
    // Comes after the follower is in place, so whatever Dress adds finds it on the object already.
    GirBase* girl = GirlTemplate::Dress(*g, KindOf(data.Kind));
    girl->Id = data.Id;
    return girl;
}

EnemyShooterController* BuildShooter(GameObject& parent, const ShooterData& data) {
    GameObject* g = Child(parent, data.Name);
    Place(*g, data.Position, data.Rotation);
    ShooterTemplate::Build(*g);
    auto* shooter = g->GetComponent<EnemyShooterController>();
    // Set after the template has run, since the template adds the component; the level's values
    // replace the ones it came with.
    shooter->Health = data.Health;
    shooter->TimeShoot = data.TimeShoot;
    return shooter;
}

SpawnerTrigger* BuildSpawner(GameObject& parent, const SpawnerData& data) {
    GameObject* g = Child(parent, data.Name);
    g->transform()->SetPosition(data.Position);
    auto* s = g->AddComponent<SpawnerTrigger>();
    // Assigns the SpawnerSetup part alone, so a setting added to that struct arrives here without
    // another line.
    static_cast<SpawnerSetup&>(*s) = data;
    if (data.Arrow) {
        GameObject* arrow = Child(*g, "Arrow");
        // A world position, although the arrow is the spawner's child.
        arrow->transform()->SetPosition(*data.Arrow);
        arrow->SetActive(false);
        s->Arrow = arrow;
    }
    return s;
}

// Makes the helicopter's path and hangs the level's triggers on it as callbacks at distances along
// it. The caller must have checked that HelicopterPath is set and must have built the spawners.
// The callbacks outlive this call, so they capture Refs and plain values by copy, never the level
// data or the map.
void BuildPath(GameObject& root, LevelManager& manager, const LevelData& level,
               const std::map<std::string, engine::Ref<SpawnerTrigger>>& spawners, LevelAce* ace) {
    GameObject* pathObject = Child(root, "HelicopterPath");
    auto* path = pathObject->AddComponent<engine::SplinePath>();
    path->SetPoints(level.Manager.HelicopterPath->Points, level.Manager.HelicopterPath->Closed);
    manager.HelicopterPath = path;
    int n = 0;
    for (const PathTriggerData& t : level.Triggers) {
        // Counts triggers of every kind, so a Speed trigger that is third in the level's list is
        // "Trigger_3" even if it is the first to get an object.
        ++n;
        switch (t.Kind) {
            case PathTriggerKind::Spawn: {
                std::vector<engine::Ref<SpawnerTrigger>> targets;
                // A name that no spawner has makes `at` throw, so a misspelt level stops here
                // instead of quietly spawning nothing.
                for (const std::string& name : t.Spawners) targets.push_back(spawners.at(name));
                path->AddTriggerAtDistance(t.Distance, [targets](engine::SplineFollower&) {
                    for (const auto& s : targets)
                        if (SpawnerTrigger* spawner = s.Get())
                            spawner->OnSpawn();
                });
                break;
            }
            case PathTriggerKind::Speed: {
                GameObject* g = Child(*pathObject, "Trigger_" + std::to_string(n));
                // The object is put where the trigger lies, but it is the distance callback below
                // that decides when it fires.
                g->transform()->SetPosition(path->EvaluateAtDistance(t.Distance).position);
                auto* trigger = g->AddComponent<HelicopterTrigger>();
                trigger->Speed = t.Speed;
                engine::Ref<HelicopterTrigger> target(trigger);
                path->AddTriggerAtDistance(t.Distance, [target](engine::SplineFollower&) {
                    if (HelicopterTrigger* h = target.Get())
                        h->OnCross();
                });
                break;
            }
            case PathTriggerKind::AceStage: {
                engine::Ref<LevelAce> script(ace);
                // Copied out because `t` refers into the level data, which the callback must not
                // hold on to.
                const int stage = t.Stage;
                // The helicopter holds at the stop until the script lets it fly on.
                path->AddTriggerAtDistance(t.Distance, [script, stage](engine::SplineFollower& follower) {
                    follower.FollowSpeed = 0;
                    if (LevelAce* s = script.Get())
                        s->EnemyGroupActive(stage);
                });
                break;
            }
        }
    }
}

// Fills `g` from the template the actor names; false (and logged) when this build has no such template.
bool FromTemplate(GameObject& g, const ActorData& actor) {
    // The actor's kind is used as the resource name. A prefab without a build function counts as
    // missing too; the caller's object then stays in the level, empty.
    const engine::PrefabRef prefab = engine::Resources::Load(actor.Kind);
    if (!prefab || !prefab->build) {
        engine::Log::Error("level: {} '{}' names the template '{}', which this build does not have",
                           actor.Category, actor.Name, actor.Kind);
        return false;
    }
    prefab->build(g);
    return true;
}

// An absent field, or one that is not a number, gives the fallback. BuildGiantActor passes the
// template's own value, so a level overrides only what it names. The fallback's type is also the
// type read: for an int, 2.7 becomes 2.
template <class T>
T FieldOr(const ActorData& actor, const char* name, T fallback) {
    auto it = actor.Fields.find(name);
    return it != actor.Fields.end() && it->is_number() ? it->template get<T>() : fallback;
}

// The super giants and cars of a giant level, handed to its script.
void BuildGiantActor(GameObject& g, const ActorData& actor, LevelGiant* script) {
    if (!FromTemplate(g, actor))
        return;
    // The component that the template added decides the branch, not the actor's category; an
    // object with neither is built but listed nowhere.
    if (auto* giant = g.GetComponent<EnemySuperGiantController>()) {
        giant->Health = FieldOr(actor, "health", giant->Health);
        giant->Speed = FieldOr(actor, "speed", giant->Speed);
        // Without the giant script the actor is still built, just not listed.
        if (script)
            script->EnemyList.emplace_back(giant);
    } else if (auto* car = g.GetComponent<CarGiant>()) {
        if (script)
            script->CarList.emplace_back(car);
    }
}

// A repeatable 0..1 value per building, face, bay and storey: which windows are lit, and how brightly.
float WindowHash(size_t building, int face, int bay, int storey, unsigned salt) {
    // Bays and storeys can be negative, so they are cast to unsigned, where multiplication wraps
    // by definition. The shifts and multiplications below then spread each input over the low 16
    // bits, which are scaled to 0..1 with both ends possible.
    uint32_t h = static_cast<uint32_t>(building) * 2654435761u ^ static_cast<uint32_t>(face) * 40503u ^
                 static_cast<uint32_t>(bay) * 374761393u ^ static_cast<uint32_t>(storey) * 668265263u ^
                 salt * 2246822519u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h = (h ^ (h >> 13)) * 3266489917u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

// The facade texture's bays: a pane in every bay of every storey, at these spans of the bay (metres).
constexpr float Bay = engine::FacadeTexture::WindowsTileMeters / 4;
// These spans have to match the panes painted in the texture, or the glow lies on bare wall. With
// a 3 m bay a pane runs from 0.75 to 2.25 m across and from 0.84 to 2.43 m up.
constexpr float PaneLeft = 0.25f * Bay, PaneRight = 0.75f * Bay;
constexpr float PaneBottom = 0.28f * Bay, PaneTop = 0.81f * Bay;
// Just off the wall, so the glow is not lost in the facade's depth.
constexpr float PaneOut = 0.05f;

// Puts every lit window of the city into one mesh, so a single object with a single material shows
// them all. Bays and storeys are numbered from the world's origin, as the facade texture is
// mapped, and not from each building's corner; that is what puts the boxes on painted panes.
std::shared_ptr<engine::Mesh> LitWindowsMesh(const std::vector<CityBox>& buildings, float share,
                                             unsigned seed) {
    engine::MeshBuilder b;
    for (size_t i = 0; i < buildings.size(); ++i) {
        const Vector3 lo = buildings[i].Center - buildings[i].Size * 0.5f;
        const Vector3 hi = buildings[i].Center + buildings[i].Size * 0.5f;
        // Faces 0 and 1 look down -z and +z (their bays run along x), 2 and 3 down -x and +x.
        for (int face = 0; face < 4; ++face) {
            const bool alongX = face < 2;
            const float from = alongX ? lo.x : lo.z, to = alongX ? hi.x : hi.z;
            const float wall = face == 0   ? lo.z - PaneOut
                               : face == 1 ? hi.z + PaneOut
                               : face == 2 ? lo.x - PaneOut
                                           : hi.x + PaneOut;
            // Takes only panes that lie wholly on the wall, so none hangs over a corner. With a 4
            // m bay and a wall from 10 to 20, ceil((10 - 1) / 4) = 3 gives a pane from 13 to 15,
            // bay 4 gives 17 to 19, and bay 5 would end at 23 and is left out.
            for (int bay = static_cast<int>(std::ceil((from - PaneLeft) / Bay)); bay * Bay + PaneRight <= to;
                 ++bay) {
                // The same rule upwards. For a base at y = 0 the first storey is ceil(-0.28) = 0,
                // whatever the bay's size.
                for (int storey = static_cast<int>(std::ceil((lo.y - PaneBottom) / Bay));
                     storey * Bay + PaneTop <= hi.y; ++storey) {
                    // The hash is spread over 0..1, so a share of 0.3 lights about three windows
                    // in ten, the same ones for the same seed.
                    if (WindowHash(i, face, bay, storey, seed) >= share)
                        continue;
                    // The other salt makes brightness independent of the test above. The first
                    // hash is below `share` for every window that gets here, so reusing it would
                    // leave all windows dim when the share is small.
                    const float shade = 0.65f + 0.35f * WindowHash(i, face, bay, storey, seed + 1);
                    // Green and blue stay at or below red, which warms the glow: shade 1 gives 1,
                    // 1, 0.9 and shade 0.65 gives about 0.65, 0.63, 0.585.
                    b.SetColor(engine::Color{shade, shade * (0.92f + 0.08f * shade), shade * 0.9f, 1});
                    const float along = bay * Bay + (PaneLeft + PaneRight) / 2;
                    const float y = storey * Bay + (PaneBottom + PaneTop) / 2;
                    // The box is thin across its wall: along z for faces 0 and 1, along x for 2
                    // and 3. Half its thickness is 0.01, less than PaneOut, so its back stays
                    // clear of the wall.
                    const Vector3 size = alongX ? Vector3{PaneRight - PaneLeft, PaneTop - PaneBottom, 0.02f}
                                                : Vector3{0.02f, PaneTop - PaneBottom, PaneRight - PaneLeft};
                    b.Box(alongX ? Vector3{along, y, wall} : Vector3{wall, y, along}, size);
                }
            }
        }
    }
    return b.Build("LitWindows");
}

// A street lamp: a pole at a block's corner, its arm reaching over the crossing; the head is the
// second sub-mesh, which glows while it is lit.
constexpr float LampHeight = 5.6f;
// Measured along the arm, which runs diagonally: 0.707 of it, about 1.2 m, goes along each axis.
constexpr float LampReach = 1.7f;

// Built once and shared by every lamp. The origin is at the foot of the pole, and the two
// sub-meshes take the two materials BuildStreetLamps passes, in that order.
std::shared_ptr<engine::Mesh> LampMesh() {
    static const std::shared_ptr<engine::Mesh> mesh = [] {
        engine::MeshBuilder b;
        b.SetColor(engine::Color::Hex(0x37474f));
        b.Cylinder({0, LampHeight / 2, 0}, 0.09f, LampHeight, 8);
        b.Box({0, 0.15f, 0}, {0.32f, 0.3f, 0.32f});
        // The arm, out along -x and -z (over the crossing).
        b.SetRotation(engine::Quaternion::Euler(0, 45, 0));
        // The centre lies half the reach out, so one end of the arm is at the pole and the other
        // at the head.
        b.Box({-LampReach / 2 * 0.707f, LampHeight - 0.05f, -LampReach / 2 * 0.707f},
              {0.08f, 0.08f, LampReach});
        // The rotation stays in force for later shapes, so it is put back before the head, which
        // stands square to the axes.
        b.SetRotation(engine::Quaternion::identity());
        b.Box({-LampReach * 0.707f, LampHeight - 0.12f, -LampReach * 0.707f}, {0.55f, 0.16f, 0.55f});
        b.SetSubMesh(1);
        b.SetColor(engine::Color::Hex(0xfff3e0));
        // Flush under the head, whose underside is at 5.48 - 0.08 = 5.40 m: this panel fills 5.34
        // to 5.40 m.
        b.Box({-LampReach * 0.707f, LampHeight - 0.23f, -LampReach * 0.707f}, {0.42f, 0.06f, 0.42f});
        return b.Build("StreetLamp");
    }();
    return mesh;
}

// A lamp at the corner of every block nearest the grid's origin, lit or not by the level's time.
void BuildStreetLamps(GameObject& city, const CityData& data, CityLights& lights) {
    GameObject* lamps = Child(city, "StreetLamps");
    auto pole = engine::Material::Create(engine::ShaderKind::Lit, engine::Color::white());
    // One material for all of the city's lamp heads, kept in CityLights so that they can change
    // together.
    lights.LampLook = engine::Material::Create(engine::ShaderKind::Lit, engine::Color::white());
    const float pitch = data.BlockSize + data.StreetWidth;
    for (int row = 0; row < data.Rows; ++row)
        for (int column = 0; column < data.Columns; ++column) {
            GameObject* lamp = Child(*lamps, "Lamp_" + std::to_string(column) + "_" + std::to_string(row));
            // The first block begins one street width from the origin, and 0.7 m sets the pole
            // just inside its corner. With 65 m blocks and 40 m streets, column 1 stands at 40 +
            // 105 + 0.7 = 145.7 m.
            lamp->transform()->SetPosition(data.Origin + Vector3{data.StreetWidth + column * pitch + 0.7f, 0,
                                                                 data.StreetWidth + row * pitch + 0.7f});
            SceneKit::Draw(*lamp, LampMesh(), {pole, lights.LampLook});
            GameObject* glow = Child(*lamp, "Light");
            // At 5 m, below the glowing panel and not inside the head.
            glow->transform()->SetLocalPosition(
                {-LampReach * 0.707f, LampHeight - 0.6f, -LampReach * 0.707f});
            auto* light = glow->AddComponent<engine::Light>(engine::LightType::Point);
            light->SetRange(17);
            light->SetIntensity(1.5f);
            light->SetEnabled(false);
            lights.Lamps.emplace_back(light);
        }
}

// The time of day's own lights on the city: lamps and lit windows, switched by CityLights.
void LightCity(GameObject& city, const CityData& data, GameEnum::TimeOfDay time) {
    auto* lights = city.AddComponent<CityLights>();
    lights->Time = time;
    BuildStreetLamps(city, data, *lights);
    const float share = TimeOfDayLook::Of(GameEnum::EnviromentType::Standard, time).LitWindows;
    // A time of day without lit windows gets no window mesh or material, but its lamps have been
    // built above.
    if (share <= 0)
        return;
    lights->WindowLook = engine::Material::Create(engine::ShaderKind::Unlit, engine::Color::white());
    lights->Windows.emplace_back(LevelBuilder::BuildLitWindows(city, data, share, lights->WindowLook));
}

}  // namespace

// Lays the city out again from `data`, so the panes fit only buildings that were built from the
// same data. The object is returned inactive, and the caller has to pass it to whatever will show
// it.
GameObject* LevelBuilder::BuildLitWindows(GameObject& city, const CityData& data, float share,
                                          const std::shared_ptr<engine::Material>& look) {
    GameObject* windows = Child(city, "LitWindows");
    SceneKit::Draw(*windows, LitWindowsMesh(CityLayout(data).Buildings(), share, data.Seed), {look});
    windows->SetActive(false);
    return windows;
}

// `playable` gives the ground and the buildings their colliders; `navigation` counts only together
// with it.
GameObject* LevelBuilder::BuildCity(engine::Transform* parent, const CityData& data, bool playable,
                                    bool navigation) {
    const CityLayout layout(data);
    GameObject* city = GameObject::Create("City", parent);
    GameObject* ground = Child(*city, "Ground");
    AddBox(*ground, layout.Ground(), Look().Ground, playable);
    for (int row = 0; row < data.Rows; ++row) {
        for (int column = 0; column < data.Columns; ++column) {
            const auto [first, last] = layout.BlockRange(column, row);
            // An empty range is a block with no buildings; it gets no object.
            if (first == last)
                continue;
            GameObject* block = Child(*city, "Block_" + std::to_string(column) + "_" + std::to_string(row));
            for (size_t i = first; i < last; ++i) {
                // `i` runs over the whole city's list while names count from 1 within the block: a
                // range from 12 up to but not including 15 gives Building_1 to Building_3. The
                // tint below uses the city-wide index.
                GameObject* building = Child(*block, "Building_" + std::to_string(i - first + 1));
                building->SetTag(std::string(Tags::Building));
                AddBox(*building, layout.Buildings()[i], Look().Building, playable);
                building->GetComponent<engine::MeshRenderer>()->SetTint(FacadeTint(i));
            }
        }
    }
    if (playable && navigation)
        city->AddComponent<CityNavigation>();
    return city;
}

// Fills one road segment with city blocks and sets a trigger across its far end. Returns the lit
// windows, still inactive, or null when the share is zero or less or there is no material for
// them.
GameObject* LevelBuilder::BuildRoad(GameObject& segment, unsigned seed, float litWindows,
                                    const std::shared_ptr<engine::Material>& windowLook) {
    // Two columns of blocks with the avenue between them: its centre lies at
    // origin.x + streetWidth / 2 + blockSize + streetWidth = RoadAvenueX, and four rows of blocks with
    // their streets span exactly one segment along z.
    CityData city;
    city.Seed = seed;
    city.Columns = 2;
    city.Rows = 4;
    // Four rows of 65 + 40 make 420 m, which has to equal LevelBoss::SegmentLength, or
    // neighbouring segments would overlap or leave a gap.
    city.BlockSize = 65;
    city.StreetWidth = 40;
    city.LotsPerSide = 3;
    city.MinHeight = 10;
    city.MaxHeight = 48;
    city.EmptyLotChance = 0.05f;
    // 20 + 65 + 40 = 125 m from the city's origin to the middle of the avenue.
    const float halfWidth = city.StreetWidth / 2 + city.BlockSize + city.StreetWidth;
    // City data is in world coordinates, so the segment's local corner is converted. The segment's
    // own origin is at its middle, hence half a length back.
    city.Origin =
        segment.transform()->TransformPoint({RoadAvenueX - halfWidth, 0, -LevelBoss::SegmentLength / 2});
    GameObject* built = BuildCity(segment.transform(), city, true, false);
    GameObject* windows =
        litWindows > 0 && windowLook ? BuildLitWindows(*built, city, litWindows, windowLook) : nullptr;

    GameObject* trigger = Child(segment, "RoadSpawnTrigger");
    trigger->SetTag(std::string(Tags::RoadSpawnTrigger));
    // Local to the segment. The box is 120 m wide and 60 m high; centred at y = 30, it reaches
    // from the ground up.
    trigger->transform()->SetLocalPosition({RoadAvenueX, 30, LevelBoss::SegmentLength / 2});
    trigger->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{city.StreetWidth * 3, 60, 4})
        ->SetTrigger(true);
    return windows;
}

// The root's scripts are added before any child is built, because the steps below fill their lists
// as they create the objects.
void LevelBuilder::Build(GameObject& root, const LevelData& level) {
    auto* manager = root.AddComponent<LevelManager>();
    static_cast<LevelSetup&>(*manager) = level.Manager;
    // The script that decides the win.
    LevelAce* ace = nullptr;
    // At most one of LevelKillAll, LevelAce, LevelBoss and LevelGiant is added. The pointers to
    // the others stay null, and the steps below test them before use.
    if (level.Manager.GameChildType == GameEnum::GameChildType::KillAll)
        root.AddComponent<LevelKillAll>();
    else if (level.Manager.GameChildType == GameEnum::GameChildType::Ace)
        ace = root.AddComponent<LevelAce>();
    LevelBoss* road = nullptr;
    CityLights* roadLights = nullptr;
    const GameEnum::TimeOfDay time = level.TimeOfDay.value_or(GameEnum::TimeOfDay::Noon);
    if (level.Manager.GameChildType == GameEnum::GameChildType::Boss) {
        road = root.AddComponent<LevelBoss>();
        road->HelicopterSpeed = level.Manager.HelicopterSpeed;
        // The road's buildings light their windows like a city's; it has no lamps.
        roadLights = root.AddComponent<CityLights>();
        roadLights->Time = time;
        roadLights->WindowLook = engine::Material::Create(engine::ShaderKind::Unlit, engine::Color::white());
    }
    LevelGiant* giantScript = level.Manager.GameChildType == GameEnum::GameChildType::Giant
                                  ? root.AddComponent<LevelGiant>()
                                  : nullptr;

    std::map<std::string, GameObject*> groups;
    // Captives are remembered with their data because the shooters they name do not exist yet. The
    // pointers stay valid, as the level is not changed here.
    std::vector<std::pair<GirlAce*, const GirlData*>> aceGirls;
    for (const GirlData& data : level.Girls) {
        GirBase* girl = BuildGirl(*Group(root, groups, "Girls"), data);
        if (auto* captive = dynamic_cast<GirlAce*>(girl))
            aceGirls.emplace_back(captive, &data);
    }
    // Keyed by name: of two shooters with the same name both are built, but a group naming them
    // reaches only the later one.
    std::map<std::string, engine::Ref<EnemyShooterController>> shooters;
    for (const ShooterData& data : level.Shooters)
        shooters[data.Name] = BuildShooter(*Group(root, groups, "shooters"), data);
    for (auto& [girl, data] : aceGirls) {
        // An unknown shooter name throws here. The group is filled whatever the level's type,
        // while the list of captives needs the ace script.
        for (const std::string& name : data->EnemyGroup) girl->EnemyGroupList.push_back(shooters.at(name));
        if (ace)
            ace->GirlList.emplace_back(girl);
    }
    std::map<std::string, engine::Ref<SpawnerTrigger>> spawners;
    for (const SpawnerData& spawner : level.Spawners)
        spawners[spawner.Name] = BuildSpawner(*Group(root, groups, "Spawners"), spawner);
    // Has to follow the spawners, whose names the triggers look up.
    if (level.Manager.HelicopterPath)
        BuildPath(root, *manager, level, spawners, ace);
    for (const ActorData& actor : level.Actors) {
        GameObject* g = Child(*Group(root, groups, actor.Category), actor.Name);
        Place(*g, actor.Position, actor.Rotation);
        // roadLights is created together with road, so this one test covers both.
        if (actor.Category == "roads" && road) {
            const float share = TimeOfDayLook::Of(GameEnum::EnviromentType::Standard, time).LitWindows;
            // A segment without a seed uses 1, so all such segments get the same buildings.
            if (GameObject* windows = BuildRoad(*g, static_cast<unsigned>(actor.Fields.value("seed", 1)),
                                                share, roadLights->WindowLook))
                roadLights->Windows.emplace_back(windows);
            road->RoadList.emplace_back(g);
        }
        if (actor.Category == "superGiants" || actor.Category == "cars")
            BuildGiantActor(*g, actor, giantScript);
        if (actor.Category == "hints")
            HintTemplate::Build(*g, actor.Fields.value("text", std::string()),
                                actor.Fields.value("time", 0.0f));
    }
    for (const CannonData& data : level.Cannons) {
        GameObject* g = Child(*Group(root, groups, "cannons"), data.Name);
        Place(*g, data.Position, data.Rotation);
        StreetTemplate::BuildCannon(*g, data);
    }
    // Unlike cannons and level crossings, this object is not placed here; its data goes whole to
    // the template.
    for (const TrafficLightsData& data : level.TrafficLights)
        StreetTemplate::BuildTrafficLights(*Child(*Group(root, groups, "trafficLights"), data.Name), data);
    for (const LevelCrossingData& data : level.LevelCrossings) {
        GameObject* g = Child(*Group(root, groups, "levelCrossings"), data.Name);
        Place(*g, data.Position, data.Rotation);
        StreetTemplate::BuildLevelCrossing(*g, data);
    }
    // Both calls get the same city data, which is what makes the lamps and lit windows line up
    // with the buildings.
    if (level.City)
        LightCity(*BuildCity(root.transform(), *level.City), *level.City, time);
}
