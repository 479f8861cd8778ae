/*
 * Builds the player's first-person rig in code on an object the caller supplies. The root gets its
 * body, capsule and control components first; the world camera hangs under it, and the second
 * camera, arms, guns and knife hang under that camera, so turning it carries whatever the player
 * holds. The two cameras split the scene by layer, which is why the objects here are given one as
 * they are made. Root components are reused if present, but children are created on each call, so
 * a second call on the same object would double them.
 */
#include "game/templates/PlayerRigTemplate.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/pool/PoolManager.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/PoolUtils.h"
#include "game/player/CameraShake.h"
#include "game/player/Character.h"
#include "game/player/CharacterAnimationEventHandler.h"
#include "game/player/CharacterKinematics.h"
#include "game/player/GunSettings.h"
#include "game/player/Inventory.h"
#include "game/player/Movement.h"
#include "game/player/PlayerCameraManager.h"
#include "game/player/PlayerDesktopControls.h"
#include "game/player/PlayerLayers.h"
#include "game/player/PlayerRotation.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/templates/ArmsControllerTemplate.h"
#include "game/templates/GunTemplate.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/SceneKit.h"

namespace PlayerRigTemplate {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

// Returns the component already on the object or adds a new one, so settings made beforehand
// survive unless Build writes over them.
template <class T>
T* Ensure(GameObject& g) {
    T* c = g.GetComponent<T>();
    return c != nullptr ? c : g.AddComponent<T>();
}

// The position is local to the parent. The layer is a required argument because the cameras pick
// what they draw by it.
GameObject* Child(GameObject& parent, const std::string& name, const Vector3& at, int layer) {
    GameObject* g = GameObject::Create(name, parent.transform());
    g->SetLayer(layer);
    g->transform()->SetLocalPosition(at);
    return g;
}

// The returned object is the joint; the visible box is a child pushed half its length along +z, so
// turning the joint swings the limb about its near end. A forearm 0.32 long has its box centre at
// z 0.16 and ends where the hand's joint sits. The corner radius is 0.3 of the thinner side:
// 0.0135 for a hand 0.07 by 0.045.
GameObject* Limb(GameObject& parent, const std::string& name, const Vector3& at, const Vector3& size,
                 const std::shared_ptr<engine::Material>& skin) {
    GameObject* g = Child(parent, name, at, PlayerLayers::FirstPerson);
    // MeshChild sets no layer itself, so the box is given one here; the arms camera draws nothing
    // outside FirstPerson.
    SceneKit::MeshChild(*g, "Shape", engine::MeshKit::RoundedBox(size, std::min(size.x, size.y) * 0.3f),
                        {skin}, {0, 0, size.z * 0.5f})
        ->SetLayer(PlayerLayers::FirstPerson);
    return g;
}

// One arm from the shoulder toward +z: upper arm, forearm and hand. The shoulders sit just below
// and beside the eye, so both hands reach the gun and the one on the fore-end shows in the view.
CharacterKinematics::Arm Arm(GameObject& arms, const char* side, float x,
                             const std::shared_ptr<engine::Material>& sleeve,
                             const std::shared_ptr<engine::Material>& skin) {
    // Only the three joints are filled in here. The target and hint stay for Build to set, once
    // the grips and elbow hints exist.
    CharacterKinematics::Arm arm;
    GameObject* upper =
        Limb(arms, std::string("UpperArm_") + side, {x, -0.3f, -0.02f}, {0.09f, 0.09f, 0.32f}, sleeve);
    // The z offset equals the upper arm's length, and the hand repeats this for the forearm, so
    // the joints meet end to end. If a length changes, the next offset has to change with it; as
    // it stands, the wrist is 0.64 from the shoulder when the arm is straight.
    GameObject* lower =
        Limb(*upper, std::string("Forearm_") + side, {0, 0, 0.32f}, {0.075f, 0.075f, 0.32f}, sleeve);
    GameObject* hand = Limb(*lower, std::string("Hand_") + side, {0, 0, 0.32f}, {0.07f, 0.045f, 0.1f}, skin);
    arm.upper = upper->transform();
    arm.lower = lower->transform();
    arm.hand = hand->transform();
    return arm;
}

}  // namespace

