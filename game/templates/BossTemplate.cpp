/*
 * Builds the mission bosses from code and sets up the game scene's boss mode around them. A table
 * of designs drives it: All wraps each row in a prefab whose builder makes the hull mesh, the
 * colliders, the boss component, its health bar and death blasts, and then the guns. The order
 * inside that builder matters, because a gun takes a reference to the boss component and must be
 * paired with hull colliders that already exist. BuildMode is separate: it lays out the panel on
 * the canvas, hands the prefabs to the mode and hangs the drift markers under the helicopter.
 */
#include "game/templates/BossTemplate.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/ActorLayers.h"
#include "game/actors/BossController.h"
#include "game/actors/BossGun.h"
#include "game/actors/BossHealthCanvas.h"
#include "game/actors/BossPoint.h"
#include "game/actors/BossWarningCanvas.h"
#include "game/actors/TargetLook.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/Tags.h"
#include "game/helicopter/RotorSpin.h"
#include "game/templates/SceneKit.h"
#include "game/templates/WeaponEffectsTemplate.h"
#include "game/ui/BossMode.h"

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace BossTemplate {

namespace {

// World units per canvas unit of the bars and dials: readable from the cabin 75 units away.
constexpr float CanvasScale = 0.07f;
// How much larger than drawn the designs are built, for the gunner's 45 degree view from 75 units off.
constexpr float ModelScale = 1.0f;

struct GunMount {
    Vector3 At;  // on the body, in its frame
    // Scales the turret's mesh, its collider, the muzzle position and its fire. The bullet's
    // radius and the size of the bar and dial stay the same for every gun.
    float Size = 1.0f;
};

// A collider in the root's frame before ModelScale. Size is the full extent, not the half: the
// gunship's 28 by 9 by 12 box reaches 14 units to either side of its centre.
struct Box {
    Vector3 Center;
    Vector3 Size;
};

// One row of the table in DesignOf. The rows are filled by position, so a field added, removed or
// moved here needs the same change in every row, or the values after it land in the wrong fields.
struct Design {
    int Health = 0;
    float SpeedMove = 0;
    // For one gun, apart from the body's Health: the first design has 6000 on the body and 1500 on
    // each of its two guns.
    int GunHealth = 0;
    int GunDamage = 0;
    float TimeFire = 0;
    // Half of TimeFire in every row of the table; both are passed unchanged to each gun.
    float TimeNextShoot = 0;
    Color Armour;
    Color Trim;
    Color Glow;  // the bullets and the warning lights
    // The hull's colliders, the largest first: boxes that follow the model closely enough that every
    // gun stands clear of them toward the helicopter.
    std::vector<Box> Colliders;
    float BarHeight = 0;  // the body's health bar above its centre
    std::vector<GunMount> Guns;
    // Draws the model into the builder it is given. It receives the whole design because it takes
    // its colours from there, and the mothership also reads Guns to place its pylons.
    void (*Hull)(MeshBuilder& b, const Design& d) = nullptr;
    // A rotor on top (the gunship) spins; others hover still.
    bool Rotor = false;
};

// Makes a new material on each call, with the emission equal to the base colour so that it shows
// its full colour even on an unlit side.
std::shared_ptr<engine::Material> Glowing(const Color& c) {
    auto m = engine::Material::Create(engine::ShaderKind::Lit, c);
    m->SetColor("_EmissionColor", c);
    return m;
}

// Gives the object one mesh with a single material. Parts that differ in colour therefore rely on
// the colours set in the MeshBuilder while the mesh was built.
void Render(GameObject& g, std::shared_ptr<engine::Mesh> mesh, std::shared_ptr<engine::Material> material) {
    SceneKit::Draw(g, std::move(mesh), {std::move(material)});
}

// ---- the five hulls ------------------------------------------------------------------------------

// A heavy attack helicopter seen broadside: fuselage along x, cockpit at +x, tail boom to -x, stub
// wings carrying the guns toward the front.
void GunshipHull(MeshBuilder& b, const Design& d) {
    // The builder keeps its colour and rotation until they are set again, so the order of calls
    // matters in all the hulls: a shape takes whatever was set last.
    b.SetColor(d.Armour);
    b.RoundedBox({0, 0, 0}, {22, 7, 8}, 2.0f);
    b.RoundedBox({10, -0.5f, 0}, {6, 5, 6.5f}, 2.0f);
    b.SetColor(d.Trim);
    b.RoundedBox({13, 0.8f, 0}, {3, 3, 5.5f}, 1.2f);  // the canopy
    b.SetColor(d.Armour);
    // Cylinders stand along y, so a quarter turn about z lays the boom along x. Centred at -17 and
    // 16 long, it runs from -25, where the fin stands, to -9, inside the fuselage.
    b.SetRotation(Quaternion::Euler(0, 0, 90));
    b.Cylinder({-17, 1.5f, 0}, 1.4f, 16, 10);  // tail boom
    // Without this reset the fin and everything drawn after it would be turned as well.
    b.SetRotation(Quaternion::identity());
    b.Box({-25, 4.5f, 0}, {2.5f, 7, 0.8f});  // tail fin
    b.SetColor(d.Trim);
    b.Box({0, -1.5f, 5.5f}, {16, 1, 5});  // stub wings toward the helicopter
    b.Box({0, -1.5f, -5.5f}, {16, 1, 5});
    b.Cylinder({0, 4.6f, 0}, 0.6f, 2.2f, 8);     // rotor mast
    b.Box({-6, -4.8f, 2.8f}, {12, 0.5f, 0.5f});  // skids
    b.Box({-6, -4.8f, -2.8f}, {12, 0.5f, 0.5f});
    b.SetColor(d.Glow);
    b.Sphere({-26, 8.0f, 0}, 0.6f, 8, 6);  // a warning beacon on the fin
}

// A flying tank: a wedge-fronted armoured hull on four downward jets, turrets along its front.
void HoverTankHull(MeshBuilder& b, const Design& d) {
    b.SetColor(d.Armour);
    b.RoundedBox({0, 0, 0}, {26, 7, 14}, 1.0f);
    b.Box({0, 4.5f, -1}, {16, 3, 9});  // superstructure
    b.SetColor(d.Trim);
    b.Box({0, -3.8f, 7.2f}, {27, 1.5f, 1.0f});  // skirt
    b.Box({0, -3.8f, -7.2f}, {27, 1.5f, 1.0f});
    for (float x : {-10.0f, 10.0f})
        for (float z : {-5.0f, 5.0f}) {
            // Set again on each pass, because the glow below leaves the builder on another colour.
            b.SetColor(d.Trim);
            b.Cylinder({x, -5.0f, z}, 2.2f, 2.5f, 12);
            b.SetColor(d.Glow);
            // The pod above ends at y -6.25 and this disc spans -6.6 to -6.2, so it overlaps the
            // pod slightly and shows 0.35 below it. It is narrower than the pod, which leaves a
            // dark rim around the light.
            b.Cylinder({x, -6.4f, z}, 1.6f, 0.4f, 12);  // the jets' glow
        }
    b.SetColor(d.Armour);
    b.Box({0, 7.2f, -3}, {1.0f, 4, 1.0f});  // antenna
}

// An armoured airship: a long envelope with tail fins and a gondola slung below it.
void AirshipHull(MeshBuilder& b, const Design& d) {
    b.SetColor(d.Armour);
    b.SetRotation(Quaternion::Euler(0, 0, 90));
    b.Capsule({0, 3, 0}, 7.5f, 40, 16);
    b.SetRotation(Quaternion::identity());
    b.SetColor(d.Trim);
    for (float s : {-1.0f, 1.0f}) {
        // The two fins span y 7 to 12 and -6 to -1. The design's third collider, 18 high around y
        // 3, covers exactly -6 to 12, so moving a fin means changing that box as well.
        b.Box({-18, 3 + 6.5f * s, 0}, {6, 5, 0.8f});  // fins above and below
        b.Box({-18, 3, 6.5f * s}, {6, 0.8f, 5});      // fins to the sides
    }
    b.SetRotation(Quaternion::identity());
    b.RoundedBox({2, -6.5f, 0}, {18, 4, 7}, 1.2f);  // gondola
    b.SetColor(d.Glow);
    // The gondola's front face is at z 3.5 and these panes reach 3.65, so they stand out from the
    // wall instead of sharing its plane and flickering.
    for (float x : {-4.0f, 0.0f, 4.0f, 8.0f}) b.Box({x, -6.0f, 3.55f}, {2, 1.2f, 0.2f});  // lit windows
    b.SetColor(d.Armour);
    // At 15.4 across, the bands stand 0.2 proud of the envelope, whose diameter is 15. The
    // design's first collider has the same 15.4 height and depth.
    for (float x : {-12.0f, -4.0f, 4.0f, 12.0f}) b.Box({x, 3, 0}, {0.8f, 15.4f, 15.4f});  // armour bands
}

// A saucer-shaped mothership: a wide disc with a dome, a ring of lights and a dark underside.
void MothershipHull(MeshBuilder& b, const Design& d) {
    b.SetColor(d.Armour);
    b.Cylinder({0, 0, 0}, 16, 3, 28);
    b.SetColor(d.Trim);
    b.Cylinder({0, -2.2f, 0}, 11, 1.5f, 24);
    b.Cylinder({0, 2.0f, 0}, 12, 1.2f, 24);
    b.SetColor(d.Glow);
    b.Sphere({0, 3.0f, 0}, 6.0f, 16, 8);  // the dome
    for (int i = 0; i < 12; ++i) {
        // Twelve lights 30 degrees apart make the full circle. Their radius of 16.2 sets them just
        // outside the disc's rim at 16; light 3, at 90 degrees, lands on z 16.2, the side the guns
        // are on.
        const float a = static_cast<float>(i) * 30.0f * engine::Mathf::Deg2Rad;
        b.Sphere({16.2f * std::cos(a), 0, 16.2f * std::sin(a)}, 0.8f, 8, 6);
    }
    b.SetColor(d.Trim);
    b.Cylinder({0, -3.6f, 0}, 4, 1.5f, 16);  // the underside's hatch
    // Pylons follow the design's mounts, so moving a gun in x or z moves its pylon too. The height
    // is fixed: a pylon spans y -3.0 to -1.4, from inside the housing of a gun at -3.4 up into the
    // disc, whose underside is at -1.5. A gun hung much lower would float free.
    for (const GunMount& gun : d.Guns)
        b.Box({gun.At.x, -2.2f, gun.At.z}, {1.2f, 1.6f, 1.2f});  // the guns' pylons
}

// A winged war beast in harness: a hulking body, a horned head toward the helicopter, wide wings
// and a tail, with an armoured saddle the guns are bolted to.
void BeastHull(MeshBuilder& b, const Design& d) {
    b.SetColor(d.Armour);
    b.SetRotation(Quaternion::Euler(0, 0, 90));
    b.Capsule({0, 0, 0}, 5, 20, 14);  // body
    // 70 degrees instead of the body's 90 leaves the tail sloping 20 degrees off level.
    b.SetRotation(Quaternion::Euler(0, 0, 70));
    b.Capsule({-15, -1.5f, 0}, 1.8f, 14, 10);  // tail
    b.SetRotation(Quaternion::identity());
    b.Sphere({13, 2.5f, 0}, 3.6f, 14, 10);  // head
    b.SetColor(d.Trim);
    b.Wedge({17, 1.5f, 0}, {3, 2.5f, 4});  // jaw
    b.SetRotation(Quaternion::Euler(0, 0, -30));
    b.Cylinder({12, 7.0f, 1.8f}, 0.5f, 4, 6);  // horns
    b.Cylinder({12, 7.0f, -1.8f}, 0.5f, 4, 6);
    b.SetRotation(Quaternion::identity());
    b.SetColor(d.Armour);
    for (float s : {-1.0f, 1.0f}) {
        b.SetRotation(Quaternion::Euler(0, 0, 18 * s));
        b.Box({-2, 7, 0}, {14, 0.6f, 2});
        b.SetRotation(Quaternion::identity());
    }
    b.SetColor(d.Trim);
    b.Box({-2, 6.0f, 0}, {10, 0.5f, 26});  // the wings' membrane, spread out to the sides
    // The saddle's top is at y 5.2. The two guns mounted at 5.8 have housings reaching down to
    // about 4.6, so they sit sunk into it rather than hovering above.
    b.Box({0, 4.2f, 0}, {12, 2, 9});       // the saddle
    b.SetColor(d.Glow);
    b.Sphere({15.5f, 3.6f, 2.2f}, 0.6f, 8, 6);  // eyes
    b.Sphere({15.5f, 3.6f, -2.2f}, 0.6f, 8, 6);
}

const Design& DesignOf(int index) {
    static const Design designs[Count] = {
        // Mission 1: two cannons under the stub wings.
        {6000,
         3.0f,
         1500,
         8,
         3.0f,
         1.5f,
         Color::Hex(0x6d1b1b),
         Color::Hex(0x2b2b2b),
         Color::Hex(0xffb300),
         {{{0, 0, 0}, {28, 9, 12}}},
         8.0f,
         {{{6, -3.2f, 7.0f}, 1.0f}, {{-6, -3.2f, 7.0f}, 1.0f}},
         GunshipHull,
         true},
        // Mission 2: three turrets along the front of the hull.
        {12000,
         3.0f,
         3000,
         8,
         2.8f,
         1.4f,
         Color::Hex(0x4e5b31),
         Color::Hex(0x2e3320),
         Color::Hex(0x40c4ff),
         {{{0, 0, 0}, {26, 9, 15}}},
         9.0f,
         {{{-8, 1.5f, 7.5f}, 1.1f}, {{0, 1.5f, 7.5f}, 1.1f}, {{8, 1.5f, 7.5f}, 1.1f}},
         HoverTankHull,
         false},
        // Mission 3: three guns on the gondola's front.
        {20000,
         3.5f,
         5000,
         9,
         2.6f,
         1.3f,
         Color::Hex(0x78909c),
         Color::Hex(0x37474f),
         Color::Hex(0xffee58),
         {{{0, 3, 0}, {40, 15.4f, 15.4f}},
          {{2, -6.5f, 0}, {18, 4, 7}},
          {{-18, 3, 0}, {6, 18, 1}},
          {{-18, 3, 0}, {6, 1, 18}}},
         13.0f,
         {{{-6, -7.5f, 4.2f}, 1.1f}, {{3, -7.5f, 4.2f}, 1.1f}, {{11, -7.5f, 4.2f}, 1.1f}},
         AirshipHull,
         false},
        // Mission 4: four guns hung under the rim.
        {26000,
         3.0f,
         5000,
         9,
         2.6f,
         1.3f,
         Color::Hex(0x546e7a),
         Color::Hex(0x263238),
         Color::Hex(0x76ff03),
         {{{0, 0, 0}, {32, 3, 23}},
          {{0, 0, 0}, {23, 3, 32}},
          {{0, 3, 0}, {12, 12, 12}},
          {{0, -2.2f, 0}, {16, 1.5f, 16}}},
         7.0f,
         {{{-11, -3.4f, 11}, 1.2f}, {{-4, -3.4f, 15}, 1.2f}, {{4, -3.4f, 15}, 1.2f}, {{11, -3.4f, 11}, 1.2f}},
         MothershipHull,
         false},
        // Mission 5: four guns on the saddle and the shoulders.
        {36000,
         2.5f,
         6500,
         10,
         2.5f,
         1.25f,
         Color::Hex(0x4a3b2f),
         Color::Hex(0x7b1f1f),
         Color::Hex(0xff3d00),
         {{{0, 1, 0}, {34, 12, 12}}},
         10.0f,
         {{{-4, 5.8f, 4.8f}, 1.1f},
          {{4, 5.8f, 4.8f}, 1.1f},
          {{9, 1.5f, 5.2f}, 1.1f},
          {{-9, 1.5f, 5.2f}, 1.1f}},
         BeastHull,
         false},
    };
    // Wraps any index into the table, negative ones included: 7 gives row 2, and -1 gives -1, then
    // 4, then row 4. The first remainder alone would stay negative in C++.
    return designs[((index % Count) + Count) % Count];
}

// ---- interface over the parts --------------------------------------------------------------------

GameObject* WorldCanvas(engine::Transform* parent, const char* name, const Vector3& at, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform()->SetLocalPosition(at);
    // From here down sizes are in canvas units, while the position above is in the parent's units.
    // A bar 220 wide comes out 15.4 units wide in the world, a gun's 90 wide bar 6.3.
    g->transform()->SetLocalScale(Vector3::one() * CanvasScale);
    g->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    g->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return g;
}

engine::Image* Picture(engine::Transform* parent, const char* name, std::string_view sprite,
                       const Color& color, Vector2 size, Vector2 at = {}) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(sprite));
    image->SetColor(color);
    // The pictures only show state, so they must not catch touches meant for the controls.
    image->SetRaycastTarget(false);
    return image;
}

