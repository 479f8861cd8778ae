/*
 * Builds three kinds of street prop from generated meshes: a cannon with its crew, traffic lights
 * with crosswalks and pedestrians, and a level crossing with barriers and a train. Each public
 * builder takes a root object and a data record, hangs the parts under the root and fills in the
 * fields of the components that run them; the behaviour itself lies in those components. Parts
 * that must be ready but unseen, such as blasts, shell and wagons, are built inactive. Meshes
 * carry their colours in their vertices, and their sub-mesh order must match the material lists
 * passed along with them. Pedestrian bodies are baked once per look and shared.
 */
#include "game/templates/StreetTemplate.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/anim/MeshAnimator.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/BakedBody.h"
#include "game/actors/Cannon.h"
#include "game/actors/CannonWarningCanvas.h"
#include "game/actors/Crosswalk.h"
#include "game/actors/EnemyController.h"
#include "game/actors/LevelCrossing.h"
#include "game/actors/LevelCrossingController.h"
#include "game/actors/Pedestrian.h"
#include "game/actors/Railway.h"
#include "game/actors/TrafficLight.h"
#include "game/actors/TrafficLightsControl.h"
#include "game/foundation/Tags.h"
#include "game/sound/SoundLoop.h"
#include "game/sound/SoundUtils.h"
#include "game/templates/SceneKit.h"
#include "game/templates/ZombieTemplate.h"

