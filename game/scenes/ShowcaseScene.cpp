/*
 * Lays out the showcase in one pass: the camera and light, the studio, a stand and a zombie for
 * each look, then the canvas with its texts and buttons. The zombies are handed to the controls
 * component as they are made, and the buttons and the status line talk only to that component.
 * Their handlers run long after the build has returned, so they hold checked references and do
 * nothing once their target is gone.
 */
#include "game/scenes/ShowcaseScene.h"

#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Text.h"
#include "game/showcase/CollidersParent.h"
#include "game/showcase/CubeCollider.h"
#include "game/showcase/ShowcaseControls.h"
#include "game/showcase/ZombieController.h"
#include "game/showcase/Zombie_ani_control.h"
#include "game/templates/SceneKit.h"
#include "game/templates/ShowcaseZombieTemplate.h"

namespace ShowcaseScene {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Distance between the centres of neighbouring stands.
constexpr float Spacing = 2.6f;
constexpr float StandHeight = 0.3f;

// The same box mesh serves for every slab; `size` becomes its local scale and `at` is its centre,
// not its base.
GameObject* Slab(GameObject& parent, const char* name, const Vector3& at, const Vector3& size,
                 const Color& color) {
    GameObject* g = SceneKit::MeshChild(parent, name, engine::MeshKit::Box(),
                                        {engine::Material::Create(engine::ShaderKind::Lit, color)}, at);
    g->transform()->SetLocalScale(size);
    return g;
}

std::string Upper(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

void Build(engine::Scene&) {
    engine::RenderSettings::Reset();
    engine::RenderSettings::ambientLight = {0.34f, 0.34f, 0.38f, 1};
    SceneKit::MainCamera({0, 1.6f, -5.2f}, {7, 0, 0});
    SceneKit::Sun({42, -30, 0}, Color::Hex(0xfff3e0), 1.1f);

    GameObject* studio = GameObject::Create("Studio");
    // Centred half its thickness below zero, so its upper face lies at height 0, where the stands
    // begin.
    Slab(*studio, "Floor", {0, -0.05f, 0}, {30, 0.1f, 20}, Color::Hex(0x37474f));
    Slab(*studio, "Backdrop", {0, 5, 4}, {30, 10, 0.1f}, Color::Hex(0x263238));

    GameObject* group = GameObject::Create("Zombies");
    auto* colliders = group->AddComponent<CollidersParent>();
    GameObject* controlsObject = GameObject::Create("ShowcaseControls");
    auto* controls = controlsObject->AddComponent<ShowcaseControls>();
    for (int i = 0; i < ShowcaseZombieTemplate::Looks; ++i) {
        // Index 1 is the middle of the row, so the three looks stand at -2.6, 0 and 2.6; another
        // number of looks would need another offset to stay centred.
        const float x = (static_cast<float>(i) - 1.0f) * Spacing;
        GameObject* cube = Slab(*group, ("Cube_" + std::to_string(i + 1)).c_str(), {x, StandHeight / 2, 0},
                                {1.3f, StandHeight, 1.3f}, Color::Hex(0x78909c));
        cube->AddComponent<engine::BoxCollider>();
        // The same index is the stand's id and the place of its zombie in the controls' list and
        // of its cube in the collider list, so all of them must be filled in this one order.
        cube->AddComponent<CubeCollider>()->zombieID = i;
        colliders->childColliders.emplace_back(cube);

        GameObject* zombie =
            GameObject::Create("ShowcaseZombie_" + std::to_string(i + 1), group->transform());
        // The feet go on the stand's top: the cube is centred at 0.15 and is 0.3 high. The half
        // turn is there because the camera looks from negative z.
        zombie->transform()->SetPositionAndRotation({x, StandHeight, 0},
                                                    engine::Quaternion::Euler(0, 180, 0));
        ZombieController* controller = ShowcaseZombieTemplate::Build(*zombie, i);
        // Each look turns at its own speed, 25, 35 and 45, so they drift out of step.
        controller->rotateSpeed = 25.0f + 10.0f * static_cast<float>(i);
        controls->Zombies.emplace_back(controller);
    }

    GameObject* canvas = SceneKit::ScreenCanvas("Canvas");
    engine::Transform* c = canvas->transform();
    SceneKit::Label(c, "Title", "ZOMBIE SHOWCASE", {0, 470}, {1200, 110}, 70)
        ->GetComponent<engine::Text>()
        ->SetShadow(true);
    engine::Text* status = SceneKit::Text(c, "Status", "", {0, 390}, {1400, 60}, 36);
    // The controls report through this callback without knowing the text object; it is looked up
    // afresh on each change.
    controls->StatusChanged = [status = engine::Ref<engine::Text>(status)](const std::string& text) {
        if (engine::Text* t = status.Get())
            t->SetText(text);
    };
    SceneKit::Text(c, "Keys",
                   "keys: 1-8 states   T skins   R turn   C colliders   Tab select   (or click a stand)",
                   {0, -330}, {1700, 50}, 28);
    engine::Ref<ShowcaseControls> self(controls);
    const Vector2 button{215, 90};
    const size_t states = Zombie_ani_control::States.size();
    for (size_t i = 0; i < states; ++i) {
        const std::string state(Zombie_ani_control::States[i]);
        // Centres the row whatever the number of states: the step is 215 plus a gap of 15, so
        // eight buttons run from -805 to 805.
        const float x = (static_cast<float>(i) - static_cast<float>(states - 1) / 2.0f) * (button.x + 15);
        // The caption counts from 1 like the keys, while the handler passes the index from 0: the
        // button "1" plays state 0.
        SceneKit::Button(c, "ButtonState_" + state, std::to_string(i + 1) + " " + Upper(state), {x, -440},
                         button, [self, i] {
                             if (ShowcaseControls* s = self.Get())
                                 s->PlayState(static_cast<int>(i));
                         });
    }
    const Vector2 side{300, 90};
    // The outer lambda borrows the locals by reference because it is used only during the build;
    // the click handler inside copies `self` and `action`, as it outlives them.
    auto sideButton = [&](const char* name, const char* caption, float y,
                          void (ShowcaseControls::*action)()) {
        SceneKit::Button(c, name, caption, {780, y}, side, [self, action] {
            if (ShowcaseControls* s = self.Get())
                (s->*action)();
        });
    };
    sideButton("ButtonTexture", "T  SKIN", 220, &ShowcaseControls::CycleTextures);
    sideButton("ButtonRotate", "R  TURN", 110, &ShowcaseControls::ToggleRotation);
    sideButton("ButtonColliders", "C  COLLIDERS", 0, &ShowcaseControls::ToggleColliders);
    sideButton("ButtonSelect", "TAB  SELECT", -110, &ShowcaseControls::SelectNext);
}

}  // namespace ShowcaseScene
