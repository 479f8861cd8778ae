/*
 * Assembles an armed enemy from primitive meshes under a root object the caller supplies. Build
 * first has ZombieTemplate make the standing body, then hangs the figure, rifle, muzzle flash and
 * dial under its NormalCharacter, and the bullet, health bar and ragdoll under the root.
 * EnemyShooterController receives these parts through the fields Build fills. The Animator finds
 * what it moves by the object names "Body" and "Rifle", so the builders and the clips must change
 * names together. Make wraps Build in one cached prefab, and Register publishes it under Name.
 */
#include "game/templates/ShooterTemplate.h"

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Ragdoll.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/ActorLayers.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/EnemyShooterController.h"
#include "game/actors/EnemyShootingProgressCanvas.h"
#include "game/actors/TargetLook.h"
#include "game/foundation/Tags.h"
#include "game/templates/SceneKit.h"
#include "game/templates/ZombieTemplate.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace ShooterTemplate {

namespace {

// Heights are in metres above the shooter's feet. The head sphere tops out at 1.66 + 0.16 = 1.82,
// just under BodyHeight. HeadHeight and HeadRadius also go to BuildStandingBody, so the drawn head
// and the body's head data stay in step.
constexpr float BodyHeight = 1.85f;
constexpr float HeadHeight = 1.66f;
constexpr float HeadRadius = 0.16f;
constexpr float ShoulderHeight = 1.42f;
// The rifle's muzzle, in the shooter's own frame (he faces +z).
constexpr Vector3 MuzzleAt{0.1f, ShoulderHeight, 0.98f};
// Canvas units per world unit of the dial; the dial is 1.2 m across, readable from the helicopter.
constexpr float CanvasScale = 0.01f;
constexpr float DialSize = 120.0f;

const Color Skin = Color::Hex(0xc68e68);
const Color Black = Color::Hex(0x1d2125);
const Color Vest = Color::Hex(0x3b4233);
const Color Bandana = Color::Hex(0xc62828);
const Color GunMetal = Color::Hex(0x2a2c2f);
const Color Wood = Color::Hex(0x6d4c2f);

// Gives a piece both the TargetLook::Enemy material and the Enemy layer; a piece added straight
// through MeshChild would get neither.
void Part(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh, const Color& color,
          const Vector3& at, const Vector3& euler = {}) {
    SceneKit::MeshChild(parent, name, std::move(mesh), {TargetLook::Enemy(color)}, at, euler)
        ->SetLayer(ActorLayers::Enemy);
}

// The pieces overlap slightly along z so that no gap shows: the stock ends at 0.16 and the
// receiver starts at 0.12, the handguard runs from 0.46 to 0.70, and the barrel from 0.68 to 0.98.
// That last figure equals MuzzleAt.z, so a longer barrel needs MuzzleAt moved as well.
GameObject* BuildRifle(GameObject& body) {
    GameObject* rifle = GameObject::Create("Rifle", body.transform());
    rifle->transform()->SetLocalPosition({0.1f, ShoulderHeight, 0.0f});
    using engine::MeshKit::Box;
    Part(*rifle, "Stock", Box({0.06f, 0.12f, 0.28f}), Wood, {0, -0.03f, 0.02f});
    Part(*rifle, "Receiver", Box({0.07f, 0.1f, 0.36f}), GunMetal, {0, 0, 0.3f});
    Part(*rifle, "Magazine", Box({0.05f, 0.2f, 0.08f}), GunMetal, {0, -0.13f, 0.34f}, {-12, 0, 0});
    Part(*rifle, "Handguard", Box({0.075f, 0.08f, 0.24f}), Wood, {0, -0.005f, 0.58f});
    Part(*rifle, "Barrel", Box({0.03f, 0.03f, 0.3f}), GunMetal, {0, 0.01f, 0.83f});
    Part(*rifle, "Sight", Box({0.02f, 0.05f, 0.03f}), GunMetal, {0, 0.07f, 0.9f});
    return rifle;
}

engine::ParticleSystem* BuildMuzzleFlash(GameObject& rifle) {
    GameObject* g = GameObject::Create("Muzzle", rifle.transform());
    // Only z comes from MuzzleAt, because the rifle already stands at its x and y. The 0.01
    // matches the barrel's own lift.
    g->transform()->SetLocalPosition({0, 0.01f, MuzzleAt.z});
    auto* flash = g->AddComponent<engine::ParticleSystem>();
    flash->Loop = false;
    flash->Duration = 0.2f;
    flash->PlayOnAwake = false;
    flash->RateOverTime = 0;
    // With a zero rate, the burst of 24 particles at time 0 is the whole flash.
    flash->Bursts = {{0, 24}};
    flash->StartLifetime = {0.08f, 0.18f};
    flash->StartSpeed = {2.0f, 6.0f};
    flash->StartSize = {0.12f, 0.35f};
    flash->StartColor = Color::Hex(0xfff59d);
    flash->StartColorMax = Color::Hex(0xff8f00);
    flash->Shape = engine::ParticleShape::Cone;
    flash->ShapeAngle = 18;
    flash->ShapeRadius = 0.03f;
    // In world space the sparks already emitted stay put while the recoil swings the rifle.
    flash->SimulationSpace = engine::ParticleSpace::World;
    g->SetActive(false);
    return flash;
}

// Legs, torso in a vest, a black cap, a red bandana over the lower face, both arms on the rifle.
void BuildFigure(GameObject& body) {
    using engine::MeshKit::Box;
    using engine::MeshKit::RoundedBox;
    using engine::MeshKit::Sphere;
    // Side -1 is the left. The left leg stands 0.08 forward and the right 0.06 back, for a braced
    // stance, and each boot sits 0.04 ahead of its leg so the toes show.
    for (float side : {-1.0f, 1.0f}) {
        Part(body, side < 0 ? "LegLeft" : "LegRight", RoundedBox({0.19f, 0.86f, 0.21f}, 0.05f), Black,
             {0.12f * side, 0.45f, side < 0 ? 0.08f : -0.06f});
        Part(body, side < 0 ? "BootLeft" : "BootRight", Box({0.2f, 0.1f, 0.3f}), GunMetal,
             {0.12f * side, 0.05f, side < 0 ? 0.12f : -0.02f});
    }
    Part(body, "Torso", RoundedBox({0.48f, 0.62f, 0.27f}, 0.07f), Black, {0, 1.18f, 0});
    // The vest is 0.04 wider and deeper than the torso, so it stands out 0.02 on each side instead
    // of sharing its surfaces.
    Part(body, "Vest", RoundedBox({0.52f, 0.42f, 0.31f}, 0.06f), Vest, {0, 1.22f, 0});
    Part(body, "Belt", Box({0.5f, 0.07f, 0.29f}), GunMetal, {0, 0.9f, 0});
    Part(body, "Head", Sphere(HeadRadius, 12, 9), Skin, {0, HeadHeight, 0});
    // The cap is a slightly larger sphere than the head, raised and moved back so that it covers
    // the crown and leaves the face free.
    Part(body, "Cap", Sphere(HeadRadius + 0.015f, 12, 9), Black, {0, HeadHeight + 0.05f, -0.02f});
    Part(body, "CapBrim", Box({0.24f, 0.025f, 0.14f}), Black, {0, HeadHeight + 0.07f, 0.15f});
    Part(body, "Bandana", Box({0.3f, 0.12f, 0.2f}), Bandana, {0, HeadHeight - 0.07f, 0.06f});
    // Right hand at the grip, left hand forward under the handguard.
    Part(body, "UpperArmRight", RoundedBox({0.13f, 0.13f, 0.34f}, 0.04f), Black, {0.28f, 1.36f, 0.08f},
         {20, -25, 0});
    Part(body, "ForearmRight", RoundedBox({0.11f, 0.11f, 0.3f}, 0.04f), Skin, {0.18f, 1.32f, 0.3f},
         {-10, -30, 0});
    Part(body, "UpperArmLeft", RoundedBox({0.13f, 0.13f, 0.34f}, 0.04f), Black, {-0.26f, 1.34f, 0.14f},
         {25, 30, 0});
    // The yaw of 42 brings the hand to the rifle: half the length, 0.18, reaches about 0.12
    // sideways and 0.13 forward, from x -0.06, z 0.46 to about x 0.06, z 0.59, next to the
    // handguard centred at x 0.1, z 0.58. Moving the rifle means posing the arms again.
    Part(body, "ForearmLeft", RoundedBox({0.11f, 0.11f, 0.36f}, 0.04f), Skin, {-0.06f, 1.34f, 0.46f},
         {-8, 42, 0});
}

engine::AnimationClip Clip(const char* name, float length, bool loop,
                           std::vector<engine::TransformCurve> curves) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.curves = std::move(curves);
    return clip;
}