namespace StreetTemplate {

namespace {

using engine::Color;
using engine::GameObject;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

std::shared_ptr<engine::Material> Lit(const Color& color) {
    return engine::Material::Create(engine::ShaderKind::Lit, color);
}

// The position is local to the parent, unlike in Place below.
GameObject* Child(GameObject& parent, std::string name, const Vector3& at = {}) {
    GameObject* g = GameObject::Create(std::move(name), parent.transform());
    g->transform()->SetLocalPosition(at);
    return g;
}

// Vertex colours carry the model's colours; one white material per sub-mesh.
engine::MeshRenderer* Draw(GameObject& g, std::shared_ptr<engine::Mesh> mesh) {
    return SceneKit::Draw(g, std::move(mesh), {Lit(Color::white())});
}

// A part of a prop drawn in its vertex colours.
GameObject* Part(GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                 const Vector3& at = {}) {
    return SceneKit::MeshChild(parent, name, std::move(mesh), {Lit(Color::white())}, at);
}

// Sets a world pose: the position and the angles in degrees are absolute, even though the object
// hangs under a root.
void Place(GameObject& g, const Vector3& position, const Vector3& rotation) {
    g.transform()->SetPositionAndRotation(position, Quaternion::Euler(rotation));
}

// ---- cannon -------------------------------------------------------------------------------------------

constexpr float HeadHeight = 1.25f;
// Shared by the barrel's mesh and the muzzle's position, so a longer barrel takes its flash and
// shell along.
constexpr float BarrelLength = 2.8f;
constexpr float DialHeight = 3.6f;
// Canvas units. Multiplied by CanvasScale they give a dial 1.3 world units across.
constexpr float DialSize = 130.0f;
constexpr float CanvasScale = 0.01f;

// The origin is on the ground at the cannon's centre. This half of the gun stays put while the
// head is a separate object.
std::shared_ptr<engine::Mesh> CannonBaseMesh() {
    MeshBuilder b;
    // A ring of sandbags with a gap at the back for the crew.
    b.SetColor(Color::Hex(0xa1887f));
    for (int i = 0; i < 10; ++i) {
        const float angle = (static_cast<float>(i) + 1.5f) * 28.0f;
        const float rad = angle * engine::Mathf::Deg2Rad;
        // The builder turns a shape about its own centre, so the ring position has to be worked
        // out separately with sine and cosine. The turn lays each bag along the ring.
        b.SetRotation(Quaternion::Euler(0, angle, 0));
        b.RoundedBox({SandbagRing * std::sin(rad), 0.3f, SandbagRing * std::cos(rad)}, {1.1f, 0.55f, 0.55f},
                     0.18f);
        // The upper layer is shifted by 0.24 radians, about 13.75 degrees. That is nearly half the
        // 28 degree step, so its bags bridge the joints below.
        b.RoundedBox({SandbagRing * std::sin(rad + 0.24f), 0.78f, SandbagRing * std::cos(rad + 0.24f)},
                     {1.0f, 0.45f, 0.5f}, 0.16f);
    }
    // A rotation stays in force for the shapes that follow; without this reset the carriage would
    // take the last bag's angle.
    b.SetRotation(Quaternion::identity());
    // The carriage: a platform, two spoked wheels and the trail.
    b.SetColor(Color::Hex(0x4e5b31));
    b.Box({0, 0.55f, 0}, {1.3f, 0.3f, 1.6f});
    b.Box({0, 0.35f, -1.3f}, {0.35f, 0.22f, 1.6f});
    b.SetColor(Color::Hex(0x263238));
    // Cylinders stand along y, so a quarter turn about z lays them along the axle. Centre height
    // and radius are both 0.55, which sets the wheels on the ground.
    b.SetRotation(Quaternion::Euler(0, 0, 90));
    b.Cylinder({-0.8f, 0.55f, 0.1f}, 0.55f, 0.18f, 12);
    b.Cylinder({0.8f, 0.55f, 0.1f}, 0.55f, 0.18f, 12);
    b.SetRotation(Quaternion::identity());
    return b.Build("CannonBase");
}

// Modelled around the point the head turns about, which BuildCannon puts at HeadHeight above the
// root.
std::shared_ptr<engine::Mesh> CannonHeadMesh() {
    MeshBuilder b;
    b.SetColor(Color::Hex(0x556b2f));
    b.RoundedBox({0, 0.15f, -0.1f}, {1.0f, 0.6f, 1.2f}, 0.12f);
    // The shield in front of the breech.
    b.SetColor(Color::Hex(0x4b5d27));
    b.Box({0, 0.25f, 0.55f}, {1.6f, 1.0f, 0.1f});
    // The barrel along +z, a muzzle brake at its end.
    b.SetColor(Color::Hex(0x37474f));
    b.SetRotation(Quaternion::Euler(90, 0, 0));
    // With a length of 2.8 the barrel is centred at z = 1.7 and runs from 0.3 to 3.1. The brake is
    // centred on its end and reaches 3.275.
    b.Cylinder({0, 0.2f, 0.3f + BarrelLength / 2}, 0.15f, BarrelLength, 10);
    b.Cylinder({0, 0.2f, 0.3f + BarrelLength}, 0.24f, 0.35f, 10);
    b.SetRotation(Quaternion::identity());
    return b.Build("CannonHead");
}

// Makes a one-shot effect that is neither active nor playing, so its user has to activate the
// object as well as start it. Size scales radius, speed and particle size, but not lifetime or
// count: at 2.2 the particles leave at 4.4 to 15.4 units a second.
engine::ParticleSystem* Blast(GameObject& parent, const char* name, const Vector3& at, float size, int count,
                              bool cone) {
    GameObject* fx = Child(parent, name, at);
    auto* p = fx->AddComponent<engine::ParticleSystem>();
    p->Loop = false;
    p->PlayOnAwake = false;
    p->Duration = 1.0f;
    // No steady stream: the particles come from the single burst at time zero.
    p->RateOverTime = 0;
    p->Bursts = {{0.0f, count}};
    p->Shape = cone ? engine::ParticleShape::Cone : engine::ParticleShape::Sphere;
    p->ShapeAngle = 18;
    p->ShapeRadius = 0.3f * size;
    p->StartLifetime = {0.25f, 0.7f};
    p->StartSpeed = {2.0f * size, 7.0f * size};
    p->StartSize = {0.5f * size, 1.4f * size};
    p->StartColor = Color::Hex(0xfff176);
    p->StartColorMax = Color::Hex(0xff6d00);
    p->ColorOverLifetime = true;
    // Alpha ends at zero, so the fire turns to grey smoke and fades out instead of vanishing at
    // full strength.
    p->EndColor = {0.25f, 0.25f, 0.25f, 0};
    p->EndSizeMultiplier = 2.0f;
    // Particles already released stay where they are in the world when the gun turns away from
    // them.
    p->SimulationSpace = engine::ParticleSpace::World;
    fx->SetActive(false);
    return p;
}

// An amber ring filling clockwise from the top around a warning mark: the shot comes when it closes.
CannonWarningCanvas* BuildDial(GameObject& root, float timeFire) {
    GameObject* canvas =
        SceneKit::WorldCanvas(root, "Warning", {0, DialHeight, 0}, {DialSize, DialSize}, CanvasScale);
    const SceneKit::Dial parts = SceneKit::CountdownDial(*canvas, {.Size = DialSize,
                                                                   .Ring = Color::Hex(0xffab00),
                                                                   .MarkName = "Mark",
                                                                   .MarkSprite = "warning",
                                                                   .MarkColor = Color::Hex(0xffd740)});
    // WarningIcon receives the dial's Fill part, the ring that closes, and TimeFire is the time
    // the component is given for it.
    auto* dial = canvas->AddComponent<CannonWarningCanvas>();
    dial->Icon = parts.Icon;
    dial->WarningIcon = parts.Fill;
    dial->TimeFire = timeFire;
    return dial;
}

// Answers null when the template can't be loaded, has no build function or brings no
// EnemyController; the caller stores the result as it comes.
EnemyController* BuildCrew(GameObject& root, int health) {
    GameObject* crew = Child(root, "Crew", CrewPlace);
    crew->transform()->SetLocalRotation(Quaternion::Euler(0, -20, 0));
    const engine::PrefabRef zombie = engine::Resources::Load(ZombieTemplate::Name(1));
    if (!zombie || !zombie->build) {
        engine::Log::Error("cannon '{}': this build has no crew template '{}'", root.name(),
                           ZombieTemplate::Name(1));
        return nullptr;
    }
    // The template builds onto the crew object itself, which is why the controller is looked up on
    // that object, while the animated body may sit on a child.
    zombie->build(*crew);
    auto* controller = crew->GetComponent<EnemyController>();
    if (!controller)
        return nullptr;
    controller->Config(health, 0);
    // The crew stands at its gun: no agent walks it off, and its restless sway is slow.
    controller->Stop(true, false);
    if (auto* body = crew->GetComponentInChildren<engine::MeshAnimator>())
        body->SetSpeed(0.35f);
    return controller;
}

// ---- traffic ------------------------------------------------------------------------------------------

constexpr float PoleHeight = 3.4f;

// Two sub-meshes: 0 is pole and housing, 1 the lenses. BuildLight passes two materials in that
// order.
std::shared_ptr<engine::Mesh> TrafficLightMesh() {
    MeshBuilder b;
    b.SetColor(Color::Hex(0x455a64));
    b.Cylinder({0, PoleHeight / 2, 0}, 0.08f, PoleHeight, 8);
    b.Box({0, 0.05f, 0}, {0.4f, 0.1f, 0.4f});
    b.SetColor(Color::Hex(0x212121));
    b.RoundedBox({0, PoleHeight + 0.35f, 0}, {0.42f, 0.9f, 0.34f}, 0.06f);
    b.Box({0, PoleHeight + 0.72f, 0.2f}, {0.46f, 0.06f, 0.18f});
    // The lamp: a lens on either face and one on top, seen from the street and from the air.
    b.SetSubMesh(1);
    // A dark grey, the look of an unlit lens under a white material.
    b.SetColor(Color::Hex(0x303030));
    b.Sphere({0, PoleHeight + 0.45f, 0.15f}, 0.15f, 10, 6);
    b.Sphere({0, PoleHeight + 0.45f, -0.15f}, 0.15f, 10, 6);
    b.Sphere({0, PoleHeight + 0.82f, 0}, 0.13f, 10, 6);
    return b.Build("TrafficLight");
}

std::shared_ptr<engine::Mesh> StripesMesh(float width, float length) {
    MeshBuilder b;
    b.SetColor(Color::Hex(0xeeeeee));
    // About one stripe per unit of length, and at least two, which also keeps the division below
    // from meeting zero.
    const int count = std::max(2, static_cast<int>(length / 1.0f));
    // Stretches the stripes to fit the length exactly. A length of 4.5 gives 4 stripes, a pitch of
    // 1.125 and stripes 0.5625 deep, the first centred at -1.6875. People walk along z, across the
    // stripes.
    const float pitch = length / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        b.Box({0, 0.02f, -length / 2 + pitch * (static_cast<float>(i) + 0.5f)}, {width, 0.03f, pitch * 0.5f});
    return b.Build("Crosswalk");
}

// A limb hanging from `pivot`, swung by `pitch` degrees about x.
void Hanging(MeshBuilder& b, const Vector3& pivot, const Vector3& size, float pitch) {
    // The box's centre is half its length below the pivot, turned with the limb, so the upper end
    // stays at the pivot whatever the pitch. The builder keeps this rotation afterwards; the
    // caller sets its own before the next shape.
    const Quaternion turn = Quaternion::Euler(pitch, 0, 0);
    b.SetRotation(turn);
    b.Box(pivot + turn * Vector3{0, -size.y / 2, 0}, size);
}

// These colours are baked into the frames, so a different set of colours needs its own body.
struct PedestrianLook {
    Color shirt, trousers, skin;
};

enum class Gait { Stand, Walk, Run };

// A passer-by in one pose of a calm walk or a run (`phase` in [0, 1) through the stride), or standing.
// Running, the strides are long, the arms pump and the body leans into it.
std::shared_ptr<engine::Mesh> PedestrianPose(const PedestrianLook& look, float phase, Gait gait) {
    const bool moving = gait != Gait::Stand;
    const bool running = gait == Gait::Run;
    // One stride is a full sine wave. The legs are together at phase 0 and 0.5 and furthest apart
    // at 0.25 and 0.75.
    const float s = moving ? std::sin(phase * 2.0f * engine::Mathf::PI) : 0.0f;
    // Largest when the legs are together and zero at full stride, so the body rises as the legs
    // pass each other.
    const float bob = std::fabs(std::cos(phase * 2.0f * engine::Mathf::PI));
    const float lift = running ? 0.08f * bob : moving ? 0.03f * bob : 0.0f;
    const float legSwing = running ? 46.0f : 26.0f, armSwing = running ? 50.0f : 20.0f;
    // Matches the torso's tilt of 14 degrees: the shoulders are 0.25 above the torso's centre,
    // which moves them about 0.06 forward, and the centre itself is moved 0.06. Change the tilt
    // and the arms come off the shoulders.
    const float lean = running ? 0.12f : 0.0f;  // shoulders and head forward of the hips
    MeshBuilder b;
    b.SetColor(look.trousers);
    // Left and right leg take opposite signs. Walking at phase 0.25, the left leg is at 26 degrees
    // and the right at -26, while the left arm is at -20 and the right at 20.
    Hanging(b, {-0.12f, 0.9f + lift, 0}, {0.17f, 0.9f, 0.2f}, legSwing * s);
    Hanging(b, {0.12f, 0.9f + lift, 0}, {0.17f, 0.9f, 0.2f}, -legSwing * s);
    b.SetColor(look.shirt);
    b.SetRotation(Quaternion::Euler(running ? 14.0f : 0.0f, 0, 0));
    b.RoundedBox({0, 1.2f + lift, lean * 0.5f}, {0.5f, 0.65f, 0.28f}, 0.06f);
    // Each arm swings against its leg.
    Hanging(b, {-0.32f, 1.45f + lift, lean}, {0.12f, 0.6f, 0.14f}, -armSwing * s);
    Hanging(b, {0.32f, 1.45f + lift, lean}, {0.12f, 0.6f, 0.14f}, armSwing * s);
    // Clears the last arm's rotation before the head is added.
    b.SetRotation(Quaternion::identity());
    b.SetColor(look.skin);
    b.Sphere({0, 1.68f + lift, lean * 1.2f}, 0.17f, 10, 6);
    return b.Build("Pedestrian");
}

// At the 16 frames a second set below, a walking stride takes 1 second and a running one of 12
// frames 0.75.
constexpr int WalkFrames = 16;
constexpr int RunFrames = 12;

// The clips address the frames by index, so the two belong together and can't be mixed between
// bodies.
struct PedestrianFrames {
    std::shared_ptr<std::vector<std::shared_ptr<engine::Mesh>>> frames;
    std::vector<engine::BakedClip> clips;
};

// "Walk" and "Run" (strides, looping) and "Stand", baked once per look and shared by everyone who
// wears it.
const PedestrianFrames& PedestrianBody(int shirt, int trousers, int skin, const PedestrianLook& look) {
    // A map keeps its entries in place as it grows, so references returned earlier stay valid when
    // another look is baked.
    static std::map<int, PedestrianFrames> baked;
    // Packs the three indices into one number, which is unique as long as trousers and skin stay
    // below 8: shirt 5, trousers 2 and skin 1 give (5 * 8 + 2) * 8 + 1 = 337. The colours in look
    // aren't part of the key, so the same indices must come with the same colours.
    PedestrianFrames& body = baked[(shirt * 8 + trousers) * 8 + skin];
    // The lookup above creates an empty entry for a new key; a null frame list marks it as still
    // to be baked.
    if (body.frames)
        return body;
    body.frames = std::make_shared<std::vector<std::shared_ptr<engine::Mesh>>>();
    // The phase stops at 15/16, because phase 1 would repeat the first frame and make the loop
    // hesitate.
    for (int f = 0; f < WalkFrames; ++f)
        body.frames->push_back(PedestrianPose(look, static_cast<float>(f) / WalkFrames, Gait::Walk));
    for (int f = 0; f < RunFrames; ++f)
        body.frames->push_back(PedestrianPose(look, static_cast<float>(f) / RunFrames, Gait::Run));
    // The standing pose goes last, and BuildPedestrian takes it from the back of the list.
    body.frames->push_back(PedestrianPose(look, 0, Gait::Stand));
    // The ranges follow the order of baking above: Walk starts at 0, Run at 16 and Stand at 28, 29
    // frames in all. Adding or moving a clip means changing both places.
    body.clips.push_back({.name = "Walk", .firstFrame = 0, .frameCount = WalkFrames, .frameRate = 16.0f});
    body.clips.push_back(
        {.name = "Run", .firstFrame = WalkFrames, .frameCount = RunFrames, .frameRate = 16.0f});
    body.clips.push_back(
        {.name = "Stand", .firstFrame = WalkFrames + RunFrames, .frameCount = 1, .frameRate = 1.0f});
    return body;
}

// The index, counted from zero, decides everything that varies from person to person, so a
// crossing is peopled the same way each time.
void BuildPedestrian(GameObject& parent, Crosswalk& walk, const CrosswalkData& data, int index) {
    static const Color shirts[] = {Color::Hex(0x1e88e5), Color::Hex(0xfdd835), Color::Hex(0xe53935),
                                   Color::Hex(0x43a047), Color::Hex(0x8e24aa), Color::Hex(0xfb8c00)};
    static const Color trousers[] = {Color::Hex(0x263238), Color::Hex(0x3e2723), Color::Hex(0x1a237e)};
    static const Color skins[] = {Color::Hex(0xf1c27d), Color::Hex(0x8d5524), Color::Hex(0xe0ac69)};
    GameObject* g = Child(parent, "Pedestrian_" + std::to_string(index + 1));
    g->SetTag(std::string(Tags::Human));
    // The three values repeat together after six people, so at most six bodies are baked however
    // many pedestrians there are. Index 4 gives shirt 4, trousers 1 and skin 2; index 6 is dressed
    // like index 0.
    const int shirt = index % 6, trouser = index % 3, skin = (index / 2) % 3;
    const PedestrianFrames& body =
        PedestrianBody(shirt, trouser, skin, {shirts[shirt], trousers[trouser], skins[skin]});
    // Begins in the standing pose, until the animator puts another frame in its place.
    Draw(*g, body.frames->back());
    auto* animator = g->AddComponent<engine::MeshAnimator>(body.clips);
    g->AddComponent<BakedBody>()->Frames = body.frames;
    g->AddComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3{0, 0.9f, 0});
    // Kinematic, so the body is moved by script and isn't pushed about by forces.
    g->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    // The kerbs lie just off the crossing's ends; people stand spread over its width.
    const float across = data.Width * (static_cast<float>(index % 3) - 1.0f) * 0.3f;
    // Half the length plus 0.8: a crossing of length 8 puts people 4.8 from its centre.
    const float kerb = data.Length / 2 + 0.8f;
    // Odd indices start on the opposite side, so a crossing with two or more people is walked in
    // both directions.
    const bool far = index % 2 == 1;
    const Quaternion turn = Quaternion::Euler(data.Rotation);
    const Vector3 near = data.Position + turn * Vector3{across, 0, far ? kerb : -kerb};
    const Vector3 other = data.Position + turn * Vector3{across, 0, far ? -kerb : kerb};
    // The direction can't be zero: with a length of zero or more the two kerbs are at least 1.6
    // apart.
    g->transform()->SetPositionAndRotation(near, Quaternion::LookRotation(other - near));
    auto* walker = g->AddComponent<Pedestrian>();
    walker->Walk = &walk;
    // Both ends are world positions worked out once, so moving the root later doesn't move the
    // route.
    walker->From = near;
    walker->To = other;
    // Speed runs from 1.2 to 1.65 in four steps and the pause from 0.6 to 1.6 in three, so a pair
    // of values comes back only after twelve people and the group doesn't move in step.
    walker->Speed = 1.2f + 0.15f * static_cast<float>(index % 4);
    walker->Pause = 0.6f + 0.5f * static_cast<float>(index % 3);
    walker->Body = animator;
}

// The light and its crosswalk carry the same suffix and each has its own world pose from the data.
TrafficLight* BuildLight(GameObject& root, const TrafficLightData& data, const std::string& suffix) {
    GameObject* light = GameObject::Create("Light_" + suffix, root.transform());
    Place(*light, data.Position, data.Rotation);
    // The lenses get a material separate from the pole's, so the lamp can change colour without
    // tinting the pole.
    auto lamp = Lit(Color::white());
    SceneKit::Draw(*light, TrafficLightMesh(), {Lit(Color::white()), lamp});
    auto* control = light->AddComponent<TrafficLight>();

    const CrosswalkData& w = data.Crosswalk;
    GameObject* zone = GameObject::Create("Crosswalk_" + suffix, root.transform());
    Place(*zone, w.Position, w.Rotation);
    Draw(*zone, StripesMesh(w.Width, w.Length));
    // A trigger from the ground to 2 units up over the whole striped area: it reports what enters
    // and blocks nothing.
    zone->AddComponent<engine::BoxCollider>(Vector3{0, 1, 0}, Vector3{w.Width, 2, w.Length})
        ->SetTrigger(true);
    auto* crosswalk = zone->AddComponent<Crosswalk>();
    crosswalk->CanCross = w.CanCross;
    // The light holds its crosswalk and each pedestrian gets a pointer to it, so the crosswalk is
    // made before them.
    control->crosswalk = crosswalk;
    for (int i = 0; i < w.Pedestrians; ++i) BuildPedestrian(root, *crosswalk, w, i);
    return control;
}

// ---- level crossing -----------------------------------------------------------------------------------

constexpr float Gauge = 1.44f;

// Slightly wider than the 3.6 track bed. The parapets stand outside this width.
constexpr float CuttingWidth = 4.0f;

// The level track between the two cuttings, and at each end of the line the cutting where it goes
// underground: a pit darkening toward the tunnel, walled by parapets and closed by a headwall.
std::shared_ptr<engine::Mesh> TrackMesh(float length, float ramp) {
    MeshBuilder b;
    // The ramps are cut from both ends of the full length: 100 with ramps of 20 leaves 60 level,
    // from -30 to 30. Twice the ramp has to stay below the length.
    const float level = length - 2 * ramp;
    b.SetColor(Color::Hex(0x5d5449));
    b.Box({0, 0.02f, 0}, {3.6f, 0.04f, level});
    b.SetColor(Color::Hex(0x6d4c41));
    for (float z = -level / 2 + 0.4f; z < level / 2; z += 1.2f) b.Box({0, 0.07f, z}, {2.5f, 0.1f, 0.28f});
    b.SetColor(Color::Hex(0xb0bec5));
    b.Box({-Gauge / 2, 0.17f, 0}, {0.1f, 0.12f, level});
    b.Box({Gauge / 2, 0.17f, 0}, {0.1f, 0.12f, level});
    // Without ramps the line just ends, with no pits or walls.
    if (ramp <= 0)
        return b.Build("Track");
    static const Color shades[] = {Color::Hex(0x3e3a36), Color::Hex(0x2a2724), Color::Hex(0x191715),
                                   Color::Hex(0x0b0a09)};
    constexpr int bands = 4;
    // The sign mirrors one end onto the other, so both are built by the same sums.
    for (float end : {-1.0f, 1.0f}) {
        const float mouth = end * level / 2;  // where the line leaves the street
        for (int i = 0; i < bands; ++i) {
            b.SetColor(shades[i]);
            // Centre of the band. With the mouth at 30 and a ramp of 20, the four bands are 5 long
            // and centred at 32.5, 37.5, 42.5 and 47.5, the darkest furthest from the street.
            const float at = mouth + end * ramp * (static_cast<float>(i) + 0.5f) / bands;
            b.Box({0, 0.03f, at}, {CuttingWidth, 0.04f, ramp / bands});
        }
        b.SetColor(Color::Hex(0x9e9e9e));
        for (float side : {-1.0f, 1.0f})
            b.Box({side * (CuttingWidth / 2 + 0.2f), 0.45f, mouth + end * ramp / 2}, {0.4f, 0.9f, ramp});
        // Half a unit thick and centred 0.25 past the ramp, so its face meets the end of the last
        // band. The extra 0.8 of width covers both parapets.
        b.Box({0, 0.8f, mouth + end * (ramp + 0.25f)}, {CuttingWidth + 0.8f, 1.6f, 0.5f});
    }
    return b.Build("Track");
}

// The post (grey), the crossbuck (white on black) and the lamps (the third sub-mesh, dark until lit).
std::shared_ptr<engine::Mesh> BarrierPostMesh() {
    // Three sub-meshes, so BuildBarrier passes three materials.
    MeshBuilder b;
    b.SetColor(Color::Hex(0x9e9e9e));
    b.Cylinder({0, 1.4f, 0}, 0.1f, 2.8f, 8);
    b.Box({0, 0.5f, 0}, {0.5f, 1.0f, 0.5f});
    b.SetSubMesh(1);
    b.SetColor(Color::Hex(0xfafafa));
    b.SetRotation(Quaternion::Euler(0, 90, 35));
    b.Box({0, 2.55f, 0}, {0.04f, 0.18f, 1.3f});
    b.SetRotation(Quaternion::Euler(0, 90, -35));
    b.Box({0, 2.55f, 0}, {0.04f, 0.18f, 1.3f});
    b.SetRotation(Quaternion::identity());
    b.SetColor(Color::Hex(0x212121));
    b.Box({0, 2.05f, 0}, {0.7f, 0.3f, 0.12f});
    // A sub-mesh of their own lets the lamps be lit without changing post or sign. There are two
    // on each face, so they show from both directions.
    b.SetSubMesh(2);
    b.SetColor(Color::Hex(0x3a1010));
    b.Sphere({-0.22f, 2.05f, 0.08f}, 0.11f, 8, 6);
    b.Sphere({0.22f, 2.05f, 0.08f}, 0.11f, 8, 6);
    b.Sphere({-0.22f, 2.05f, -0.08f}, 0.11f, 8, 6);
    b.Sphere({0.22f, 2.05f, -0.08f}, 0.11f, 8, 6);
    return b.Build("BarrierPost");
}

std::shared_ptr<engine::Mesh> ArmMesh(float length) {
    MeshBuilder b;
    // Bands of roughly 0.8, at least three. An arm of 4.2 gets 5 bands of 0.84, and even ones are
    // red, so it begins and ends in red.
    const int bands = std::max(3, static_cast<int>(length / 0.8f));
    const float band = length / static_cast<float>(bands);
    for (int i = 0; i < bands; ++i) {
        b.SetColor(i % 2 == 0 ? Color::Hex(0xd50000) : Color::Hex(0xfafafa));
        // The arm runs from its origin along +z, which puts the hinge at the end and lets a pitch
        // raise it.
        b.Box({0, 0, band * (static_cast<float>(i) + 0.5f)}, {0.12f, 0.14f, band});
    }
    return b.Build("BarrierArm");
}

LevelCrossing* BuildBarrier(GameObject& root, const char* name, float side, float roadWidth) {
    // Each barrier closes the half of the road its traffic arrives on: its post at one kerb, the arm
    // across to the middle.
    GameObject* g = Child(root, name, BarrierPlace(side, roadWidth));
    // Half a turn for the second barrier, so the two arms point in opposite directions.
    g->transform()->SetLocalRotation(Quaternion::Euler(0, side > 0 ? 0.0f : 180.0f, 0));
    auto* post = SceneKit::Draw(*g, BarrierPostMesh(),
                                {Lit(Color::white()), Lit(Color::white()), Lit(Color::white())});
    GameObject* arm = Part(*g, "Arm", ArmMesh(roadWidth / 2 + 0.2f), {0, 1.1f, 0.15f});
    auto* crossing = g->AddComponent<LevelCrossing>();
    crossing->Renderer = post;
    crossing->Arm = arm->transform();
    // Starts raised: a negative pitch lifts the end of the arm. The angle is the component's own
    // default, so the component has to be added first.
    arm->transform()->SetLocalRotation(Quaternion::Euler(-crossing->OpenAngle, 0, 0));
    return crossing;
}

// The origin is at the height of the rail top, centred along the length, and the front is at +z.
std::shared_ptr<engine::Mesh> WagonMesh(bool locomotive, float length) {
    MeshBuilder b;
    const Color body = locomotive ? Color::Hex(0xc62828) : Color::Hex(0x546e7a);
    b.SetColor(Color::Hex(0x212121));
    b.Box({0, 0.55f, 0}, {2.4f, 0.5f, length - 0.6f});
    b.SetRotation(Quaternion::Euler(0, 0, 90));
    // Four axles, 1.6 and 2.8 in from each end: a length of 10 puts them at -3.4, -2.2, 2.2 and
    // 3.4. Below 5.6 the inner pairs would cross over.
    for (float z : {-length / 2 + 1.6f, -length / 2 + 2.8f, length / 2 - 2.8f, length / 2 - 1.6f}) {
        b.Cylinder({-Gauge / 2, 0.45f, z}, 0.45f, 0.14f, 10);
        b.Cylinder({Gauge / 2, 0.45f, z}, 0.45f, 0.14f, 10);
    }
    b.SetRotation(Quaternion::identity());
    b.SetColor(body);
    b.RoundedBox({0, 2.1f, 0}, {2.9f, 2.6f, length - 0.4f}, 0.2f);
    b.SetColor(Color::Hex(0x90a4ae));
    b.Box({0, 3.45f, 0}, {2.5f, 0.2f, length - 1.0f});
    // A band of windows each side.
    b.SetColor(Color::Hex(0xcfd8dc));
    for (float side : {-1.46f, 1.46f}) b.Box({side, 2.55f, 0}, {0.04f, 0.7f, length - 2.0f});
    if (locomotive) {
        b.SetColor(Color::Hex(0xffd600));
        // The front plates reach about 0.1 beyond the body, which ends 0.2 short of the full
        // length, so they aren't buried in it.
        b.Box({0, 1.3f, length / 2 - 0.15f}, {2.9f, 0.6f, 0.12f});
        b.SetColor(Color::Hex(0x263238));
        b.Box({0, 2.7f, length / 2 - 0.15f}, {2.2f, 0.9f, 0.1f});
    }
    return b.Build(locomotive ? "Locomotive" : "Wagon");
}

}  // namespace