// A bar with a dark back, a red fill from the left and the percentage over it.
BossHealthCanvas* HealthCanvas(engine::Transform* parent, const Vector3& at, float width) {
    // The bar is 22 high inside a canvas of 50, which leaves room for the label's box of 40. The
    // dark back is 6 larger each way, a border of 3 around the fill.
    const Vector2 size{width, 22};
    GameObject* canvas = WorldCanvas(parent, "BossHealth", at, {width, 50});
    GameObject* bar = GameObject::Create("Bar", canvas->transform());
    bar->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    Picture(bar->transform(), "Back", "white", Color(0, 0, 0, 0.65f), {size.x + 6, size.y + 6});
    engine::Image* fill = Picture(bar->transform(), "HealthBar", "white", Color::Hex(0xe53935), size);
    // The fill amount only cuts the picture in the Filled type; the bar is drained by lowering
    // that amount, not by resizing the rectangle.
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Horizontal);
    fill->SetFillAmount(1.0f);
    GameObject* label = GameObject::Create("TxtHealth", bar->transform());
    label->AddComponent<engine::RectTransform>()->SetSizeDelta({width, 40});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("100%");
    text->SetFontSize(20);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    text->SetRaycastTarget(false);
    text->SetShadow(true, {2, -2});
    auto* health = canvas->AddComponent<BossHealthCanvas>();
    health->Bar = bar;
    health->HealthBar = fill;
    health->TxtHealth = text;
    return health;
}