// Idle: a slow breath, the rifle steady. Shoot (from any state, on "Shoot"): the kick of the shot
// throws the shoulders back and the muzzle up, then settles.
engine::AnimatorControllerRef Controller() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorControllerParameterType;
    using engine::CurveProperty;
    // Built on the first call and shared by every shooter's Animator, so a change to this object
    // would reach them all.
    static const engine::AnimatorControllerRef controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Shooter";
        c->parameters = {{"Shoot", AnimatorControllerParameterType::Trigger}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Idle";
        // Curve paths start at the object carrying the Animator. Idle begins and ends on the same
        // key, so its loop has no jump. In Shoot the rifle's pitch adds to that of its parent
        // Body: around 0.05 s the muzzle is up by 14 degrees plus most of the body's 7, about 20
        // in all. Both curves end at zero, the pose the parts were built in.
        layer.states = {
            {"Idle", Clip("Idle", 2.4f, true,
                          {{"Body",
                            CurveProperty::LocalPosition,
                            {{0, {0, 0, 0}}, {1.2f, {0, 0.012f, 0}}, {2.4f, {0, 0, 0}}}}})},
            {"Shoot", Clip("Shoot", 0.5f, false,
                           {{"Body",
                             CurveProperty::LocalEulerAngles,
                             {{0, {0, 0, 0}}, {0.06f, {-7, 0, 0}}, {0.5f, {0, 0, 0}}}},
                            {"Body/Rifle",
                             CurveProperty::LocalEulerAngles,
                             {{0, {0, 0, 0}}, {0.05f, {-14, 0, 0}}, {0.5f, {0, 0, 0}}}}})},
        };
        layer.transitions = {{"", "Shoot", {{AnimatorConditionMode::If, "Shoot"}}}};
        c->layers.push_back(std::move(layer));
        return engine::AnimatorControllerRef(c);
    }();
    return controller;
}

