/*
 * Turns an object already placed in a level into a girl that can be animated, hit and driven by
 * game code. Dress adds the figure under a child called "Body", an animator with one controller
 * shared by all girls, a capsule, a kinematic body and lastly the behaviour of her kind. The clips
 * move only "Body", so the object itself, with its collider, stays free for the behaviour or a
 * path to move.
 */
#include "game/templates/GirlTemplate.h"

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/SplineFollower.h"
#include "game/actors/ActorLayers.h"
#include "game/actors/GirlAce.h"
#include "game/actors/GirlKillAll.h"
#include "game/actors/Hostage.h"
#include "game/actors/TargetLook.h"
#include "game/templates/SceneKit.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace GirlTemplate {

namespace {

// Height of the capsule. It equals the top of the head, 1.5 + 0.15; the hair reaches 1.7 and
// sticks out slightly.
constexpr float Height = 1.65f;

// Hangs one coloured piece on the figure and puts it on the hostage layer, like the girl herself.
void Part(GameObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh, const Color& color,
          const Vector3& at) {
    SceneKit::MeshChild(parent, name, std::move(mesh), {TargetLook::Girl(color)}, at)
        ->SetLayer(ActorLayers::Hostage);
}

void BuildFigure(GameObject& girl, Kind kind) {
    // The name is what the curves look for. Pieces hung on the girl directly would stay still
    // while the rest is animated.
    GameObject* body = GameObject::Create("Body", girl.transform());
    // The dress colour tells the kinds apart; everything else in the figure is the same.
    const Color dress = kind == Kind::Hostage   ? Color::Hex(0xe91e63)
                        : kind == Kind::KillAll ? Color::Hex(0x03a9f4)
                                                : Color::Hex(0xffc107);
    const Color skin = Color::Hex(0xf1c27d);
    Part(*body, "Legs", engine::MeshKit::Box({0.26f, 0.7f, 0.18f}), skin, {0, 0.35f, 0});
    Part(*body, "Dress", engine::MeshKit::Cylinder(0.24f, 0.75f, 10), dress, {0, 1.02f, 0});
    Part(*body, "Head", engine::MeshKit::Sphere(0.15f, 10, 8), skin, {0, 1.5f, 0});
    Part(*body, "Hair", engine::MeshKit::Sphere(0.16f, 10, 8), Color::Hex(0x4e342e), {0, 1.54f, -0.03f});
}

// Packs the curves into a clip. A clip that does not loop holds its last pose, which keeps a
// fallen girl on the ground.
engine::AnimationClip Clip(const char* name, float length, bool loop,
                           std::vector<engine::TransformCurve> curves) {
    engine::AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = loop;
    clip.curves = std::move(curves);
    return clip;
}

// Keys are absolute local values for "Body", which rests at zero, so here they also read as
// offsets.
engine::TransformCurve Curve(engine::CurveProperty property, std::vector<engine::Keyframe3> keys) {
    return {"Body", property, std::move(keys)};
}

// Idle, Run (a bounce while "IsRun"), Fall (tips over backwards, on "Fall", from any state) and Dance
// (spins and hops, on "Dance", from any state). The curves move the figure, "Body".
engine::AnimatorControllerRef Controller() {
    using engine::AnimatorConditionMode;
    using engine::AnimatorControllerParameterType;
    using engine::CurveProperty;
    // Built once, on the first call, and then handed to each girl. Changing it for one girl would
    // change it for all.
    static const engine::AnimatorControllerRef controller = [] {
        auto c = std::make_shared<engine::AnimatorController>();
        c->name = "Girl";
        c->parameters = {{"IsRun", AnimatorControllerParameterType::Bool},
                         {"Fall", AnimatorControllerParameterType::Trigger},
                         {"Dance", AnimatorControllerParameterType::Trigger}};
        engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        layer.defaultState = "Idle";
        // Looping clips end in the pose they began with. The dance turns through 180 to 360
        // degrees, which looks the same as 0, so she keeps spinning one way and does not unwind.
        // The fall turns her about her feet, and the rise of 0.15 keeps more of her above the
        // ground as she lies.
        layer.states = {
            {"Idle", Clip("Idle", 2.0f, true, {})},
            {"Run", Clip("Run", 0.4f, true,
                         {Curve(CurveProperty::LocalPosition,
                                {{0, {0, 0, 0}}, {0.2f, {0, 0.06f, 0}}, {0.4f, {0, 0, 0}}}),
                          Curve(CurveProperty::LocalEulerAngles, {{0, {10, 0, 0}}, {0.4f, {10, 0, 0}}})})},
            {"Fall",
             Clip("Fall", 0.6f, false,
                  {Curve(CurveProperty::LocalEulerAngles, {{0, {0, 0, 0}}, {0.6f, {-85, 0, 0}}}),
                   Curve(CurveProperty::LocalPosition, {{0, {0, 0, 0}}, {0.6f, {0, 0.15f, -0.2f}}})})},
            {"Dance", Clip("Dance", 1.0f, true,
                           {Curve(CurveProperty::LocalEulerAngles,
                                  {{0, {0, 0, 0}}, {0.5f, {0, 180, 0}}, {1.0f, {0, 360, 0}}}),
                            Curve(CurveProperty::LocalPosition, {{0, {0, 0, 0}},
                                                                 {0.25f, {0, 0.15f, 0}},
                                                                 {0.5f, {0, 0, 0}},
                                                                 {0.75f, {0, 0.15f, 0}},
                                                                 {1.0f, {0, 0, 0}}})})},
        };
        // Run and Idle lead to each other, but Fall and Dance have no way back to them. Once in
        // either, she stays there until the other trigger is fired.
        layer.transitions = {
            {"Idle", "Run", {{AnimatorConditionMode::If, "IsRun"}}},
            {"Run", "Idle", {{AnimatorConditionMode::IfNot, "IsRun"}}},
            {"", "Fall", {{AnimatorConditionMode::If, "Fall"}}},
            {"", "Dance", {{AnimatorConditionMode::If, "Dance"}}},
        };
        // The layer is moved away, so it must be complete by now.
        c->layers.push_back(std::move(layer));
        return engine::AnimatorControllerRef(c);
    }();
    return controller;
}

}  // namespace

// Call this once for an object, after the level has given it its components. The returned
// behaviour belongs to the girl object.
GirBase* Dress(GameObject& girl, Kind kind) {
    girl.SetLayer(ActorLayers::Hostage);
    BuildFigure(girl, kind);
    girl.AddComponent<engine::Animator>(Controller());
    auto* collider = girl.AddComponent<engine::CapsuleCollider>();
    collider->SetRadius(0.3f);
    collider->SetHeight(Height);
    // Half the height, so the capsule runs from y = 0 to 1.65 with the girl's origin at her feet.
    collider->SetCenter({0, Height / 2, 0});
    // A body of her own keeps her out of the navigation mesh built at load and lets her move.
    auto* body = girl.AddComponent<engine::Rigidbody>();
    // Neither gravity nor pushes move her; her position comes from code.
    body->SetKinematic(true);
    body->SetUseGravity(false);
    switch (kind) {
        case Kind::Hostage: {
            auto* hostage = girl.AddComponent<Hostage>();
            // Reads the follower that is on the object now, so one added after this call would not
            // be picked up.
            hostage->Follow = girl.GetComponent<engine::SplineFollower>();
            return hostage;
        }
        case Kind::KillAll:
            return girl.AddComponent<GirlKillAll>();
        case Kind::Ace:
            return girl.AddComponent<GirlAce>();
    }
    // Reached only for a value outside the enum, since each kind returns above.
    return nullptr;
}

}  // namespace GirlTemplate
