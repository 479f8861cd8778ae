/*
 * Builds the zombie prefabs in code: a standing body with colliders and an agent, a baked running
 * model, a hidden ragdoll, a warning icon and a health bar. RegisterAll registers one prefab per
 * look, and its builder runs Build, which assembles the parts and hands them to EnemyController.
 * The running poses are meshes computed once per look and shared by all zombies of that look.
 * Blood and AddEffects supply the hit effects for a pool.
 */
#include "game/templates/ZombieTemplate.h"

#include <memory>

#include <cmath>

#include "engine/anim/MeshAnimator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/ActorLayers.h"
#include "game/actors/BakedBody.h"
#include "game/actors/EnemyController.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/EnemyWarningCanvas.h"
#include "game/actors/TargetLook.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/Tags.h"
#include "game/player/Explosion.h"
#include "game/templates/FloatTextTemplate.h"
#include "game/templates/SceneKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

namespace ZombieTemplate {

namespace {

constexpr float BodyHeight = 1.8f;
// Centre of the head; with the radius it reaches 1.79, just under BodyHeight, so the box collider
// is as tall as the model.
constexpr float HeadHeight = 1.62f;
constexpr float HeadRadius = 0.17f;
// Canvas units per world unit of the bars over the head.
constexpr float CanvasScale = 0.01f;

using Look = BodyColors;

// Accepts any integer. The remainder is taken twice because C++ keeps the sign of a negative
// dividend: -1 becomes Count - 1 and not an index before the array.
const Look& LookOf(int look) {
    static const Look looks[Count] = {
        {Color::Hex(0x8aa37b), Color::Hex(0x6b4f3a), Color::Hex(0x2f3b4c)},
        {Color::Hex(0x9bb08a), Color::Hex(0x7d2e2e), Color::Hex(0x3d3d3d)},
        {Color::Hex(0x7f9a86), Color::Hex(0x4e5d3a), Color::Hex(0x51443a)},
    };
    return looks[((look % Count) + Count) % Count];
}

// Each call creates a separate material, unlike the one the running bodies share through BakedFor.
std::shared_ptr<engine::Material> Lit(const Color& c) {
    return engine::Material::Create(engine::ShaderKind::Lit, c);
}

// One stride of a run: how far the legs and arms swing, how much the body bobs and leans.
struct Gait {
    // The name under which BakedFor stores the clip.
    const char* clip;
    float legSwing;  // degrees either way
    float armSwing;
    float armLift;  // degrees above straight ahead
    float bob;      // metres
    float lean;     // degrees forward
};

constexpr Gait Gaits[] = {
    {"Run_0", 38.0f, 10.0f, 4.0f, 0.05f, 12.0f},  // a sprint
    {"Run_1", 24.0f, 16.0f, 16.0f, 0.03f, 6.0f},  // a lurching trot
};
// At 24 frames a second the 16 poses make a stride of two thirds of a second. Raising this count
// multiplies the meshes: two gaits give 32 poses per look, each with three levels of detail.
constexpr int FramesPerClip = 16;
constexpr float ClipFrameRate = 24.0f;

// A limb of `size` hanging (or reaching, along +z) from `pivot`, turned by `pitch` about x.
void Limb(engine::MeshBuilder& b, const Vector3& pivot, const Vector3& size, float pitch, bool reaching) {
    // A box is placed by its centre, so the centre is moved half a length from the pivot and
    // turned with the limb, which keeps the hip or shoulder end in place. The builder's rotation
    // stays set afterwards, so the caller must set its own before the next shape.
    const engine::Quaternion turn = engine::Quaternion::Euler(pitch, 0, 0);
    const Vector3 half = reaching ? Vector3{0, 0, size.z / 2} : Vector3{0, -size.y / 2, 0};
    b.SetRotation(turn);
    b.Box(pivot + turn * half, size);
}

// The living body in one pose: `phase` in [0, 1) through the stride; the head a sphere of
// `headSegments` around and `headRings` from pole to pole.
std::shared_ptr<engine::Mesh> Pose(const Look& look, const Gait& gait, float phase, int headSegments,
                                   int headRings) {
    // The sine drives the limbs and the cosine the bob. At phase 0.25 the sprint's legs are at +38
    // and -38 degrees and the lift is 0; at phases 0 and 0.5 the legs pass each other and the body
    // is at its highest, so it bobs twice in a stride.
    const float s = std::sin(phase * 2.0f * engine::Mathf::PI);
    const float lift = gait.bob * std::fabs(std::cos(phase * 2.0f * engine::Mathf::PI));
    // Colour and rotation are builder state and apply to every shape added after them, so the
    // order of the calls below matters.
    engine::MeshBuilder b;
    b.SetColor(look.trousers);
    Limb(b, {-0.12f, 0.86f + lift, 0}, {0.18f, 0.86f, 0.2f}, gait.legSwing * s, false);
    Limb(b, {0.12f, 0.86f + lift, 0}, {0.18f, 0.86f, 0.2f}, -gait.legSwing * s, false);
    b.SetColor(look.shirt);
    // Replaces the turn left by the last leg. The torso leans about its own centre.
    b.SetRotation(engine::Quaternion::Euler(gait.lean, 0, 0));
    b.Box({0, 1.15f + lift, 0.04f}, {0.46f, 0.6f, 0.26f});
    b.SetColor(look.skin);
    // Negative pitch raises an arm. With the sprint at phase 0.25 this arm is at -14 degrees and
    // the other at +6, so they swing against each other about the lifted position.
    Limb(b, {-0.3f, 1.36f + lift, 0.04f}, {0.13f, 0.13f, 0.6f}, -gait.armLift - gait.armSwing * s, true);
    Limb(b, {0.3f, 1.36f + lift, 0.04f}, {0.13f, 0.13f, 0.6f}, -gait.armLift + gait.armSwing * s, true);
    // Clears the arm's turn before the head is added.
    b.SetRotation(engine::Quaternion::identity());
    b.Sphere({0, HeadHeight + lift, 0.06f}, HeadRadius, headSegments, headRings);
    return b.Build("ZombiePose");
}

// The pose with its stand-ins for a body seen small, where the head is most of the triangles: a
// coarser head below 48 pixels (the head is then under 8 and its facets move less than half a
// pixel), one of eight faces below 20.
std::shared_ptr<engine::Mesh> PoseWithStandIns(const Look& look, const Gait& gait, float phase) {
    // The levels form a chain: the full mesh points to the coarse one, and that to the coarsest.
    // The coarse mesh needs its own link and threshold before it is moved into the full one,
    // because the pointer is empty afterwards.
    auto full = Pose(look, gait, phase, 10, 8), coarse = Pose(look, gait, phase, 6, 4);
    coarse->lod = Pose(look, gait, phase, 4, 2);
    coarse->lodPixels = 20.0f;
    full->lod = std::move(coarse);
    full->lodPixels = 48.0f;
    return full;
}

// The clips refer to `frames` by index, so the two must be filled together. The vector is behind a
// shared pointer because each body's BakedBody holds the same one.
struct Baked {
    std::shared_ptr<std::vector<std::shared_ptr<engine::Mesh>>> frames =
        std::make_shared<std::vector<std::shared_ptr<engine::Mesh>>>();
    std::vector<engine::BakedClip> clips;
    std::shared_ptr<engine::Material> material;
};

// Every look's frames and material are made once and shared by all its copies, so that the
// renderer draws a crowd in a few instanced draws.
const Baked& BakedFor(int look) {
    // Filled on the first request for a look; a non-empty clip list marks it as done. Being
    // static, the entry outlives the call, so the returned reference stays valid.
    static Baked baked[Count];
    Baked& b = baked[((look % Count) + Count) % Count];
    if (!b.clips.empty())
        return b;
    for (const Gait& gait : Gaits) {
        engine::BakedClip clip;
        clip.name = gait.clip;
        // Read before this gait's poses are appended, so Run_0 starts at 0 and Run_1 at 16.
        clip.firstFrame = static_cast<int>(b.frames->size());
        clip.frameCount = FramesPerClip;
        clip.frameRate = ClipFrameRate;
        clip.loop = true;
        // Phases run from 0 to 15/16. Phase 1 would be the same pose as phase 0 and would make the
        // loop hesitate.
        for (int f = 0; f < FramesPerClip; ++f)
            b.frames->push_back(PoseWithStandIns(LookOf(look), gait, static_cast<float>(f) / FramesPerClip));
        b.clips.push_back(clip);
    }
    // White, because the look's colours are already in the meshes.
    b.material = TargetLook::Enemy(Color::white());
    return b;
}

}  // namespace

// Adds the visible running model only. Mesh frames, clips and material come from the shared cache,
// so a further zombie of the same look builds no new geometry.
GameObject* BuildBody(GameObject& living, int look) {
    GameObject* body = GameObject::Create("Body", living.transform());
    body->SetLayer(ActorLayers::Enemy);
    const Baked& baked = BakedFor(look);
    auto* renderer = body->AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(baked.frames->front());
    renderer->SetSharedMaterial(baked.material);
    body->AddComponent<engine::MeshAnimator>(baked.clips);
    body->AddComponent<BakedBody>()->Frames = baked.frames;
    return body;
}

namespace {

// A bone of the fallen body: a shape, a mass, a mesh of the same size. The whole body weighs about
// 6.5 kg, so the death pushes (a few newton-seconds shared among the bones) throw it visibly.
engine::Rigidbody* Bone(GameObject& parent, const char* name, const Vector3& at, float mass,
                        std::shared_ptr<engine::Mesh> mesh, const Color& color) {
    GameObject* g = SceneKit::MeshChild(parent, name, std::move(mesh), {Lit(color)}, at);
    g->SetLayer(ActorLayers::Ragdoll);
    auto* rb = g->AddComponent<engine::Rigidbody>();
    rb->SetMass(mass);
    // Kinematic at first, so gravity and the joints do not move the bones until something releases
    // them.
    rb->SetKinematic(true);
    rb->SetDrag(0.1f);
    rb->SetAngularDrag(0.8f);
    return rb;
}

// The anchor is in the bone's own frame. A leg centred at 0.42 with its anchor 0.42 higher hinges
// at 0.84, about the height of the running model's hip. `swing` is used for both swing limits.
void Join(engine::Rigidbody* bone, engine::Rigidbody* to, const Vector3& anchor, float twist, float swing) {
    auto* joint = bone->gameObject()->AddComponent<engine::CharacterJoint>();
    joint->SetConnectedBody(to);
    joint->SetAnchor(anchor);
    joint->SetLimits(twist, swing, swing);
}

}  // namespace

// Sets up what the game touches rather than what it shows: tags, layers, colliders, the agent and
// the aiming point. The origin is at the feet, so the box is centred at half the height, 0.9 for a
// height of 1.8.
StandingBody BuildStandingBody(GameObject& root, float height, Vector3 head, float headRadius) {
    root.SetTag(std::string(Tags::Enemy));
    root.SetLayer(ActorLayers::Enemy);
    root.AddComponent<engine::BoxCollider>(Vector3{0, height / 2, 0}, Vector3{0.6f, height, 0.5f});
    auto* body = root.AddComponent<engine::Rigidbody>();
    // The body is moved by the agent, so physics must not push it or pull it down.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.35f);
    agent->SetHeight(height);

    GameObject* headObject = GameObject::Create("Head", root.transform());
    headObject->SetTag(std::string(Tags::Head));
    headObject->SetLayer(ActorLayers::Enemy);
    headObject->transform()->SetLocalPosition(head);
    // Part of the standing body: it moves in the same push, stays out of any navigation mesh built
    // while enemies stand about, and a hit on it still names the head.
    headObject->AddComponent<engine::SphereCollider>(headRadius)->SetPartOfParentBody(true);

    // Fixed at 1.2 above the feet whatever `height` is; a body of another size is still aimed at
    // there.
    GameObject* target = GameObject::Create("TargetPoint", root.transform());
    target->transform()->SetLocalPosition({0, 1.2f, 0});
    // Holds the living look separately from the root's colliders and agent, so that the two can be
    // switched independently.
    GameObject* living = GameObject::Create("NormalCharacter", root.transform());
    return {agent, target->transform(), living};
}

// Builds the bones in a standing pose under one child: the chest and legs hang from the pelvis,
// the head and arms from the chest. Each collider is sized to fit its mesh, so a change to one
// needs the same change to the other.
engine::Ragdoll* BuildRagdoll(GameObject& root, const BodyColors& l) {
    GameObject* g = GameObject::Create("Ragdoll", root.transform());
    g->SetLayer(ActorLayers::Ragdoll);

    engine::Rigidbody* pelvis =
        Bone(*g, "Pelvis", {0, 0.95f, 0}, 1.5f, engine::MeshKit::Box({0.4f, 0.25f, 0.24f}), l.trousers);
    pelvis->gameObject()->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{0.4f, 0.25f, 0.24f});
    engine::Rigidbody* chest =
        Bone(*g, "Chest", {0, 1.3f, 0}, 2.0f, engine::MeshKit::Box({0.46f, 0.45f, 0.26f}), l.shirt);
    chest->gameObject()->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{0.46f, 0.45f, 0.26f});
    Join(chest, pelvis, {0, -0.22f, 0}, 15, 25);
    engine::Rigidbody* head =
        Bone(*g, "Head", {0, HeadHeight, 0.03f}, 0.6f, engine::MeshKit::Sphere(HeadRadius, 10, 8), l.skin);
    head->gameObject()->AddComponent<engine::SphereCollider>(HeadRadius);
    Join(head, chest, {0, -0.2f, 0}, 20, 35);
    // The side is -1 for left and +1 for right and mirrors the x position; everything else is
    // common to both.
    for (float side : {-1.0f, 1.0f}) {
        engine::Rigidbody* leg = Bone(*g, side < 0 ? "LegLeft" : "LegRight", {0.12f * side, 0.42f, 0}, 0.7f,
                                      engine::MeshKit::Box({0.18f, 0.84f, 0.2f}), l.trousers);
        leg->gameObject()->AddComponent<engine::CapsuleCollider>(0.1f, 0.84f);
        Join(leg, pelvis, {0, 0.42f, 0}, 10, 60);
        engine::Rigidbody* arm = Bone(*g, side < 0 ? "ArmLeft" : "ArmRight", {0.32f * side, 1.3f, 0}, 0.4f,
                                      engine::MeshKit::Box({0.13f, 0.56f, 0.13f}), l.skin);
        arm->gameObject()->AddComponent<engine::CapsuleCollider>(0.07f, 0.56f);
        Join(arm, chest, {0, 0.26f, 0}, 20, 80);
    }
    auto* ragdoll = g->AddComponent<engine::Ragdoll>();
    ragdoll->SetHead(head->transform());
    // Hidden last, once the bones, joints and head reference are all in place.
    g->SetActive(false);
    return ragdoll;
}