// A dark disc with a red ring that fills clockwise from the top, a white sight mark in the middle.
EnemyShootingProgressCanvas* BuildDial(GameObject& living) {
    // The dial's centre is at 1.85 + 0.95 = 2.8, so a disc 1.2 across reaches from 2.2 to 3.4,
    // clear of the cap.
    GameObject* canvas = SceneKit::WorldCanvas(living, "Warning", {0, BodyHeight + 0.95f, 0},
                                               {DialSize, DialSize}, CanvasScale);
    const SceneKit::Dial parts = SceneKit::CountdownDial(*canvas, {.Size = DialSize,
                                                                   .Ring = Color::Hex(0xff1744),
                                                                   .MarkName = "Sight",
                                                                   .MarkSprite = "crosshair",
                                                                   .MarkColor = Color::white()});
    // Only the icon is hidden; the canvas and the component on it stay active. WarningIcon
    // receives the ring that fills, not the whole dial.
    parts.Icon->SetActive(false);
    auto* dial = canvas->AddComponent<EnemyShootingProgressCanvas>();
    dial->Icon = parts.Icon;
    dial->WarningIcon = parts.Fill;
    return dial;
}

// A bright slug with a short tracer streak behind it, both along the bullet's own z, so turned to its
// target it points where it flies.
engine::Transform* BuildBullet(GameObject& root) {
    // The bullet hangs from the root, not from the living body, so neither the recoil animation
    // nor hiding that body affects it.
    GameObject* bullet = GameObject::Create("Bullet", root.transform());
    bullet->transform()->SetLocalPosition(MuzzleAt);
    SceneKit::MeshChild(*bullet, "Slug", engine::MeshKit::Capsule(0.035f, 0.16f, 8),
                        {engine::Material::Create(engine::ShaderKind::Unlit, Color::Hex(0xffe082))}, {},
                        {90, 0, 0});
    auto trail = engine::Material::Create(engine::ShaderKind::Unlit, Color::Hex(0xffb300, 0.35f));
    trail->SetBlendMode(engine::BlendMode::Additive);
    // The quarter turn lays the upright cylinder along z. Centred 0.3 back and 0.45 long, its
    // front end at -0.075 meets the slug's tail.
    SceneKit::MeshChild(*bullet, "Tracer", engine::MeshKit::Cylinder(0.012f, 0.45f, 6), {trail},
                        {0, 0, -0.3f}, {90, 0, 0});
    bullet->SetActive(false);
    return bullet->transform();
}

}  // namespace

void Build(GameObject& root) {
    // Comes first because Part assigns the Enemy layer to the pieces built below.
    ActorLayers::Register();
    const ZombieTemplate::StandingBody standing =
        ZombieTemplate::BuildStandingBody(root, BodyHeight, {0, HeadHeight, 0}, HeadRadius);
    // Shooters stand where the level puts them: the agent only keeps them out of others' way.
    standing.Agent->SetSpeed(0);
    // Keeps the agent from turning him, so a facing set by other code stays.
    standing.Agent->SetUpdateRotation(false);
    GameObject* living = standing.NormalCharacter;
    GameObject* figure = GameObject::Create("Body", living->transform());
    BuildFigure(*figure);
    GameObject* rifle = BuildRifle(*figure);
    // Sits on the living body because the clip paths "Body" and "Body/Rifle" are relative to it;
    // both objects exist by now.
    living->AddComponent<engine::Animator>(Controller());

    auto* shooter = root.AddComponent<EnemyShooterController>();
    shooter->Health = 100;
    shooter->TargetPoint = standing.TargetPoint;
    shooter->NormalCharacter = living;
    shooter->MuzzleFlash = BuildMuzzleFlash(*rifle);
    shooter->EnemyWarning = BuildDial(*living);
    shooter->Bullet = BuildBullet(root);
    shooter->EnemyHealth = ZombieTemplate::HealthBar(root, 2.15f, CanvasScale);
    // Takes the figure's own colours, so the fallen body matches the standing one.
    shooter->RagdollCharacter = ZombieTemplate::BuildRagdoll(root, {Skin, Vest, Black});
}

engine::PrefabRef Make() {
    // The static keeps one prefab for the whole run, so repeated Register calls hand over the same
    // one.
    static const engine::PrefabRef prefab = engine::MakePrefab(Name, [](GameObject& root) { Build(root); });
    return prefab;
}

void Register() {
    engine::Resources::Register(Name, Make());
}

}  // namespace ShooterTemplate
