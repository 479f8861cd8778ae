/*
 * Assembles guns from simple meshes, either for play or for display. A family function builds the
 * model and returns a Layout, the measured points on which scopes, grips, muzzle and magazine are
 * then hung, so those parts need no knowledge of the family. Build adds the attachments with their
 * components, the manager that holds them, the animator and the Weapon filled from the settings.
 * BuildDisplay makes the same model and attachments without any of the game components.
 */
#include "game/templates/GunTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ProceduralIcons.h"
#include "game/player/Grip.h"
#include "game/player/GunFamilySettings.h"
#include "game/player/Magazine.h"
#include "game/player/Muzzle.h"
#include "game/player/PlayerLayers.h"
#include "game/player/Scope.h"
#include "game/player/ScopeSettings.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponAttachmentManager.h"
#include "game/templates/ArmsControllerTemplate.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/SceneKit.h"
#include "game/templates/WeaponEffectsTemplate.h"

namespace GunTemplate {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Where a family's model puts what the rest of the gun hangs on: the top of the body (sights), the
// barrel's axis height and far end (muzzle), the fore-end's underside and middle (grips), and the
// magazine's size, place and forward rake.
struct Layout {
    // Highest surface of the body or rail. Scopes and the iron sight stand on it.
    float top = 0.0f;
    // Height of the barrel's axis, which the muzzle shares.
    float barrelHeight = 0.0f;
    // The z of the barrel's far end; the muzzle goes just beyond it.
    float barrelEnd = 0.0f;
    // Lowest surface of the fore-end, from which grips hang down.
    float foreEndBottom = 0.0f;
    float foreEndMiddle = 0.0f;
    // A zero height means the family has no visible magazine; Build then makes an empty object for
    // it.
    Vector3 magazineSize;
    Vector3 magazineAt;
    // Degrees about x.
    float magazineRake = 0.0f;
};

// Makes a new material on each call, so parts share one only when they are given the same pointer.
std::shared_ptr<engine::Material> Paint(Color color) {
    return engine::Material::Create(engine::ShaderKind::Lit, color);
}

// Adds a mesh child and puts it on the first-person layer. The layer is set on each part, since
// setting it on the gun covers the gun object only here.
GameObject* Part(GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                 const std::shared_ptr<engine::Material>& material, const Vector3& at) {
    GameObject* g = SceneKit::MeshChild(parent, name, std::move(mesh), {material}, at);
    g->SetLayer(PlayerLayers::FirstPerson);
    return g;
}

// A few shared tones so the parts separate under the sun: blued steel, dark metal, grey polymer,
// wood, the launcher's olive and a painted accent.
struct Palette {
    std::shared_ptr<engine::Material> steel, metal, polymer, rubber, wood, woodDark, olive, accent;
};

Palette MakePalette() {
    // Filled by position, so the order must match the members of Palette: steel, metal, polymer,
    // rubber, wood, woodDark, olive, accent.
    return {Paint(Color::Hex(0x2a2c30)), Paint(Color::Hex(0x474b51)), Paint(Color::Hex(0x6b6f74)),
            Paint(Color::Hex(0x1d1e20)), Paint(Color::Hex(0x8b5a2b)), Paint(Color::Hex(0x6a4221)),
            Paint(Color::Hex(0x5f6b44)), Paint(Color::Hex(0xc9a23c))};
}

// Returns the object it was given so that it can wrap the call that makes the part.
GameObject* Turned(GameObject* g, const Vector3& euler) {
    g->transform()->SetLocalEulerAngles(euler);
    return g;
}

// A cylinder along the gun's forward axis, centred at `at`.
GameObject* Tube(GameObject& gun, const std::string& name, float radius, float length,
                 const std::shared_ptr<engine::Material>& material, const Vector3& at, int segments = 10) {
    // The cylinder mesh stands along y, and 90 degrees about x lays it along z.
    return Turned(Part(gun, name, engine::MeshKit::Cylinder(radius, length, segments), material, at),
                  {90, 0, 0});
}

// The barrel from `from` to `to` along z at `height`; returns its far end, where the muzzle goes.
float Barrel(GameObject& gun, float radius, float height, float from, float to,
             const std::shared_ptr<engine::Material>& material) {
    // Length and centre come from the two ends, so `to` must be greater than `from`. For the
    // rifle, 0.13 to 0.49 gives a length of 0.36 centred at 0.31.
    Tube(gun, "Barrel", radius, to - from, material, {0, height, (from + to) * 0.5f});
    return to;
}

// Each family's model, z forward and y up, the body centred on the gun's origin. Only Body, Barrel
// and Handle are named for the rest of the game; the magazine, sights, grips and muzzle are added
// by Build from the returned layout.
Layout Rifle(GameObject& gun, const Palette& c) {
    Part(gun, "Body", engine::MeshKit::Box({0.05f, 0.085f, 0.26f}), c.metal, {0, 0, 0});
    // Rests on the body: its underside is at 0.0485 - 0.006 = 0.0425, half the body's height of
    // 0.085.
    Part(gun, "Rail", engine::MeshKit::Box({0.026f, 0.012f, 0.25f}), c.steel, {0, 0.0485f, 0.0f});
    Part(gun, "Stock", engine::MeshKit::Box({0.04f, 0.066f, 0.14f}), c.polymer, {0, -0.008f, -0.2f});
    Part(gun, "ButtPad", engine::MeshKit::Box({0.044f, 0.08f, 0.016f}), c.rubber, {0, -0.012f, -0.278f});
    const float end = Barrel(gun, 0.011f, 0.012f, 0.13f, 0.49f, c.steel);
    Part(gun, "Handguard", engine::MeshKit::RoundedBox({0.048f, 0.056f, 0.2f}, 0.01f), c.polymer,
         {0, 0.008f, 0.23f});
    Part(gun, "FrontSight", engine::MeshKit::Box({0.01f, 0.042f, 0.014f}), c.steel, {0, 0.033f, 0.36f});
    // Half its length is taken off the end, so it covers the last 0.04 of the barrel and finishes
    // flush with it.
    Tube(gun, "FlashHider", 0.015f, 0.04f, c.rubber, {0, 0.012f, end - 0.02f});
    Turned(Part(gun, "Handle", engine::MeshKit::Box({0.034f, 0.09f, 0.04f}), c.rubber, {0, -0.083f, -0.09f}),
           {18, 0, 0});
    Part(gun, "TriggerGuard", engine::MeshKit::Box({0.01f, 0.006f, 0.05f}), c.steel, {0, -0.072f, -0.035f});
    // These numbers follow from the parts above and must be changed with them. The top is the
    // rail's, 0.0485 + 0.006 = 0.0545, and the fore-end's underside is the handguard's, 0.008 -
    // 0.028 = -0.02. The magazine leans the opposite way to the handle, -14 against 18 degrees.
    return {.top = 0.0545f,
            .barrelHeight = 0.012f,
            .barrelEnd = end,
            .foreEndBottom = -0.02f,
            .foreEndMiddle = 0.25f,
            .magazineSize = {0.03f, 0.15f, 0.055f},
            .magazineAt = {0, -0.1f, 0.045f},
            .magazineRake = -14.0f};
}

Layout Smg(GameObject& gun, const Palette& c) {
    Part(gun, "Body", engine::MeshKit::Box({0.046f, 0.08f, 0.22f}), c.metal, {0, 0, 0});
    Part(gun, "Rail", engine::MeshKit::Box({0.022f, 0.01f, 0.15f}), c.steel, {0, 0.045f, 0.01f});
    const float end = Barrel(gun, 0.01f, 0.01f, 0.11f, 0.28f, c.steel);
    Part(gun, "Handguard", engine::MeshKit::RoundedBox({0.044f, 0.05f, 0.09f}, 0.01f), c.polymer,
         {0, 0.004f, 0.155f});
    Part(gun, "FrontSight", engine::MeshKit::Box({0.008f, 0.03f, 0.01f}), c.steel, {0, 0.03f, 0.24f});
    // The folded-out wire stock: two thin struts and a butt plate.
    Tube(gun, "StockStrutTop", 0.0045f, 0.16f, c.steel, {0, 0.018f, -0.19f}, 6);
    // Both struts run from z = -0.27 to -0.11, so they start at the butt plate and end at the back
    // face of the body, half of 0.22 behind the origin.
    Tube(gun, "StockStrutBottom", 0.0045f, 0.16f, c.steel, {0, -0.024f, -0.19f}, 6);
    Part(gun, "ButtPlate", engine::MeshKit::Box({0.03f, 0.072f, 0.012f}), c.rubber, {0, -0.003f, -0.27f});
    Turned(
        Part(gun, "Handle", engine::MeshKit::Box({0.032f, 0.085f, 0.038f}), c.polymer, {0, -0.078f, -0.06f}),
        {14, 0, 0});
    Part(gun, "TriggerGuard", engine::MeshKit::Box({0.01f, 0.006f, 0.045f}), c.steel, {0, -0.066f, -0.012f});
    // The top is the rail's, 0.045 + 0.005 = 0.05, and the underside is the handguard's, 0.004 -
    // 0.025 = -0.021. The magazine hangs straight down.
    return {.top = 0.05f,
            .barrelHeight = 0.01f,
            .barrelEnd = end,
            .foreEndBottom = -0.021f,
            .foreEndMiddle = 0.16f,
            .magazineSize = {0.028f, 0.2f, 0.04f},
            .magazineAt = {0, -0.13f, 0.05f},
            .magazineRake = 0.0f};
}

Layout Pistol(GameObject& gun, const Palette& c) {
    // The body is the frame; the slide rides over it and carries the sights.
    Part(gun, "Body", engine::MeshKit::Box({0.032f, 0.034f, 0.17f}), c.polymer, {0, -0.015f, 0});
    Part(gun, "Slide", engine::MeshKit::Box({0.035f, 0.036f, 0.19f}), c.metal, {0, 0.02f, 0.01f});
    Part(gun, "EjectionPort", engine::MeshKit::Box({0.014f, 0.004f, 0.04f}), c.rubber,
         {0.006f, 0.038f, 0.03f});
    // The slide ends at 0.01 + 0.095 = 0.105, so only the last 0.01 of this short barrel shows in
    // front of it.
    const float end = Barrel(gun, 0.008f, 0.02f, 0.095f, 0.115f, c.rubber);
    Part(gun, "FrontSight", engine::MeshKit::Box({0.006f, 0.009f, 0.008f}), c.rubber, {0, 0.042f, 0.095f});
    Turned(
        Part(gun, "Handle", engine::MeshKit::Box({0.033f, 0.11f, 0.048f}), c.polymer, {0, -0.082f, -0.06f}),
        {15, 0, 0});
    Part(gun, "TriggerGuard", engine::MeshKit::Box({0.009f, 0.006f, 0.045f}), c.polymer,
         {0, -0.058f, 0.015f});
    Part(gun, "TriggerGuardFront", engine::MeshKit::Box({0.009f, 0.026f, 0.006f}), c.polymer,
         {0, -0.045f, 0.036f});
    // The top is the slide's, 0.02 + 0.018 = 0.038, and the underside is the frame's, -0.015 -
    // 0.017 = -0.032. The magazine is thinner than the handle and has the same 15 degree tilt, so
    // it sits inside the grip with only its foot showing. Turn one and the other must follow.
    return {.top = 0.038f,
            .barrelHeight = 0.02f,
            .barrelEnd = end,
            .foreEndBottom = -0.032f,
            .foreEndMiddle = 0.06f,
            .magazineSize = {0.026f, 0.1f, 0.04f},
            .magazineAt = {0, -0.093f, -0.064f},
            .magazineRake = 15.0f};
}

Layout Shotgun(GameObject& gun, const Palette& c) {
    Part(gun, "Body", engine::MeshKit::Box({0.048f, 0.075f, 0.2f}), c.steel, {0, 0, 0});
    const float end = Barrel(gun, 0.012f, 0.016f, 0.1f, 0.6f, c.steel);
    Part(gun, "Bead", engine::MeshKit::Box({0.006f, 0.008f, 0.006f}), c.accent, {0, 0.032f, end - 0.01f});
    // The tube magazine under the barrel, the pump sliding on it.
    Tube(gun, "TubeMagazine", 0.011f, 0.42f, c.metal, {0, -0.014f, 0.31f});
    // Continues the tube: that ends at 0.31 + 0.21 = 0.52, and the cap covers 0.52 to 0.54.
    Tube(gun, "TubeCap", 0.013f, 0.02f, c.steel, {0, -0.014f, 0.53f});
    Part(gun, "Pump", engine::MeshKit::RoundedBox({0.044f, 0.038f, 0.15f}, 0.012f), c.wood,
         {0, -0.014f, 0.25f});
    Turned(Part(gun, "Stock", engine::MeshKit::Box({0.04f, 0.062f, 0.19f}), c.wood, {0, -0.028f, -0.19f}),
           {-8, 0, 0});
    Part(gun, "ButtPad", engine::MeshKit::Box({0.042f, 0.078f, 0.016f}), c.rubber, {0, -0.042f, -0.29f});
    Turned(
        Part(gun, "Handle", engine::MeshKit::Box({0.036f, 0.07f, 0.045f}), c.woodDark, {0, -0.055f, -0.085f}),
        {22, 0, 0});
    Part(gun, "TriggerGuard", engine::MeshKit::Box({0.01f, 0.006f, 0.05f}), c.steel, {0, -0.062f, -0.02f});
    // There is no rail, so the top is that of the body, half of 0.075. The underside is the
    // pump's, -0.014 - 0.019 = -0.033, so grips hang from the pump. The magazine is just a thin
    // plate under the body; the tube above is plain decoration and carries no component.
    return {.top = 0.0375f,
            .barrelHeight = 0.016f,
            .barrelEnd = end,
            .foreEndBottom = -0.033f,
            .foreEndMiddle = 0.25f,
            .magazineSize = {0.03f, 0.02f, 0.07f},
            .magazineAt = {0, -0.04f, 0.03f},
            .magazineRake = 0.0f};
}

Layout Sniper(GameObject& gun, const Palette& c) {
    Part(gun, "Body", engine::MeshKit::Box({0.048f, 0.07f, 0.28f}), c.metal, {0, 0, 0});
    Part(gun, "Rail", engine::MeshKit::Box({0.024f, 0.012f, 0.24f}), c.steel, {0, 0.041f, 0});
    const float end = Barrel(gun, 0.016f, 0.012f, 0.14f, 0.72f, c.steel);
    // Flush with the end of the barrel, covering z = 0.67 to 0.72.
    Tube(gun, "MuzzleBrake", 0.022f, 0.05f, c.rubber, {0, 0.012f, end - 0.025f});
    Part(gun, "ForeStock", engine::MeshKit::RoundedBox({0.05f, 0.046f, 0.26f}, 0.01f), c.olive,
         {0, -0.02f, 0.27f});
    // A thumbhole stock: comb above, bar below, the grip closing the hole at the front.
    Part(gun, "StockComb", engine::MeshKit::Box({0.04f, 0.03f, 0.21f}), c.olive, {0, 0.012f, -0.245f});
    // Its upper face is at -0.07 and the comb's lower face at -0.003, which leaves a hole 0.067
    // high between them.
    Part(gun, "StockLower", engine::MeshKit::Box({0.04f, 0.03f, 0.17f}), c.olive, {0, -0.085f, -0.265f});
    Part(gun, "ButtPlate", engine::MeshKit::Box({0.044f, 0.13f, 0.025f}), c.rubber, {0, -0.035f, -0.36f});
    Turned(Part(gun, "Handle", engine::MeshKit::Box({0.036f, 0.1f, 0.045f}), c.olive, {0, -0.07f, -0.155f}),
           {14, 0, 0});
    // The bolt handle sticks out on the right, a knob on its end.
    Turned(
        Part(gun, "BoltArm", engine::MeshKit::Cylinder(0.005f, 0.05f, 6), c.steel, {0.047f, 0.008f, -0.08f}),
        {0, 0, 75});
    // Placed at the outer end of the arm. Half the arm's length, 0.025, turned by 75 degrees
    // reaches 0.024 sideways and 0.006 down, so from (0.047, 0.008) it ends at about (0.071,
    // 0.002). Move or turn the arm and this has to be worked out again.
    Part(gun, "BoltKnob", engine::MeshKit::Sphere(0.012f, 8, 6), c.rubber, {0.071f, 0.002f, -0.08f});
    Part(gun, "TriggerGuard", engine::MeshKit::Box({0.01f, 0.006f, 0.05f}), c.steel, {0, -0.062f, -0.09f});
    // The top is the rail's, 0.041 + 0.006 = 0.047, and the underside is the fore stock's, -0.02 -
    // 0.023 = -0.043.
    return {.top = 0.047f,
            .barrelHeight = 0.012f,
            .barrelEnd = end,
            .foreEndBottom = -0.043f,
            .foreEndMiddle = 0.3f,
            .magazineSize = {0.032f, 0.055f, 0.07f},
            .magazineAt = {0, -0.055f, 0.05f},
            .magazineRake = 0.0f};
}

Layout Launcher(GameObject& gun, const Palette& c) {
    // The tube's radius. The flare, bands, sight frame and layout are all set from it, so the
    // launcher can be made thicker here; the handle and trigger guard keep their own places.
    constexpr float radius = 0.044f;
    // The body is the tube itself, flared at the back.
    Tube(gun, "Body", radius, 0.7f, c.olive, {0, 0, 0.02f}, 14);
    // Joins the tube's rear end at z = 0.02 - 0.35 = -0.33, and the lip carries on from -0.38 to
    // -0.4.
    Tube(gun, "Flare", radius + 0.012f, 0.05f, c.olive, {0, 0, -0.355f}, 14);
    Tube(gun, "FlareLip", radius + 0.018f, 0.02f, c.rubber, {0, 0, -0.39f}, 14);
    Tube(gun, "BandRear", radius + 0.003f, 0.02f, c.rubber, {0, 0, -0.15f}, 14);
    Tube(gun, "BandFront", radius + 0.003f, 0.03f, c.accent, {0, 0, 0.3f}, 14);
    // A short rim, slightly wider than the tube and overlapping its front end at 0.37. It also
    // supplies the "Barrel" object that the other families have.
    const float end = Barrel(gun, radius + 0.005f, 0, 0.35f, 0.4f, c.rubber);
    Part(gun, "SightFrame", engine::MeshKit::Box({0.026f, 0.03f, 0.008f}), c.rubber,
         {0, radius + 0.015f, 0.2f});
    Turned(Part(gun, "Handle", engine::MeshKit::Box({0.034f, 0.09f, 0.045f}), c.rubber, {0, -0.09f, -0.05f}),
           {12, 0, 0});
    Part(gun, "TriggerGuard", engine::MeshKit::Box({0.01f, 0.006f, 0.05f}), c.rubber, {0, -0.075f, 0.0f});
    // The tube is centred on the origin, so the radius serves as top and, negated, as underside.
    // The empty magazine size tells Build to draw none.
    return {.top = radius,
            .barrelHeight = 0,
            .barrelEnd = end,
            .foreEndBottom = -radius,
            .foreEndMiddle = 0.15f,
            .magazineSize = {},
            .magazineAt = {0, -radius, 0},
            .magazineRake = 0.0f};
}

// Builds the family's model and hands its layout on. The rifle case breaks out to the last line,
// so a value outside the enum also gets a rifle. With no default case, a compiler can warn when a
// family is added but not handled.
Layout Model(GameObject& gun, GunFamily family, const Palette& colors) {
    switch (family) {
        case GunFamily::Pistol:
            return Pistol(gun, colors);
        case GunFamily::Smg:
            return Smg(gun, colors);
        case GunFamily::Shotgun:
            return Shotgun(gun, colors);
        case GunFamily::Sniper:
            return Sniper(gun, colors);
        case GunFamily::Launcher:
            return Launcher(gun, colors);
        case GunFamily::Rifle:
            break;
    }
    return Rifle(gun, colors);
}

// The submachine gun has no case of its own and shares the rifle's sound.
const char* FireClip(GunFamily family) {
    switch (family) {
        case GunFamily::Pistol:
            return "sfx_gun_pistol";
        case GunFamily::Shotgun:
            return "sfx_gun_shotgun";
        case GunFamily::Sniper:
            return "sfx_gun_sniper";
        case GunFamily::Launcher:
            return "sfx_gun_rocket";
        default:
            return "sfx_gun_rifle";
    }
}

// While aiming the gun barely sways.
Sway Steadied(Sway s) {
    // Works on the copy passed by value, so the family's shared settings stay as they are. Looking
    // and moving sway, in both location and rotation, drop to a quarter.
    for (Transformation* t : {&s.look, &s.movement}) {
        for (Direction* d : {&t->location, &t->rotation}) {
            d->horizontal *= 0.25f;
            d->vertical *= 0.25f;
        }
    }
    return s;
}

// Catalogue scope `id`'s tube with its glass, on top of the body.
GameObject* ScopeModel(GameObject& gun, int id, const ScopeSettings& look, float top) {
    // The tube is raised by its own radius so that it rests on the body, whatever its size.
    GameObject* g =
        Part(gun, "Scope_" + std::to_string(id), engine::MeshKit::Cylinder(look.Radius, look.Length, 12),
             Paint(Color::Hex(0x202226)), {0, top + look.Radius, 0.02f});
    g->transform()->SetLocalEulerAngles({90, 0, 0});
    auto* renderer = g->GetComponent<engine::MeshRenderer>();
    auto glass = engine::Material::Create(engine::ShaderKind::Lit, Color{0.3f, 0.55f, 0.8f, 0.6f});
    glass->SetBlendMode(engine::BlendMode::Alpha);
    // The glass goes in the second slot, index 1. AddScope relies on that index to hide it.
    renderer->SetSharedMaterials({renderer->sharedMaterial(), glass});
    return g;
}

// Catalogue grip `id` under the fore-end; taller grips for higher ids.
GameObject* GripModel(GameObject& gun, int id, const Palette& colors, const Layout& at) {
    // Id 1 is 0.075 tall and id 2 is 0.09. Half the height is taken off the fore-end's underside,
    // so the grip's upper face touches it and longer grips grow downwards.
    const float height = 0.06f + 0.015f * static_cast<float>(id);
    return Part(gun, "Grip_" + std::to_string(id), engine::MeshKit::Box({0.03f, height, 0.03f}),
                colors.rubber, {0, at.foreEndBottom - height * 0.5f, at.foreEndMiddle});
}

// A sight on the gun: the iron sight (id 0) or catalogue scope `id`, on top of the body.
Scope* AddScope(GameObject& gun, int id, const GunSettings& settings, const GunFamilySettings& family,
                float top) {
    // Falls back to the iron sight for any id the catalogue does not have, not just for 0. Build
    // counts on 0 being absent from the catalogue.
    const ScopeSettings* look = ScopeSettings::Find(id);
    if (look == nullptr) {
        // The box is 0.02 high, so adding 0.01 stands it on the body.
        GameObject* g = Part(gun, "IronSight", engine::MeshKit::Box({0.015f, 0.02f, 0.015f}),
                             Paint(Color::Hex(0x1c1c1c)), {0, top + 0.01f, 0.05f});
        auto* scope = g->AddComponent<Scope>();
        // An iron sight takes its zoom and spread from the gun, while a scope takes them from the
        // catalogue and behaves the same on each gun.
        scope->fieldOfViewMultiplierAim = settings.IronSightFieldOfViewAim;
        scope->fieldOfViewMultiplierAimWeapon = settings.IronSightFieldOfViewAimWeapon;
        scope->multiplierSpread = settings.IronSightSpread;
        scope->multiplierMouseSensitivity = 0.9f;
        scope->aimingSway = Steadied(family.GunSway);
        scope->Reticle = ScopeReticle::Iron;
        return scope;
    }
    GameObject* g = ScopeModel(gun, id, *look, top);
    // The glass, swapped for a hidden material while aiming so it does not block the view.
    auto* renderer = g->GetComponent<engine::MeshRenderer>();
    // Fully transparent with alpha blending on, so a surface drawn with it cannot be seen. A new
    // one is made for each scope.
    auto hidden = engine::Material::Create(engine::ShaderKind::Unlit, Color{0, 0, 0, 0});
    hidden->SetBlendMode(engine::BlendMode::Alpha);
    auto* scope = g->AddComponent<Scope>();
    scope->meshRenderer = renderer;
    // The slot ScopeModel gave the glass. Index 0 is the tube, which stays visible while aiming.
    scope->materialIndex = 1;
    scope->materialHidden = hidden;
    scope->fieldOfViewMultiplierAim = look->FieldOfViewMultiplierAim;
    scope->fieldOfViewMultiplierAimWeapon = look->FieldOfViewMultiplierAimWeapon;
    scope->multiplierSpread = look->MultiplierSpread;
    scope->multiplierMouseSensitivity = look->MultiplierMouseSensitivity;
    scope->offsetAimingLocation = look->OffsetAimingLocation;
    scope->sprite = engine::ProceduralIcons::Get("scope_" + std::to_string(id));
    scope->aimingSway = Steadied(family.GunSway);
    // The two lightest are open sights (a dot, a holographic ring); the rest magnify.
    scope->Reticle = id == 1   ? ScopeReticle::Dot
                     : id == 2 ? ScopeReticle::Holo
                     : id < 6  ? ScopeReticle::Cross
                               : ScopeReticle::MilDot;
    return scope;
}
}  // namespace