Cannon* BuildCannon(GameObject& root, const CannonData& data) {
    GameObject* base = Part(root, "Base", CannonBaseMesh());
    // The collider sits on the base and so doesn't turn with the head.
    base->AddComponent<engine::BoxCollider>(Vector3{0, 0.6f, 0}, Vector3{2.0f, 1.2f, 2.4f});
    GameObject* head = Part(root, "Head", CannonHeadMesh(), {0, HeadHeight, 0});
    // Lies 0.025 in front of the muzzle brake. As a child of the head it follows the aim, and
    // flash and shell hang from it.
    GameObject* muzzle = Child(*head, "Muzzle", {0, 0.2f, 0.3f + BarrelLength + 0.2f});

    auto* cannon = root.AddComponent<Cannon>();
    cannon->Head = head->transform();
    cannon->MuzzleFlash = Blast(*muzzle, "MuzzleFlash", {}, 1.0f, 30, true);
    auto shellLook = Lit(Color::Hex(0xffe082));
    shellLook->SetColor("_EmissionColor", Color::Hex(0xff9100));
    MeshBuilder shellMesh;
    // The capsule stands along y by default; this lays it along the barrel.
    shellMesh.SetRotation(Quaternion::Euler(90, 0, 0));
    shellMesh.Capsule({}, 0.16f, 0.7f, 8);
    GameObject* shell = SceneKit::MeshChild(*muzzle, "Shell", shellMesh.Build("Shell"), {shellLook});
    shell->SetActive(false);
    cannon->Bullet = shell->transform();
    // Hangs from the root and not the muzzle, so turning the head doesn't drag the burst along. It
    // is 2.2 times the flash's size.
    cannon->ShellBurst = Blast(root, "ShellBurst", {}, 2.2f, 70, false);
    // The fire time from the data is handed to the dial.
    cannon->CannonWarning = BuildDial(root, data.TimeFire);
    // May be null, see BuildCrew.
    cannon->EnemyControlCannon = BuildCrew(root, data.CrewHealth);
    return cannon;
}