// A round dial that fills clockwise as the gun charges, on a dark disc with a warning sign.
BossWarningCanvas* WarningCanvas(engine::Transform* gun, const Vector3& at, const Color& glow) {
    GameObject* canvas = WorldCanvas(gun, "BossWarning", at, {40, 40});
    GameObject* panel = GameObject::Create("Panel", canvas->transform());
    panel->AddComponent<engine::RectTransform>()->SetSizeDelta({40, 40});
    Picture(panel->transform(), "Back", "circle", Color(0, 0, 0, 0.6f), {40, 40});
    engine::Image* dial = Picture(panel->transform(), "WarningIcon", "circle", glow, {34, 34});
    dial->SetType(engine::ImageType::Filled);
    dial->SetFillMethod(engine::FillMethod::Radial360);
    dial->SetFillClockwise(true);
    // Starts empty, as the gun has not begun to charge. The disc behind is 40 across and the dial
    // 34, so a dark ring of 3 stays visible even when the dial is full.
    dial->SetFillAmount(0.0f);
    Picture(panel->transform(), "Sign", "warning", Color::white(), {20, 20});
    auto* warning = canvas->AddComponent<BossWarningCanvas>();
    warning->Panel = panel;
    warning->WarningIcon = dial;
    return warning;
}

// ---- effects ---------------------------------------------------------------------------------------

