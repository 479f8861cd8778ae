/*
 * Turns a placed object into the playable helicopter, or builds just its airframe for display, out
 * of primitive meshes made in code. Build first finds or adds the components on the root and sets
 * up the controller, then hangs the airframe, the camera target, the explosions and the seated
 * figures under it as children, handing the controller pointers to what it will use later.
 * BuildModel needs only a parent, so it works without a controller. Explosions and figures start
 * inactive and stay hidden until something activates them. All positions are local, with +z
 * towards the nose and the cabin's middle at the origin.
 */
#include "game/templates/HelicopterTemplate.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/SplineFollower.h"
#include "game/helicopter/HelicopterPaint.h"
#include "game/helicopter/HelicopterTexture.h"
#include "game/helicopter/HellicopterController.h"
#include "game/helicopter/RotorSpin.h"
#include "game/player/PlayerLayers.h"
#include "game/templates/SceneKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace HelicopterTemplate {

namespace {

// Reuses a component the object already has, so settings made in the scene survive and no second
// copy is added. Only components are reused this way: children are created afresh on each call of
// Build, which should therefore run once per object.
template <class T>
T* Ensure(GameObject& object) {
    if (T* existing = object.GetComponent<T>())
        return existing;
    return object.AddComponent<T>();
}

GameObject* Part(engine::Transform* parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                 const Color& color, const Vector3& at, const Vector3& euler = {}) {
    return SceneKit::MeshChild(*parent->gameObject(), name, std::move(mesh),
                               {engine::Material::Create(engine::ShaderKind::Lit, color)}, at, euler);
}

// A part of the shell round the cabin, which the gunner's own camera leaves out.
void Shell(engine::Transform* parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
           const Color& color, const Vector3& at, const Vector3& euler = {}) {
    Part(parent, name, std::move(mesh), color, at, euler)->SetLayer(PlayerLayers::Airframe);
}

// One-shot burst, returned on an inactive object. `size` scales the radius, speed and particle
// size but not the lifetime or the count: at 1.6 the sphere's radius is 1.28 and speeds run from
// 3.2 to 9.6.
engine::ParticleSystem* Fire(engine::Transform* parent, const std::string& name, const Vector3& at,
                             float size) {
    GameObject* fx = GameObject::Create(name, parent);
    fx->transform()->SetLocalPosition(at);
    auto* particles = fx->AddComponent<engine::ParticleSystem>();
    particles->Loop = false;
    particles->Duration = 1.2f;
    // With no steady rate, the 40 particles of the burst at time 0 are all that is emitted.
    particles->RateOverTime = 0;
    particles->Bursts = {{0.0f, 40}};
    particles->Shape = engine::ParticleShape::Sphere;
    particles->ShapeRadius = 0.8f * size;
    particles->StartLifetime = {0.4f, 0.9f};
    particles->StartSpeed = {2.0f * size, 6.0f * size};
    particles->StartSize = {0.8f * size, 1.8f * size};
    particles->StartColor = Color::Hex(0xffca28);
    particles->StartColorMax = Color::Hex(0xff5722);
    particles->ColorOverLifetime = true;
    // Alpha 0 makes the particles fade out as they turn grey and grow to 1.8 times their size.
    particles->EndColor = {0.2f, 0.2f, 0.2f, 0};
    particles->EndSizeMultiplier = 1.8f;
    fx->SetActive(false);
    return particles;
}

// The painted panels: the trim first (sub-mesh 0; a door has its window next), the paint last.
// A flat panel's trim is a rail along each side, standing a little proud of the paint.
std::shared_ptr<engine::Mesh> FlatPanel(const char* name, const Vector3& size) {
    engine::MeshBuilder b;
    b.SetSubMesh(0);
    // For the floor, 2.8 wide and 0.15 thick, the rails sit at x = -1.4 and 1.4 and are 0.21 tall,
    // so they show 0.03 above and below the paint.
    for (float side : {-0.5f, 0.5f}) b.Box({side * size.x, 0, 0}, {0.08f, size.y + 0.06f, size.z + 0.04f});
    b.SetSubMesh(1).Box({0, 0, 0}, size);
    return b.Build(name);
}

// The cabin's front, its windscreen as the trim.
std::shared_ptr<engine::Mesh> NoseMesh() {
    engine::MeshBuilder b;
    // The glass is centred on the front face at z = 0.5, so half of its 0.08 depth stands out of
    // the painted box.
    b.SetSubMesh(0).Box({0, 0.55f, 0.5f}, {2.1f, 0.95f, 0.08f});
    b.SetSubMesh(1).RoundedBox({0, 0, 0}, {2.6f, 2.6f, 1.0f}, 0.3f);
    return b.Build("Nose");
}

// The tail boom (along its own up axis) with two bands.
std::shared_ptr<engine::Mesh> BoomMesh() {
    engine::MeshBuilder b;
    b.SetSubMesh(0);
    // The bands' radius is 0.03 more than the boom's; at an equal radius the surfaces would
    // coincide.
    for (float y : {-2.4f, 2.2f}) b.Cylinder({0, y, 0}, 0.33f, 0.25f, 10);
    b.SetSubMesh(1).Cylinder({0, 0, 0}, 0.3f, 6.0f, 10);
    return b.Build("TailBoom");
}

// The sliding door on the far side from the gunner: frame, window, then paint.
std::shared_ptr<engine::Mesh> DoorMesh() {
    engine::MeshBuilder b;
    b.SetSubMesh(0);
    for (float z : {-0.8f, 0.8f}) b.Box({0, 0, z}, {0.12f, 2.5f, 0.08f});
    for (float y : {-1.25f, 1.25f}) b.Box({0, y, 0}, {0.12f, 0.08f, 1.64f});
    // Thickness falls from frame (0.12) to window (0.11) to paint (0.08), so each shows on both
    // faces of the door over the one behind it.
    b.SetSubMesh(1).Box({0, 0.6f, 0}, {0.11f, 0.8f, 1.2f});
    b.SetSubMesh(2).Box({0, 0, 0}, {0.08f, 2.5f, 1.6f});
    return b.Build(HelicopterTexture::RearDoorName);
}

void BuildSeats(engine::Transform* root, HellicopterController& controller) {
    const Color dresses[SeatCount] = {Color::Hex(0xe91e63), Color::Hex(0x03a9f4), Color::Hex(0xffc107),
                                      Color::Hex(0x8bc34a)};
    const Color skin = Color::Hex(0xf1c27d);
    // The controller may have come with the scene, so old entries go first; after the loop the
    // index in the list equals the hostage id.
    controller.HostageList.clear();
    for (int id = 0; id < SeatCount; ++id) {
        GameObject* seat = GameObject::Create("Hostage_" + std::to_string(id), root);
        // Every figure takes the same place, so they suit being shown one at a time.
        seat->transform()->SetLocalPosition({0.6f, -1.2f, -1.0f});
        Part(seat->transform(), "Dress", engine::MeshKit::Cylinder(0.22f, 0.7f, 10), dresses[id],
             {0, 0.55f, 0});
        Part(seat->transform(), "Head", engine::MeshKit::Sphere(0.14f, 10, 8), skin, {0, 1.05f, 0});
        seat->SetActive(false);
        controller.HostageList.emplace_back(seat);
    }
}

}  // namespace