TrafficLightsControl* BuildTrafficLights(GameObject& root, const TrafficLightsData& data) {
    auto* control = root.AddComponent<TrafficLightsControl>();
    control->timeInterval = data.TimeInterval;
    // An empty list is fine and leaves the group empty. The prefix 1 or 2 keeps the names of the
    // two groups apart.
    for (size_t i = 0; i < data.FirstLights.size(); ++i)
        control->firstLights.emplace_back(
            BuildLight(root, data.FirstLights[i], "1_" + std::to_string(i + 1)));
    for (size_t i = 0; i < data.SecondLights.size(); ++i)
        control->secondLights.emplace_back(
            BuildLight(root, data.SecondLights[i], "2_" + std::to_string(i + 1)));
    return control;
}

// Each cutting takes what half the line has left after half the road, CrossingApproach and 2 spare
// units, held between 0 and 30. With RailLength 60 and RoadWidth 8 that is 30 - 4 - 2 = 24, less
// CrossingApproach. A line too short for cuttings gets 0 and a plain track.
LevelCrossingController* BuildLevelCrossing(GameObject& root, const LevelCrossingData& data) {
    // The cuttings keep clear of the crossing's trigger, so a train is level all the way through it.
    const float ramp =
        std::clamp(data.RailLength / 2 - (data.RoadWidth / 2 + CrossingApproach) - 2.0f, 0.0f, 30.0f);
    Part(root, "Track", TrackMesh(data.RailLength, ramp));
    // The trigger is longest along z, the way the trains run, and reaches CrossingApproach past
    // the road on either side.
    root.AddComponent<engine::BoxCollider>(Vector3{0, 2, 0},
                                           Vector3{4, 4, data.RoadWidth + 2 * CrossingApproach})
        ->SetTrigger(true);
    auto* controller = root.AddComponent<LevelCrossingController>();
    controller->levelCrossings.emplace_back(BuildBarrier(root, "Barrier_1", 1.0f, data.RoadWidth));
    controller->levelCrossings.emplace_back(BuildBarrier(root, "Barrier_2", -1.0f, data.RoadWidth));
    auto* bell = root.AddComponent<SoundLoop>();
    bell->Clip = SoundUtils::CrossingBell;
    bell->Volume = 0.35f;
    controller->Bell = bell;

    GameObject* line = Child(root, "Railway");
    auto* railway = line->AddComponent<Railway>();
    railway->Length = data.RailLength;
    railway->Speed = data.TrainSpeed;
    railway->FirstTrain = data.FirstTrain;
    railway->TrainInterval = data.TrainInterval;
    // The same value that shaped the track mesh; the two have to agree for the railway to know
    // where the drawn cuttings begin.
    railway->Ramp = ramp;
    auto* rumble = line->AddComponent<SoundLoop>();
    rumble->Clip = SoundUtils::TrainRumble;
    rumble->Volume = 0.4f;
    rumble->FadeSeconds = 1.5f;
    railway->Rumble = rumble;
    // One unit shorter than the pitch, to leave room between wagons. It is read from the
    // component's default, so changing WagonPitch later doesn't resize the meshes or colliders.
    const float wagonLength = railway->WagonPitch - 1.0f;
    // The first wagon is the locomotive, and the list keeps that order. A count of zero leaves the
    // line without a train.
    for (int i = 0; i < data.Wagons; ++i) {
        GameObject* wagon = Part(*line, "Wagon_" + std::to_string(i + 1), WagonMesh(i == 0, wagonLength),
                                 {0, railway->RailHeight, 0});
        wagon->SetTag(std::string(Tags::Train));
        wagon->AddComponent<engine::BoxCollider>(Vector3{0, 1.9f, 0}, Vector3{2.9f, 3.4f, wagonLength});
        wagon->AddComponent<engine::Rigidbody>()->SetKinematic(true);
        // The wagons are all created at the same spot, so they stay hidden until they are placed
        // along the line.
        wagon->SetActive(false);
        railway->Wagons.emplace_back(wagon->transform());
    }
    return controller;
}

}  // namespace StreetTemplate