engine::ParticleSystem* Blast(engine::Transform* parent, const std::string& name, const Vector3& at,
                              float size, bool burning) {
    // One recipe for two effects. Burning loops, with 30 particles a second on top of a burst of
    // 20; otherwise a single burst of 60 goes off and ends. The size scales the radius, speeds and
    // particle sizes but not the lifetimes, so a larger blast spreads wider in the same time.
    GameObject* fx = GameObject::Create(name, parent);
    fx->transform()->SetLocalPosition(at);
    auto* p = fx->AddComponent<engine::ParticleSystem>();
    p->Loop = burning;
    p->Duration = burning ? 1.0f : 1.4f;
    p->PlayOnAwake = true;
    p->RateOverTime = burning ? 30.0f : 0.0f;
    p->Bursts = {{0.0f, burning ? 20 : 60}};
    p->Shape = engine::ParticleShape::Sphere;
    p->ShapeRadius = 0.8f * size;
    p->StartLifetime = {0.4f, 1.0f};
    p->StartSpeed = {2.0f * size, 7.0f * size};
    p->StartSize = {0.8f * size, 2.2f * size};
    p->StartColor = Color::Hex(0xffd54f);
    p->StartColorMax = Color::Hex(0xff5722);
    p->ColorOverLifetime = true;
    p->EndColor = {0.15f, 0.15f, 0.15f, 0};
    p->EndSizeMultiplier = 2.0f;
    // Particles stay where they were emitted, so a part that moves or falls leaves its smoke
    // behind instead of dragging it along.
    p->SimulationSpace = engine::ParticleSpace::World;
    // Built switched off: the effect waits until its object is activated, and PlayOnAwake then
    // starts it without a separate call.
    fx->SetActive(false);
    return p;
}