// Floor, roof and skids around the rig at the origin; the tail boom runs backwards. From the door
// the gunner sees only the skids below and the rotor above: the shell would fill half the view.
// The body's panels carry the paint scheme of the equipped helicopter.
GameObject* BuildModel(engine::Transform* parent) {
    GameObject* frame = GameObject::Create("Airframe", parent);
    engine::Transform* f = frame->transform();
    const Color dark = Color::Hex(0x263238);
    const Color glass = Color::Hex(0x4f6d7a);
    auto* paint = frame->AddComponent<HelicopterTexture>();
    paint->TextureList = HelicopterPaint::TextureList();
    // Builds one painted panel and registers its renderer with the paint component. Materials
    // follow sub-mesh order, trims first and paint last, so `trims` must hold exactly one colour
    // per trim sub-mesh: the door passes two, the other panels one.
    auto panel = [&](const char* name, std::shared_ptr<engine::Mesh> mesh, std::vector<Color> trims,
                     const Vector3& at, const Vector3& euler = {}) {
        std::vector<std::shared_ptr<engine::Material>> materials;
        for (const Color& trim : trims)
            materials.push_back(engine::Material::Create(engine::ShaderKind::Lit, trim));
        // Each panel gets a paint material of its own, starting with texture 0.
        auto body = engine::Material::Create(engine::ShaderKind::Lit, Color::white());
        body->SetMainTexture(HelicopterPaint::Texture(0));
        materials.push_back(std::move(body));
        GameObject* part =
            SceneKit::MeshChild(*f->gameObject(), name, std::move(mesh), std::move(materials), at, euler);
        part->SetLayer(PlayerLayers::Airframe);
        paint->BodyList.emplace_back(part->GetComponent<engine::MeshRenderer>());
    };
    panel("Floor", FlatPanel("Floor", {2.8f, 0.15f, 6.0f}), {dark}, {0, -1.4f, 0});
    panel("Roof", FlatPanel("Roof", {2.8f, 0.15f, 6.0f}), {dark}, {0, 1.7f, 0});
    panel("Nose", NoseMesh(), {glass}, {0, 0.1f, 3.4f});
    panel("Back", FlatPanel("Back", {2.8f, 3.1f, 0.15f}), {dark}, {0, 0.15f, -3.0f});
    // Turning the boom 90 degrees about x lays its 6.0 length along z, from -3.0 at the back panel
    // to -9.0.
    panel("TailBoom", BoomMesh(), {dark}, {0, 1.0f, -6.0f}, {90, 0, 0});
    panel(HelicopterTexture::RearDoorName, DoorMesh(), {dark, glass}, {1.42f, 0.15f, -1.9f});
    Shell(f, "TailFin", engine::MeshKit::Box({0.12f, 1.4f, 0.9f}), dark, {0, 1.7f, -8.8f});
    Shell(f, "RotorMast", engine::MeshKit::Cylinder(0.12f, 0.5f, 8), dark, {0, 2.0f, 0});
    GameObject* rotor = GameObject::Create(RotorName, f);
    // The top of the mast: its centre is at 2.0 and it is 0.5 high.
    rotor->transform()->SetLocalPosition({0, 2.25f, 0});
    rotor->AddComponent<RotorSpin>();
    // Both blades are children of the spinning object, so they turn together as a cross. They and
    // the skids stay off the Airframe layer, which keeps them in the gunner's view.
    Part(rotor->transform(), "RotorBlades", engine::MeshKit::Box({11.0f, 0.06f, 0.4f}), dark, {});
    Part(rotor->transform(), "RotorBlades2", engine::MeshKit::Box({0.4f, 0.06f, 11.0f}), dark, {});
    Part(f, "SkidLeft", engine::MeshKit::Box({0.12f, 0.12f, 5.0f}), dark, {-1.3f, -2.0f, 0});
    Part(f, "SkidRight", engine::MeshKit::Box({0.12f, 0.12f, 5.0f}), dark, {1.3f, -2.0f, 0});
    paint->IsCurrent = true;
    // Called last, once every panel is in BodyList and IsCurrent is set.
    paint->CurrentHelicopterTexture();
    return frame;
}