namespace {

// Unlike a bare image this makes a child of its own. `at` places the pivot, so moving the pivot to
// an edge makes that edge the fixed point when the picture is scaled.
GameObject* Picture(GameObject& parent, const char* name, std::string_view sprite, const Color& color,
                    Vector2 size, Vector2 pivot = {0.5f, 0.5f}, Vector2 at = {}) {
    GameObject* g = GameObject::Create(name, parent.transform());
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetPivot(pivot);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return g;
}

// At the canvas scale of 0.01, 40 units come to 0.4 metres. The caller hangs it from the living
// body, so it disappears when that is switched off.
void BuildWarning(GameObject& body) {
    GameObject* canvas = SceneKit::WorldCanvas(body, "Warning", {0, 2.5f, 0}, {40, 40}, CanvasScale);
    GameObject* icon = Picture(*canvas, "Icon", "warning", Color::Hex(0xffc107), {40, 40});
    auto* warning = canvas->AddComponent<EnemyWarningCanvas>();
    warning->Icon = icon;
    warning->DangerRadius = 6.0f;
    warning->Mask = ActorLayers::HostageMask;
}

// The standing body comes first because the model and warning hang from its NormalCharacter. The
// health bar and ragdoll go on the root and so do not depend on the living body being active. The
// same zero-based `look` colours both model and ragdoll, so the fallen body matches the running
// one.
void Build(GameObject& root, int look) {
    const StandingBody standing = BuildStandingBody(root, BodyHeight, {0, HeadHeight, 0.03f}, HeadRadius);
    standing.Agent->SetAcceleration(16.0f);
    standing.Agent->SetAngularSpeed(540.0f);
    GameObject* living = standing.NormalCharacter;
    BuildBody(*living, look);
    BuildWarning(*living);

    auto* zombie = root.AddComponent<EnemyController>();
    zombie->TargetPoint = standing.TargetPoint;
    zombie->NormalCharacter = living;
    zombie->EnemyHealth = HealthBar(root, 2.15f, CanvasScale);
    zombie->RagdollCharacter = BuildRagdoll(root, LookOf(look));
    zombie->CatchRadius = 1.0f;
    zombie->Mask = ActorLayers::HostageMask;
}

// A short burst of droplets that falls back down.
void Spray(GameObject& g, const Color& from, const Color& to) {
    // Droplets live 0.6 seconds at most, so all have gone when Explosion's one-second time is up.
    auto* p = g.AddComponent<engine::ParticleSystem>();
    p->Loop = false;
    p->Duration = 0.3f;
    p->PlayOnAwake = true;
    p->RateOverTime = 0;
    p->Bursts = {{0, 16}};
    p->StartLifetime = {0.3f, 0.6f};
    p->StartSpeed = {1.5f, 4.0f};
    p->StartSize = {0.05f, 0.12f};
    p->StartColor = from;
    p->StartColorMax = to;
    p->GravityModifier = 1.0f;
    p->Shape = engine::ParticleShape::Sphere;
    p->ShapeRadius = 0.1f;
    p->SimulationSpace = engine::ParticleSpace::World;
    g.AddComponent<Explosion>()->TimeDestroy = 1.0f;
}

}  // namespace