// ---- parts -------------------------------------------------------------------------------------------

// Kinematic while it flies; destroyed, it falls under gravity.
void Kinematic(GameObject& g, float mass) {
    auto* body = g.AddComponent<engine::Rigidbody>();
    body->SetMass(mass);
    body->SetKinematic(true);
    // Gravity has no effect on a kinematic body. Setting it now means that clearing the kinematic
    // flag is all it takes to make the part fall.
    body->SetUseGravity(true);
}

// Builds one gun as a child of the boss and fills in its component, but does not add it to the
// boss's list; Build does that. The boss component must already exist, since the gun keeps a
// pointer to it. The number n only goes into the object's name.
BossGun* BuildGun(GameObject& root, BossController& boss, const Design& d, const GunMount& mount, int n) {
    const float s = mount.Size * ModelScale;
    GameObject* g = GameObject::Create("BossGun_" + std::to_string(n), root.transform());
    g->SetTag(std::string(Tags::Boss));
    g->SetLayer(ActorLayers::Enemy);
    g->transform()->SetLocalPosition(mount.At * ModelScale);

    MeshBuilder b;
    b.SetColor(d.Trim);
    b.RoundedBox({0, 0, 0}, Vector3{2.6f, 2.2f, 2.6f} * s, 0.4f * s);  // turret housing
    b.SetColor(Color::Hex(0x212121));
    // A quarter turn about x lays the upright cylinders along z, the way the gun faces.
    b.SetRotation(Quaternion::Euler(90, 0, 0));
    b.Cylinder(Vector3{-0.55f, 0, 2.6f} * s, 0.32f * s, 3.2f * s, 10);  // twin barrels toward +z
    b.Cylinder(Vector3{0.55f, 0, 2.6f} * s, 0.32f * s, 3.2f * s, 10);
    b.SetRotation(Quaternion::identity());
    b.SetColor(d.Glow);
    b.Box(Vector3{0, 0.9f, 1.32f} * s, Vector3{1.4f, 0.3f, 0.1f} * s);  // sensor strip
    Render(*g, b.Build("BossGun"), TargetLook::Enemy(Color::white()));
    // Covers z -1.3 to 3.3 at size 1: the whole housing and most of the barrels, whose last 0.9
    // sticks out.
    g->AddComponent<engine::BoxCollider>(Vector3{0, 0, 1.0f} * s, Vector3{2.8f, 2.4f, 4.6f} * s);
    Kinematic(*g, 5.0f);

    auto* gun = g->AddComponent<BossGun>();
    gun->Health = d.GunHealth;
    gun->Damage = d.GunDamage;
    gun->TimeFire = d.TimeFire;
    gun->TimeNextShoot = d.TimeNextShoot;
    gun->BossController = &boss;

    GameObject* tip = GameObject::Create("GunTip", g->transform());
    // The barrels are centred at 2.6 and 3.2 long, so they end at 4.2; the tip lies 0.1 beyond
    // them and midway between the two.
    tip->transform()->SetLocalPosition(Vector3{0, 0, 4.3f} * s);
    gun->GunTip = tip->transform();

    GameObject* bullet = GameObject::Create("Bullet", g->transform());
    // The bullet is a child of the gun, as the tip is, so the tip's local position can be copied
    // directly. It starts hidden at the muzzle.
    bullet->transform()->SetLocalPosition(tip->transform()->localPosition());
    Render(*bullet, engine::MeshKit::Sphere(0.45f, 10, 8), Glowing(d.Glow));
    bullet->SetActive(false);
    gun->Bullet = bullet->transform();

    gun->Explosion = Blast(g->transform(), "Explosion", {0, 0.5f, 0}, 1.2f * s, true)->gameObject();
    // The first term follows the gun's size and the second is a fixed gap. At size 1.1 the bar's
    // centre is 4.76 above the gun and the dial's 7.76; the dial is 2.8 across, so it clears the
    // bar.
    gun->BossHealth = HealthCanvas(g->transform(), Vector3{0, 1.6f * s + 3.0f, 0}, 90);
    gun->BossWarning = WarningCanvas(g->transform(), Vector3{0, 1.6f * s + 6.0f, 0}, d.Glow);
    return gun;
}

