/*
 * Builds the shop's rotating gun display as a child of the camera, so it moves with the view. Each
 * level of the hierarchy has one job: Stage places the display, Turntable spins it, Pose rocks and
 * scales it, and one model per GunSettings entry hangs below. Build fills TP_ShowCase with the
 * Animator, a controller per weapon type and the guns, but selects none of them. The stage comes
 * back hidden for the caller to show.
 */
#include "game/templates/ShowCaseTemplate.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/foundation/GameEnum.h"
#include "game/player/GunSettings.h"
#include "game/templates/GunTemplate.h"
#include "game/ui/Rotate.h"
#include "game/ui/TP_Gun.h"
#include "game/ui/TP_ShowCase.h"

namespace ShowCaseTemplate {

namespace {

using engine::GameObject;
using engine::Vector3;

// How a weapon type is presented: its size on the turntable and how far its nose dips.
struct PoseLook {
    float scale;
    float tilt;
};

PoseLook LookOf(GameEnum::WeaponType type) {
    switch (type) {
        case GameEnum::WeaponType::HandGun:
            return {3.0f, 6};
        case GameEnum::WeaponType::SMG:
            return {2.2f, 4};
        case GameEnum::WeaponType::Rocket:
            return {1.5f, 2};
        // These three share the default look below. Naming them instead of writing a default label
        // lets the compiler warn when a new weapon type is not handled.
        case GameEnum::WeaponType::ShotGun:
        case GameEnum::WeaponType::AR:
        case GameEnum::WeaponType::Sniper:
            break;
    }
    return {1.9f, 3};
}

// One looping state that rocks the gun gently in its type's pose.
engine::AnimatorControllerRef PoseController(GameEnum::WeaponType type) {
    const PoseLook look = LookOf(type);
    engine::AnimationClip clip;
    clip.name = "Present";
    clip.length = 4.0f;
    clip.loop = true;
    // The empty path means the object that carries the Animator. One key holds the scale constant
    // for the whole clip.
    clip.curves.push_back({"", engine::CurveProperty::LocalScale, {{0, Vector3::one() * look.scale}}});
    // A tilt of 6 swings the x angle from 6 to -3 and back over four seconds, while z goes from -3
    // to 3 and back. The first and last keys match, so the loop has no jump.
    clip.curves.push_back(
        {"",
         engine::CurveProperty::LocalEulerAngles,
         {{0, {look.tilt, 0, -3}}, {2, {-look.tilt * 0.5f, 0, 3}}, {4, {look.tilt, 0, -3}}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->name = "ShowCase_" + std::string(GameEnum::ToString(type));
    engine::AnimatorControllerLayer layer;
    layer.name = "Base";
    layer.states.push_back({"Present", clip});
    controller->layers.push_back(layer);
    return controller;
}

}  // namespace

GameObject* Build(engine::Transform& camera) {
    GameObject* root = GameObject::Create("TP_ShowCase", &camera);
    auto* showcase = root->AddComponent<TP_ShowCase>();
    GameObject* stage = GameObject::Create("Stage", root->transform());
    // Left of the shop panel, at arm's length from the camera.
    stage->transform()->SetLocalPosition({-0.9f, 0.0f, 2.4f});
    GameObject* turntable = GameObject::Create("Turntable", stage->transform());
    turntable->AddComponent<Rotate>()->speed = 0.5f;
    // A separate object from the turntable, because the clip writes this one's rotation and would
    // overwrite the spin if they shared a transform.
    GameObject* pose = GameObject::Create("Pose", turntable->transform());
    showcase->Anim = pose->AddComponent<engine::Animator>();
    // This order fixes each controller's index in AnimControllerList; the type itself is kept only
    // in the controller's name.
    for (auto type :
         {GameEnum::WeaponType::AR, GameEnum::WeaponType::HandGun, GameEnum::WeaponType::SMG,
          GameEnum::WeaponType::Sniper, GameEnum::WeaponType::Rocket, GameEnum::WeaponType::ShotGun})
        showcase->AnimControllerList.push_back(PoseController(type));
    for (const GunSettings& settings : GunSettings::All()) {
        GameObject* model = GameObject::Create("TP_Gun_" + std::to_string(settings.Id), pose->transform());
        // The gun's models point down its forward axis; turned side-on so the player sees its profile.
        model->transform()->SetLocalEulerAngles({0, 90, 0});
        std::vector<GameObject*> scopes, grips;
        GunTemplate::BuildDisplay(*model, settings, scopes, grips);
        auto* gun = model->AddComponent<TP_Gun>();
        gun->Id = settings.Id;
        for (GameObject* scope : scopes) {
            // A scope entry may be null. It is still added to ScopeList, so the indices stay those
            // BuildDisplay gave.
            if (scope)
                scope->SetActive(false);
            gun->ScopeList.emplace_back(scope);
        }
        for (GameObject* grip : grips) {
            grip->SetActive(false);
            gun->GripList.emplace_back(grip);
        }
        // Each gun starts hidden, so showing the stage alone displays no model.
        model->SetActive(false);
        showcase->GunList.emplace_back(gun);
    }
    // TP_ShowCase sits on the root above the stage, so hiding the stage does not deactivate it.
    stage->SetActive(false);
    return stage;
}

}  // namespace ShowCaseTemplate