// The canvas with the component stays active while its Bar child starts hidden. The back is added
// before the fill so that it is drawn behind. With a scale of 0.01 the bar is 1 metre wide and
// 0.12 high.
EnemyHealthCanvas* HealthBar(GameObject& root, float height, float canvasScale) {
    constexpr Vector2 size{100, 12};
    GameObject* canvas = SceneKit::WorldCanvas(root, "EnemyHealth", {0, height, 0}, size, canvasScale);
    GameObject* bar = GameObject::Create("Bar", canvas->transform());
    bar->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    Picture(*bar, "Back", "white", Color(0, 0, 0, 0.6f), size);
    // Pivot on the left edge, so the fill shrinks toward it as its x scale falls.
    GameObject* fill =
        Picture(*bar, "HealthBar", "white", Color::Hex(0xe53935), size, {0, 0.5f}, {-size.x / 2, 0});
    bar->SetActive(false);
    auto* health = canvas->AddComponent<EnemyHealthCanvas>();
    health->Bar = bar;
    health->HealthBar = fill->transform();
    return health;
}

// Used for both the prefab's name and its resource key, which keeps the two the same.
std::string Name(int look) {
    return "Zombie_" + std::to_string(look);
}

// Names count from 1 and looks from 0, so "Zombie_1" is built with look 0. Each call makes a new
// prefab; RegisterAll stores one for each look.
engine::PrefabRef Make(int look) {
    return engine::MakePrefab(Name(look), [look](GameObject& root) { Build(root, look - 1); });
}