// The order matters in places: layers are registered before they are used, the character exists
// before its fields are filled, and the field of view is chosen before the camera copies it.
void Build(GameObject& player) {
    PlayerLayers::Register();
    player.SetTag("Player");
    player.SetLayer(PlayerLayers::Player);

    // The rig rides in the helicopter: its body follows the transform rather than falling.
    auto* body = Ensure<engine::Rigidbody>(player);
    body->SetKinematic(true);
    body->SetUseGravity(false);
    // The player's origin is the eye, since the camera sits at zero. With the height counted end
    // to end, the capsule runs from 0.25 above the eye to 1.45 below it.
    Ensure<engine::CapsuleCollider>(player)->SetCenter({0, -0.6f, 0});
    player.GetComponent<engine::CapsuleCollider>()->SetRadius(0.3f);
    player.GetComponent<engine::CapsuleCollider>()->SetHeight(1.7f);
    auto* footsteps = Ensure<engine::AudioSource>(player);
    footsteps->SetVolume(0.5f);
    Ensure<Movement>(player);
    auto* kinematics = Ensure<CharacterKinematics>(player);
    // Looking down past the door into the street the helicopter flies beside.
    Ensure<PlayerRotation>(player)->PitchStart = 40.0f;
    Ensure<PlayerDesktopControls>(player);
    // The scene's time handle rides with the player, so every game scene starts at normal speed.
    Ensure<PlayerTimeHandle>(player);
    auto* character = Ensure<Character>(player);
    // A street-level zombie 30 units away stands over 30 pixels tall at 720 lines.
    character->fieldOfView = 45.0f;

    GameObject* targetPoint = Child(player, "TargetPoint", {0, -0.2f, 0}, PlayerLayers::Player);
    character->TargetPoint = targetPoint->transform();

    GameObject* blood = Child(player, "Blood", {0, 0, 0.3f}, PlayerLayers::Player);
    // With no loop and no steady rate, one play gives a single burst of 60 drops, each coloured
    // between the two reds.
    auto* spray = blood->AddComponent<engine::ParticleSystem>();
    spray->Loop = false;
    spray->PlayOnAwake = false;
    spray->RateOverTime = 0;
    spray->Bursts = {{0.0f, 60}};
    spray->StartColor = Color::Hex(0xa10d0d);
    spray->StartColorMax = Color::Hex(0x520606);
    spray->StartSpeed = {1, 4};
    spray->StartSize = {0.05f, 0.2f};
    spray->GravityModifier = 1.0f;
    spray->Shape = engine::ParticleShape::Sphere;
    blood->SetActive(false);
    character->Blood = spray;

    GameObject* cameraWorld = Child(player, "CameraWorld", {0, 0, 0}, PlayerLayers::Player);
    cameraWorld->SetTag("MainCamera");
    auto* world = cameraWorld->AddComponent<engine::Camera>();
    // Copies the value set on the character above, so a later change to that field does not reach
    // this camera by itself.
    world->SetFieldOfView(character->fieldOfView);
    world->SetNearClipPlane(0.1f);
    world->SetFarClipPlane(1200.0f);
    // Starts from all layers and clears two bits. If the two layers were 8 and 9, the mask would
    // be everything except 0x300.
    world->SetCullingMask(~((1 << PlayerLayers::FirstPerson) | (1 << PlayerLayers::Airframe)));
    cameraWorld->AddComponent<engine::CameraBrain>()->SetBlendTime(0.6f);
    cameraWorld->AddComponent<PlayerCameraManager>()->PlayerCamera = world;
    cameraWorld->AddComponent<CameraShake>();
    character->cameraWorld = world;

    // A child at zero offset shares the world camera's eye point and turns with it, while keeping
    // its own field of view for the weapon.
    GameObject* cameraDepth = Child(*cameraWorld, "CameraDepth", {0, 0, 0}, PlayerLayers::FirstPerson);
    auto* depth = cameraDepth->AddComponent<engine::Camera>();
    depth->SetFieldOfView(character->fieldOfViewWeapon);
    // The near plane is a tenth of the world camera's, so parts held close to the eye are not cut
    // away.
    depth->SetNearClipPlane(0.01f);
    depth->SetFarClipPlane(10.0f);
    depth->SetDepth(1.0f);
    // Clearing depth alone keeps the world picture already drawn, yet lets the arms and gun cover
    // a wall that is nearer than the barrel.
    depth->SetClearFlags(engine::CameraClearFlags::Depth);
    depth->SetCullingMask(1 << PlayerLayers::FirstPerson);
    character->cameraDepth = depth;

    GameObject* arms = Child(*cameraWorld, "Arms", {0, 0, 0}, PlayerLayers::FirstPerson);
    const auto sleeve = engine::Material::Create(engine::ShaderKind::Lit, Color::Hex(0x3f4a36));
    const auto skin = engine::Material::Create(engine::ShaderKind::Lit, Color::Hex(0xc9a17e));
    kinematics->armLeft = Arm(*arms, "L", -0.08f, sleeve, skin);
    kinematics->armRight = Arm(*arms, "R", 0.2f, sleeve, skin);

    GameObject* bone =
        Child(*arms, "WeaponBone", ArmsControllerTemplate::WeaponBoneRest, PlayerLayers::FirstPerson);
    character->boneWeapon = bone->transform();
    GameObject* inventoryObject = Child(*bone, "Inventory", {0, 0, 0}, PlayerLayers::FirstPerson);
    // The inventory has no guns under it at the moment it is added; the loop below hangs them
    // there.
    auto* inventory = inventoryObject->AddComponent<Inventory>();
    character->inventory = inventory;
    for (const GunSettings& settings : GunSettings::All()) {
        GameObject* gun = Child(*inventoryObject, settings.WeaponName, {0, 0, 0}, PlayerLayers::FirstPerson);
        // Switched off before it is built, so the gun's parts are added to an inactive object.
        gun->SetActive(false);
        GunTemplate::Build(*gun, settings);
    }
    // The grips hang on the weapon bone, so both hand targets move along when the bone does.
    GameObject* gripRight = Child(*bone, "GripRight", {0, -0.08f, -0.12f}, PlayerLayers::FirstPerson);
    GameObject* gripLeft = Child(*bone, "GripLeft", {-0.02f, -0.05f, 0.14f}, PlayerLayers::FirstPerson);
    kinematics->armRight.target = gripRight->transform();
    kinematics->armLeft.target = gripLeft->transform();
    // The elbow hints hang on the arms instead of the bone, out to each side and below, so gun
    // movement does not shift them.
    kinematics->armRight.hint =
        Child(*arms, "ElbowHintR", {0.6f, -0.8f, 0}, PlayerLayers::FirstPerson)->transform();
    kinematics->armLeft.hint =
        Child(*arms, "ElbowHintL", {-0.6f, -0.8f, 0}, PlayerLayers::FirstPerson)->transform();

    GameObject* knife = SceneKit::MeshChild(
        *arms, "Knife", engine::MeshKit::Box({0.01f, 0.03f, 0.2f}),
        {engine::Material::Create(engine::ShaderKind::Lit, Color::Hex(0xb8bcc2))}, {-0.1f, -0.2f, 0.4f});
    knife->SetLayer(PlayerLayers::FirstPerson);
    character->knife = knife;
    character->grenadePrefab = ProjectileTemplates::Grenade();
    // One entry is enough for hands, guns and knife, as they all hang under the arms object.
    character->ObjectDeathList = {arms};
    character->audioClipsGrenadeThrow = {engine::AudioClip::Find("sfx_grenade_throw")};
    character->audioClipsMelee = {engine::AudioClip::Find("sfx_melee")};

    // The arms run the controller of the gun in the hands (swapped in when a gun is equipped); their
    // events reach the character through the receiver beside the animator.
    arms->AddComponent<engine::AudioSource>();
    character->characterAnimator =
        arms->AddComponent<engine::Animator>(ArmsControllerTemplate::Arms(GunFamily::Rifle));
    arms->AddComponent<CharacterAnimationEventHandler>();

    // The shots come from the effect pool; a fast gun keeps a few dozen bullets in flight.
    engine::SpawnPool& pools = engine::PoolManager::Current().CreatePool(std::string(PoolUtils::EffectPool));
    // Bullets are given a destroyAfter of 3, so counted in seconds 48 matches sixteen shots a
    // second that hit nothing.
    pools.AddTemplate(ProjectileTemplates::Bullet(), 48);
    pools.AddTemplate(ProjectileTemplates::Rocket(), 4);
    // This is the same reference that Rocket() stores as its explosionPrefab, which is how the
    // pool can match the two.
    pools.AddTemplate(ProjectileTemplates::RocketExplosion(), 2);
}

}  // namespace PlayerRigTemplate