// Turns an empty root into a finished boss. The hull is drawn on a child, but the colliders, the
// body and the boss component sit on the root itself, so the guns and effects hang from the object
// that moves.
void Build(GameObject& root, int index) {
    const Design& d = DesignOf(index);
    root.SetTag(std::string(Tags::Boss));
    root.SetLayer(ActorLayers::Enemy);

    GameObject* hull = GameObject::Create("Hull", root.transform());
    hull->transform()->SetLocalScale(Vector3::one() * ModelScale);
    MeshBuilder b;
    d.Hull(b, d);
    Render(*hull, b.Build("BossHull"), TargetLook::Enemy(Color::white()));
    // The blades are their own object because spinning them must not turn the hull. They sit at y
    // 5.8, just above the mast, which ends at 5.7.
    if (d.Rotor) {
        GameObject* rotor = GameObject::Create("Rotor", root.transform());
        rotor->transform()->SetLocalPosition(Vector3{0, 5.8f, 0} * ModelScale);
        rotor->transform()->SetLocalScale(Vector3::one() * ModelScale);
        rotor->AddComponent<RotorSpin>()->Speed = 540.0f;
        MeshBuilder blades;
        blades.SetColor(Color::Hex(0x1b1b1b));
        blades.Box({0, 0, 0}, {30, 0.3f, 1.2f});
        blades.Box({0, 0, 0}, {1.2f, 0.3f, 30});
        Render(*rotor, blades.Build("BossRotor"), TargetLook::Enemy(Color::white()));
    }

    // Kept so that each gun can be paired with every hull box further down.
    std::vector<engine::BoxCollider*> hullColliders;
    for (const Box& box : d.Colliders)
        hullColliders.push_back(
            root.AddComponent<engine::BoxCollider>(box.Center * ModelScale, box.Size * ModelScale));
    // The first box stands for the whole body when the explosions are placed, so a design needs at
    // least one collider and its main one must come first.
    const Vector3 size = d.Colliders.front().Size * ModelScale;
    Kinematic(root, 50.0f);
    auto* boss = root.AddComponent<BossController>();
    boss->Health = d.Health;
    boss->SpeedMove = d.SpeedMove;
    boss->BossHealth = HealthCanvas(root.transform(), {0, d.BarHeight * ModelScale + 4.0f, 0}, 220);

    // Offsets as fractions of the main box. With the gunship's 28 by 9 by 12 the first blast lands
    // at (-8.4, 1.8, 3.6). Values within half a unit either way stay inside the box.
    const Vector3 bursts[BodyExplosions] = {
        {-0.3f, 0.2f, 0.3f}, {0.3f, -0.2f, 0.2f}, {0, 0.3f, -0.2f}, {0, 0, 0}};
    for (int i = 0; i < BodyExplosions; ++i) {
        const Vector3 at{bursts[i].x * size.x, bursts[i].y * size.y, bursts[i].z * size.z};
        // The last blast sits at the centre and is larger, 4.0 against 2.5, so the list must keep
        // this order for the chain to finish on the big one.
        boss->ExplosionList.emplace_back(Blast(root.transform(), "Explosion_" + std::to_string(i), at,
                                               (i + 1 == BodyExplosions ? 4.0f : 2.5f) * ModelScale, false));
    }
    for (size_t i = 0; i < d.Guns.size(); ++i) {
        // Guns are numbered from 1, while the explosions above count from 0.
        BossGun* gun = BuildGun(root, *boss, d, d.Guns[i], static_cast<int>(i) + 1);
        // A gun shot off drops past the body instead of being thrown by it.
        for (engine::BoxCollider* hull : hullColliders)
            engine::Physics::IgnoreCollision(hull, gun->GetComponent<engine::BoxCollider>());
        boss->GunList.emplace_back(gun);
    }
}

}  // namespace