// Layers are registered before any zombie prefab is made, since the builders assign them.
void RegisterAll() {
    ActorLayers::Register();
    for (int look = 1; look <= Count; ++look) engine::Resources::Register(Name(look), Make(look));
}

// Both prefabs are made on the first call and kept. The order of the array matters: index 0 is the
// grey spray and index 1 the red one.
engine::PrefabRef Blood(bool blood) {
    static const engine::PrefabRef prefabs[2] = {
        engine::MakePrefab(std::string(PoolConstants::FX_No_Blood),
                           [](GameObject& g) { Spray(g, Color::Hex(0x9a958c), Color::Hex(0x5f5b55)); }),
        engine::MakePrefab(std::string(PoolConstants::FX_Blood),
                           [](GameObject& g) { Spray(g, Color::Hex(0xb00d0d), Color::Hex(0x520606)); }),
    };
    return prefabs[blood ? 1 : 0];
}

// Goes through Blood, so the pool is given the same prefabs that other callers of Blood get.
void AddEffects(engine::SpawnPool& pool) {
    pool.AddTemplate(Blood(true), 12);
    pool.AddTemplate(Blood(false), 4);
    pool.AddTemplate(FloatTextTemplate::Make(), FloatTextTemplate::Preload);
}

}  // namespace ZombieTemplate