HellicopterController* Build(GameObject& helicopter) {
    engine::Transform* root = helicopter.transform();
    auto* follower = Ensure<engine::SplineFollower>(helicopter);
    auto* controller = Ensure<HellicopterController>(helicopter);
    controller->Follow = follower;
    // The right-hand Health is the namespace's constant, 100.
    controller->Health = Health;

    auto* body = Ensure<engine::Rigidbody>(helicopter);
    // Kinematic, so gravity and forces don't pull the helicopter away from its scripted movement.
    body->SetKinematic(true);
    auto* trigger = Ensure<engine::BoxCollider>(helicopter);
    trigger->SetTrigger(true);
    trigger->SetSize({3.0f, 3.5f, 9.0f});
    // Shifted back to take in part of the tail: the box runs from z = -6.5 to 2.5.
    trigger->SetCenter({0, 0, -2.0f});
    helicopter.SetLayer(PlayerLayers::Helicopter);

    BuildModel(root);
    GameObject* target = GameObject::Create("TargetPoint", root);
    target->transform()->SetLocalPosition({-14.0f, 5.0f, -10.0f});
    controller->TargetPoint = target->transform();
    controller->Explosion = Fire(root, "Explosion", {0, 0.5f, 1.0f}, 1.0f);
    controller->ExplosionDeathList.clear();
    // The blasts run from the cabin back along the boom, at z = 0, -3 and -6.
    const Vector3 crashPoints[CrashExplosions] = {{0, 0.5f, 0}, {-1.0f, 1.0f, -3.0f}, {0.8f, 1.6f, -6.0f}};
    for (int i = 0; i < CrashExplosions; ++i) {
        controller->ExplosionDeathList.emplace_back(
            Fire(root, "ExplosionDeath_" + std::to_string(i), crashPoints[i], 1.6f)->gameObject());
    }
    BuildSeats(root, *controller);
    return controller;
}

}  // namespace HelicopterTemplate