// Counts from 1 where the index counts from 0, and does not wrap: only DesignOf folds an index
// outside the table.
std::string Name(int index) {
    return "Boss_" + std::to_string(index + 1);
}

// The list is built on the first call and shared afterwards, so the reference stays valid for the
// rest of the program. Each builder captures its index by value, as the loop variable is gone by
// the time the list is returned.
const std::vector<engine::PrefabRef>& All() {
    static const std::vector<engine::PrefabRef> bosses = [] {
        std::vector<engine::PrefabRef> list;
        for (int i = 0; i < Count; ++i)
            list.push_back(engine::MakePrefab(Name(i), [i](GameObject& root) { Build(root, i); }));
        return list;
    }();
    return bosses;
}

// Made once and shared. The name comes from the pool's own constants, so the effect and the pool's
// key cannot drift apart.
engine::PrefabRef BulletHit() {
    static const engine::PrefabRef hit =
        WeaponEffectsTemplate::Explosion(std::string(PoolConstants::FX_Bullet_Hit), 0.5f, 1.0f);
    return hit;
}

// Call this after the kill counter is on the canvas: it is looked up once, by name, and one added
// later would not be hidden.
BossMode* BuildMode(engine::Transform& canvas, GameObject& helicopter) {
    auto* mode = GameObject::Create("BossMode", &canvas)->AddComponent<BossMode>();
    GameObject* panel = SceneKit::Panel(&canvas, "PanelBoss", {0, 345}, {760, 80}, SceneKit::Palette::Shade);
    SceneKit::Label(panel->transform(), "Caption", "HELICOPTER", {-250, 0}, {240, 70}, 34);
    SceneKit::Panel(panel->transform(), "HealthBack", {110, 0}, {460, 44}, {0, 0, 0, 0.7f});
    GameObject* fill =
        SceneKit::Panel(panel->transform(), "HealthBar", {110, 0}, {450, 34}, SceneKit::Palette::Green);
    auto* bar = fill->GetComponent<engine::Image>();
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillAmount(1.0f);
    bar->SetRaycastTarget(false);
    // The panel starts hidden. The mode keeps it together with the bar inside it, to show and to
    // drain.
    panel->SetActive(false);
    mode->Panel = panel;
    mode->HealthBar = bar;

    // A child of the panel, so its position counts from the panel's centre, 200 below it, and it
    // can only be seen while the panel itself is shown.
    GameObject* warning = SceneKit::Label(panel->transform(), "PanelWarning", "WARNING: BOSS INCOMING!",
                                          {0, -200}, {1400, 140}, 86);
    auto* text = warning->GetComponent<engine::Text>();
    text->SetColor(Color::Hex(0xff5252));
    text->SetShadow(true, {5, -5});
    mode->PanelWarning = warning;
    // The counter is optional; without it the hide list simply gets no entry here.
    if (engine::Transform* kills = canvas.Find("PanelKill_UI"))
        mode->HideList.emplace_back(kills->gameObject());

    // The same point as the middle of the drift markers below, so a change to one should be made
    // to the other.
    mode->SpawnPos = {BossPoint::DriftX, 3, 0};
    mode->SpawnRot = {0, 90, 0};
    mode->BossList = All();

    // The drift box in the helicopter's frame: across the avenue and a little up and down.
    GameObject* box = GameObject::Create("BossPoint", helicopter.transform());
    auto* points = box->AddComponent<BossPoint>();
    // The first pair sets the range along z, -8 to 8, and the second the range in height, 0 to 6.
    // They share one x, which keeps the distance from the helicopter constant.
    const Vector3 markers[4] = {{BossPoint::DriftX, 3, -8},
                                {BossPoint::DriftX, 3, 8},
                                {BossPoint::DriftX, 0, 0},
                                {BossPoint::DriftX, 6, 0}};
    for (int i = 0; i < 4; ++i) {
        GameObject* marker = GameObject::Create("Point_" + std::to_string(i), box->transform());
        // Local to the box, which sits under the helicopter, so the markers travel and turn with
        // it.
        marker->transform()->SetLocalPosition(markers[i]);
        points->PointList.emplace_back(marker->transform());
    }
    return mode;
}

}  // namespace BossTemplate