// Call once on a bare gun object. The model comes first because its layout places everything after
// it, and the manager is added before the loops that fill its arrays.
void Build(GameObject& gun, const GunSettings& settings) {
    const GunFamilySettings& family = GunFamilySettings::Of(settings.Family);
    gun.SetLayer(PlayerLayers::FirstPerson);
    const Palette colors = MakePalette();
    const Layout at = Model(gun, settings.Family, colors);

    auto* manager = gun.AddComponent<WeaponAttachmentManager>();
    // The iron sight is kept apart from the array and stays active, so the gun has a sight when no
    // scope is chosen.
    manager->scopeDefaultBehaviour = AddScope(gun, 0, settings, family, at.top);
    for (int id = 1; id <= settings.ScopeCount; ++id) {
        Scope* scope = AddScope(gun, id, settings, family, at.top);
        // Each scope is built now and switched off, so changing scopes later is a matter of
        // switching objects and builds nothing.
        scope->gameObject()->SetActive(false);
        // Ids start at 1 and the array at 0, so scope `id` is at index id - 1. The order of the
        // loop must be kept for that to hold; the grips below follow the same rule.
        manager->scopeArray.emplace_back(scope);
    }
    for (int id = 1; id <= settings.GripCount; ++id) {
        GameObject* g = GripModel(gun, id, colors, at);
        auto* grip = g->AddComponent<Grip>();
        grip->sprite = engine::ProceduralIcons::Get("grip_" + std::to_string(id));
        g->SetActive(false);
        manager->gripArray.emplace_back(grip);
    }

    GameObject* muzzleObject = GameObject::Create("Muzzle", gun.transform());
    muzzleObject->SetLayer(PlayerLayers::FirstPerson);
    // A small step of 0.005 past the barrel keeps the flash from starting inside the metal. For
    // the rifle that is z = 0.495.
    muzzleObject->transform()->SetLocalPosition({0, at.barrelHeight, at.barrelEnd + 0.005f});
    auto* muzzle = muzzleObject->AddComponent<Muzzle>();
    // The muzzle is its own socket, so the flash starts from this object's place and direction.
    muzzle->socket = muzzleObject->transform();
    muzzle->prefabFlashParticles = WeaponEffectsTemplate::MuzzleFlash();
    // A rocket gets more than twice the flash particles of a bullet.
    muzzle->flashParticlesCount = settings.Ammunition == GunAmmunition::Rocket ? 12 : 5;
    muzzle->prefabFlashLight = WeaponEffectsTemplate::MuzzleLight();
    muzzle->flashLightDuration = 0.05f;
    muzzle->audioClipFire = engine::AudioClip::Find(FireClip(settings.Family));
    manager->muzzleArray = {muzzle};

    // The object is made in either case because the Magazine component, which holds the ammunition
    // total, needs one to sit on. The launcher takes the second branch and gets an empty object at
    // the gun's origin.
    GameObject* magazineObject = at.magazineSize.y > 0.0f
                                     ? Turned(Part(gun, "Magazine", engine::MeshKit::Box(at.magazineSize),
                                                   colors.metal, at.magazineAt),
                                              {at.magazineRake, 0, 0})
                                     : GameObject::Create("Magazine", gun.transform());
    auto* magazine = magazineObject->AddComponent<Magazine>();
    magazine->ammunitionTotal = settings.MagazineSize;
    manager->magazineArray = {magazine};

    // This controller animates the gun's own parts; the one given to the weapon below is for the
    // arms that hold it. Both are chosen by family so that the two sets of motion match.
    gun.AddComponent<engine::Animator>(ArmsControllerTemplate::Gun(settings.Family));
    auto* weapon = gun.AddComponent<Weapon>();
    weapon->controller = ArmsControllerTemplate::Arms(settings.Family);
    // From here the values are copied from the settings as they are, with no range checks, so a
    // bad number in the settings reaches the weapon unchanged.
    weapon->weaponName = settings.WeaponName;
    weapon->multiplierMovementSpeed = settings.MultiplierMovementSpeed;
    weapon->automatic = settings.Automatic;
    weapon->boltAction = settings.BoltAction;
    weapon->shotCount = settings.ShotCount;
    weapon->spread = settings.Spread;
    weapon->projectileImpulse = settings.ProjectileImpulse;
    weapon->mask = PlayerLayers::AimMask;
    weapon->maximumDistance = settings.MaximumDistance;
    weapon->cycledReload = settings.CycledReload;
    weapon->canReloadWhenFull = settings.CanReloadWhenFull;
    weapon->automaticReloadOnEmpty = settings.AutomaticReloadOnEmpty;
    weapon->automaticReloadOnEmptyDelay = settings.AutomaticReloadOnEmptyDelay;
    // Pose and sway belong to the family and not to the single gun, so all guns of a family are
    // held alike. The sway is the full one; the steadied copy is kept in each sight.
    weapon->weaponOffsets = family.Pose;
    weapon->swaySmoothValue = family.SwaySmoothValue;
    weapon->sway = family.GunSway;
    // The ammunition decides the projectile here and the flash above, independently of the family
    // that decides the model.
    weapon->prefabProjectile = settings.Ammunition == GunAmmunition::Rocket ? ProjectileTemplates::Rocket()
                                                                            : ProjectileTemplates::Bullet();
    weapon->spriteBody = engine::ProceduralIcons::Get("gun_" + std::to_string(settings.Id));
    weapon->audioClipHolster = engine::AudioClip::Find("sfx_gun_holster");
    weapon->audioClipUnholster = engine::AudioClip::Find("sfx_gun_holster");
    // All the reload stages use one clip, whether the gun reloads in a single motion or in steps,
    // so each stage has a sound.
    weapon->audioClipReload = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipReloadEmpty = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipReloadOpen = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipReloadInsert = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipReloadClose = engine::AudioClip::Find("sfx_gun_reload");
    weapon->audioClipFireEmpty = engine::AudioClip::Find("sfx_gun_empty");
    weapon->audioClipBoltAction = engine::AudioClip::Find("sfx_gun_bolt");
}

// Fills both lists with the attachments it makes, all of them left active, so the caller has to
// hide those it does not want to show. The objects belong to the gun; the lists only point at
// them.
void BuildDisplay(GameObject& gun, const GunSettings& settings, std::vector<GameObject*>& scopes,
                  std::vector<GameObject*>& grips) {
    const Palette colors = MakePalette();
    const Layout at = Model(gun, settings.Family, colors);
    // Drops what the list held and puts null at index 0, the iron sight, so that a scope's index
    // equals its id.
    scopes.assign(1, nullptr);
    for (int id = 1; id <= settings.ScopeCount; ++id) {
        const ScopeSettings* look = ScopeSettings::Find(id);
        // A scope missing from the catalogue still takes a slot as null, which keeps later indices
        // right. Callers must expect null here.
        scopes.push_back(look ? ScopeModel(gun, id, *look, at.top) : nullptr);
    }
    grips.clear();
    // Unlike the scopes there is no leading null, so grip 1 is at index 0.
    for (int id = 1; id <= settings.GripCount; ++id) grips.push_back(GripModel(gun, id, colors, at));
}

}  // namespace GunTemplate
