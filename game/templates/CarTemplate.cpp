/*
 * Makes the hostage car prefabs out of procedural meshes. RegisterAll puts one prefab per paint
 * into the resources; its builder goes through Build, which adds the car mesh and the hostage mesh
 * as children and then the trigger box and the CarGiant behaviour on the root. The two children
 * carry only meshes, so collision and behaviour are found on the root alone. All shapes are placed
 * in the root's space, with y = 0 as the ground.
 */
#include "game/templates/CarTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/actors/CarGiant.h"
#include "game/templates/SceneKit.h"
#include "game/templates/WeaponEffectsTemplate.h"

using engine::Color;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace CarTemplate {

namespace {

// Width, height and length. The body mesh and the trigger box in Build are both worked out from
// these, so a change here keeps them in step, but the hostage's place is fixed by its own numbers.
constexpr Vector3 Size{1.9f, 1.5f, 4.3f};

const Color& Paint(int look) {
    static const Color paints[Count] = {Color::Hex(0xc0392b), Color::Hex(0x2e86c1), Color::Hex(0xe5b611)};
    // The double remainder keeps the index in 0 to 2 for negative looks as well: -1 % 3 is -1,
    // plus 3 is 2, the last paint. A single remainder would read before the array.
    return paints[((look % Count) + Count) % Count];
}

void Draw(GameObject& g, engine::MeshBuilder& b, const char* name) {
    // The material is white so that the colours set on the builder show unchanged.
    SceneKit::Draw(g, b.Build(name), {engine::Material::Create(engine::ShaderKind::Lit, Color::white())});
}

void BuildBody(GameObject& root, int look) {
    GameObject* g = GameObject::Create("Body", root.transform());
    const Color paint = Paint(look);
    const Color trim = Color::Hex(0x26282b);
    engine::MeshBuilder b;
    // The lower body, bonnet and boot, with bumpers and lights.
    b.SetColor(paint).RoundedBox({0, 0.62f, 0}, {Size.x, 0.6f, Size.z}, 0.12f);
    b.SetColor(trim).Box({0, 0.42f, Size.z / 2}, {Size.x + 0.04f, 0.18f, 0.12f});
    b.SetColor(trim).Box({0, 0.42f, -Size.z / 2}, {Size.x + 0.04f, 0.18f, 0.12f});
    b.SetColor(Color::Hex(0xfff3c4)).Box({-0.65f, 0.7f, Size.z / 2 + 0.01f}, {0.32f, 0.14f, 0.04f});
    b.SetColor(Color::Hex(0xfff3c4)).Box({0.65f, 0.7f, Size.z / 2 + 0.01f}, {0.32f, 0.14f, 0.04f});
    b.SetColor(Color::Hex(0xb3261e)).Box({-0.7f, 0.7f, -Size.z / 2 - 0.01f}, {0.28f, 0.12f, 0.04f});
    b.SetColor(Color::Hex(0xb3261e)).Box({0.7f, 0.7f, -Size.z / 2 - 0.01f}, {0.28f, 0.12f, 0.04f});
    // The cabin: a roof on four pillars over open windows, so the hostage shows.
    b.SetColor(paint).RoundedBox({0, Size.y - 0.06f, -0.25f}, {Size.x - 0.2f, 0.1f, 2.0f}, 0.04f);
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.0f, 1.0f}) {
            // The sign of sz makes the front and rear pillars lean opposite ways.
            b.SetColor(paint).SetRotation(Quaternion::Euler(sz * 18.0f, 0, 0));
            b.Box({sx * (Size.x / 2 - 0.16f), 1.21f, -0.25f + sz * 1.02f}, {0.1f, 0.55f, 0.1f});
        }
    // The builder keeps its rotation for the shapes that follow, so without this reset the next
    // box would lean like the last pillar.
    b.SetRotation(Quaternion::identity());
    b.SetColor(Color::Hex(0x3a3f47)).Box({0, 0.95f, -0.4f}, {Size.x - 0.3f, 0.1f, 1.6f});
    // Wheels: tyres with hub caps, turned on their side.
    b.SetRotation(Quaternion::Euler(0, 0, 90));
    for (float sx : {-1.0f, 1.0f})
        for (float sz : {-1.3f, 1.35f}) {
            b.SetColor(Color::Hex(0x1b1b1b))
                .Cylinder({sx * (Size.x / 2 - 0.1f), 0.36f, sz}, 0.36f, 0.26f, 14);
            b.SetColor(Color::Hex(0xb8bcc2))
                .Cylinder({sx * (Size.x / 2 - 0.02f), 0.36f, sz}, 0.18f, 0.12f, 10);
        }
    b.SetRotation(Quaternion::identity());
    Draw(*g, b, "Car");
}

void BuildHostage(GameObject& root) {
    GameObject* g = GameObject::Create("Hostage", root.transform());
    engine::MeshBuilder b;
    const Color skin = Color::Hex(0xe8b894);
    b.SetColor(Color::Hex(0xf2f2f2)).Box({-0.4f, 1.15f, -0.2f}, {0.42f, 0.45f, 0.26f});
    b.SetColor(skin).Sphere({-0.4f, 1.5f, -0.18f}, 0.15f, 10, 8);
    b.SetColor(Color::Hex(0x5a3a22)).Sphere({-0.4f, 1.56f, -0.22f}, 0.15f, 10, 6);
    // One arm out of the window, waving.
    b.SetColor(skin).SetRotation(Quaternion::Euler(0, 0, -35));
    b.Box({-0.82f, 1.55f, -0.15f}, {0.11f, 0.6f, 0.11f});
    b.SetRotation(Quaternion::identity());
    Draw(*g, b, "Hostage");
}

void Build(GameObject& root, int look) {
    BuildBody(root, look);
    BuildHostage(root);
    // The box is 0.3 wider than the car on each side. Its centre is raised by the same 0.3, so it
    // spans y = 0 to 2.1 and does not reach below the ground.
    auto* trigger = root.AddComponent<engine::BoxCollider>(
        Vector3{0, Size.y / 2 + 0.3f, 0}, Vector3{Size.x + 0.6f, Size.y + 0.6f, Size.z + 0.6f});
    trigger->SetTrigger(true);
    root.AddComponent<CarGiant>()->ExplosionPool = CarExplosion();
}

}  // namespace

std::string Name(int look) {
    return "Car_" + std::to_string(look);
}

engine::PrefabRef Make(int look) {
    // Names count from 1 and the paint table from 0, so "Car_1" gets paint 0.
    return engine::MakePrefab(Name(look), [look](GameObject& root) { Build(root, look - 1); });
}

void RegisterAll() {
    for (int look = 1; look <= Count; ++look) engine::Resources::Register(Name(look), Make(look));
}

engine::PrefabRef CarExplosion() {
    // Built on the first call and kept, so each car refers to the same prefab.
    static const engine::PrefabRef prefab = WeaponEffectsTemplate::Explosion("FX_Explosion_Car", 2.5f, 3.0f);
    return prefab;
}

}  // namespace CarTemplate
