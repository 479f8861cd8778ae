/*
 * Builds the two kinds of giant from one set of parts at different heights. For each, Common adds
 * the colliders, bodies and target point to the root, BuildBody adds the visible limbs under
 * "Model", and Controller makes the animation clips and state machine that turn those limbs by
 * their path names. The controller component is added last, once the target point it looks up
 * exists. The hit shapes hang from the root and not from the model, so they do not follow the
 * animation.
 */
#include "game/templates/GiantTemplate.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/actors/ActorLayers.h"
#include "game/actors/EnemyGiantController.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/EnemySuperGiantController.h"
#include "game/actors/TargetLook.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/Tags.h"
#include "game/templates/SceneKit.h"
#include "game/templates/WeaponEffectsTemplate.h"
#include "game/templates/ZombieTemplate.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace GiantTemplate {

namespace {

// Proportions of a body 1 unit tall; every template scales them to its height.
constexpr float HipHeight = 0.47f;
// Used for both the visible head and the head's collider. Changing it in one place only would part
// what the player sees from what can be hit.
constexpr float HeadHeight = 0.9f;
constexpr float HeadRadius = 0.085f;

// Colours of one look; the boots, jaw and eyes are the same for all looks.
struct Look {
    Color skin;
    Color shirt;
    Color trousers;
};

const Look& LookOf(int look) {
    static const Look looks[Count] = {
        {Color::Hex(0x7d9a6a), Color::Hex(0x5b4636), Color::Hex(0x34404f)},
        {Color::Hex(0x8fa37d), Color::Hex(0x6e2b2b), Color::Hex(0x3b3b36)},
    };
    // Wraps any look into 0 to 1, negatives included: -1 % 2 is -1, plus 2 is 1.
    return looks[((look % Count) + Count) % Count];
}

GameObject* Part(GameObject& parent, const char* name, const Vector3& at,
                 std::shared_ptr<engine::Mesh> mesh = nullptr) {
    // With a mesh the part is drawn in the enemy material, white so that the mesh's own colours
    // show. Without one it is a bare pivot, such as "Model" and "Hips", that exists to be moved by
    // the clips. Either way it ends on the enemy layer.
    GameObject* g = nullptr;
    if (mesh) {
        g = SceneKit::MeshChild(parent, name, std::move(mesh), {TargetLook::Enemy(Color::white())}, at);
    } else {
        g = GameObject::Create(name, parent.transform());
        g->transform()->SetLocalPosition(at);
    }
    g->SetLayer(ActorLayers::Enemy);
    return g;
}

// The limbs hang from their pivots, so turning a pivot about x swings the limb.
struct Body {
    // The root of the visible body. BuildGiant puts its animator here, while BuildSuperGiant
    // ignores it and animates from the object above.
    GameObject* model = nullptr;
};

// Builds the limb tree for a body `h` units tall. The object names form the paths that
// Controller's curves use, such as "Hips/Torso/ArmLeft", so a renamed or reparented part must be
// changed there too.
Body BuildBody(GameObject& root, float h, const Look& look) {
    Body body;
    body.model = Part(root, "Model", {});
    GameObject* hips = Part(*body.model, "Hips", {0, HipHeight * h, 0});
    for (float side : {-1.0f, 1.0f}) {
        engine::MeshBuilder leg;
        // The leg is built downwards from its pivot at the hip. The boot's underside is at 0.455 +
        // 0.02 = 0.475 of the height below it, which matches the hip height of 0.47 to within half
        // a percent of the body.
        leg.SetColor(look.trousers).Box({0, -0.12f * h, 0}, {0.12f * h, 0.25f * h, 0.13f * h});
        leg.SetColor(look.skin).Box({0, -0.34f * h, 0}, {0.1f * h, 0.22f * h, 0.1f * h});
        leg.SetColor(Color::Hex(0x2a2420))
            .Box({0, -0.455f * h, 0.03f * h}, {0.11f * h, 0.04f * h, 0.17f * h});
        Part(*hips, side < 0 ? "LegLeft" : "LegRight", {0.08f * side * h, 0, 0}, leg.Build("GiantLeg"));
    }
    engine::MeshBuilder chest;
    chest.SetColor(look.shirt).Box({0, 0.17f * h, 0.02f * h}, {0.34f * h, 0.3f * h, 0.2f * h});
    // A torn shirt over a bare belly, and a hunch of shoulders.
    chest.SetColor(look.skin).Box({0, 0.05f * h, 0.07f * h}, {0.22f * h, 0.1f * h, 0.08f * h});
    chest.SetColor(look.shirt).Box({0, 0.3f * h, -0.02f * h}, {0.4f * h, 0.08f * h, 0.22f * h});
    // The torso's pivot is at the hips themselves, so leaning it bends the body at the waist and
    // carries the head and arms along.
    GameObject* torso = Part(*hips, "Torso", {}, chest.Build("GiantChest"));
    engine::MeshBuilder head;
    head.SetColor(look.skin).Sphere({}, HeadRadius * h, 10, 8);
    head.SetColor(Color::Hex(0x4a3b30)).Box({0, -0.06f * h, 0.05f * h}, {0.09f * h, 0.03f * h, 0.05f * h});
    head.SetColor(Color::Hex(0xd8e05a))
        .Sphere({-0.03f * h, 0.01f * h, 0.075f * h}, 0.012f * h, 6, 4)
        .Sphere({0.03f * h, 0.01f * h, 0.075f * h}, 0.012f * h, 6, 4);
    // The torso already stands at hip height, so that is taken off: 0.9 - 0.47 = 0.43 of the
    // height above the hips. At rest the head is then at the same point as the collider made in
    // Common.
    Part(*torso, "HeadModel", {0, (HeadHeight - HipHeight) * h, 0.05f * h}, head.Build("GiantHead"));
    for (float side : {-1.0f, 1.0f}) {
        engine::MeshBuilder arm;
        arm.SetColor(look.shirt).Box({0, -0.06f * h, 0}, {0.1f * h, 0.14f * h, 0.1f * h});
        arm.SetColor(look.skin).Box({0, -0.22f * h, 0}, {0.085f * h, 0.2f * h, 0.085f * h});
        arm.SetColor(look.skin).Box({0, -0.35f * h, 0.01f * h}, {0.1f * h, 0.07f * h, 0.11f * h});
        Part(*torso, side < 0 ? "ArmLeft" : "ArmRight", {0.22f * side * h, 0.3f * h, 0},
             arm.Build("GiantArm"));
    }
    return body;
}

// One rotation curve, in local Euler degrees, for the object at `path` below the animator.
engine::TransformCurve Turn(const std::string& path, std::vector<engine::Keyframe3> keys) {
    return {path, engine::CurveProperty::LocalEulerAngles, std::move(keys)};
}

// One position curve. Its keys are whole local positions and not offsets, so they must include the
// part's resting place.
engine::TransformCurve Move(const std::string& path, std::vector<engine::Keyframe3> keys) {
    return {path, engine::CurveProperty::LocalPosition, std::move(keys)};
}

// The clips, for an animator on the object above "Model" (`prefix` "Model/") or on "Model" itself
// (`prefix` "").
engine::AnimatorControllerRef Controller(float h, const std::string& prefix, bool canFall, float stride) {
    // The path of the model itself: "Model/" loses its slash and becomes "Model", while an empty
    // prefix stays empty and means the object that holds the animator.
    const std::string model = prefix.empty() ? "" : prefix.substr(0, prefix.size() - 1);
    const std::string hips = prefix + "Hips", torso = hips + "/Torso";
    const std::string legL = hips + "/LegLeft", legR = hips + "/LegRight";
    const std::string armL = torso + "/ArmLeft", armR = torso + "/ArmRight";
    // Must equal the place BuildBody gives the hips, or the body would jump when a clip with a
    // hips curve starts.
    const Vector3 hipsAt{0, HipHeight * h, 0};
    auto x = [](float degrees) { return Vector3{degrees, 0, 0}; };

    // The first and last keys are equal in each curve, so the loop has no jump. The arms are half
    // a cycle apart.
    engine::AnimationClip idle{"Idle", 2.4f, true, {}, {}, {}};
    idle.curves = {Turn(torso, {{0, x(14)}, {1.2f, x(20)}, {2.4f, x(14)}}),
                   Turn(armL, {{0, x(-35)}, {1.2f, x(-28)}, {2.4f, x(-35)}}),
                   Turn(armR, {{0, x(-28)}, {1.2f, x(-35)}, {2.4f, x(-28)}})};

    const float l = stride;
    // One loop is two steps, `stride` seconds long. The legs swing opposite ways, and the hips
    // rise twice, at a quarter and at three quarters, when the legs pass each other. With a stride
    // of 0.9 s that is at 0.225 s and 0.675 s.
    engine::AnimationClip run{"Run", l, true, {}, {}, {}};
    run.curves = {
        Turn(legL, {{0, x(28)}, {l / 2, x(-28)}, {l, x(28)}}),
        Turn(legR, {{0, x(-28)}, {l / 2, x(28)}, {l, x(-28)}}),
        Turn(armL, {{0, x(-70)}, {l / 2, x(-40)}, {l, x(-70)}}),
        Turn(armR, {{0, x(-40)}, {l / 2, x(-70)}, {l, x(-40)}}),
        Turn(torso, {{0, x(18)}, {l / 4, x(22)}, {l / 2, x(18)}, {3 * l / 4, x(22)}, {l, x(18)}}),
        Move(hips, {{0, hipsAt},
                    {l / 4, hipsAt + Vector3{0, 0.02f * h, 0}},
                    {l / 2, hipsAt},
                    {3 * l / 4, hipsAt + Vector3{0, 0.02f * h, 0}},
                    {l, hipsAt}}),
    };

    // Down on its knees, hands to the ground, and back up.
    const Vector3 kneel = hipsAt - Vector3{0, 0.2f * h, 0};
    // Does not loop, so the giant stays down on its last pose until the state machine moves on.
    // The hips sink from 0.47 to 0.27 of the height, which is 7.52 to 4.32 units for the super
    // giant.
    engine::AnimationClip fall{"Fall", 0.5f, false, {}, {}, {}};
    fall.curves = {Move(hips, {{0, hipsAt}, {0.5f, kneel}}),  Turn(legL, {{0, x(0)}, {0.5f, x(-75)}}),
                   Turn(legR, {{0, x(0)}, {0.5f, x(-60)}}),   Turn(torso, {{0, x(15)}, {0.5f, x(45)}}),
                   Turn(armL, {{0, x(-40)}, {0.5f, x(-20)}}), Turn(armR, {{0, x(-40)}, {0.5f, x(-25)}})};
    // Starts from the exact last pose of the fall. It ends with the legs straight, the torso at 18
    // degrees and the arms at -55, the middle of the run's swing, so blending into the run is a
    // small change.
    engine::AnimationClip getUp{"GetUp", 1.0f, false, {}, {}, {}};
    getUp.curves = {Move(hips, {{0, kneel}, {1.0f, hipsAt}}),  Turn(legL, {{0, x(-75)}, {1.0f, x(0)}}),
                    Turn(legR, {{0, x(-60)}, {1.0f, x(0)}}),   Turn(torso, {{0, x(45)}, {1.0f, x(18)}}),
                    Turn(armL, {{0, x(-20)}, {1.0f, x(-55)}}), Turn(armR, {{0, x(-25)}, {1.0f, x(-55)}})};

    // Toppling backwards about the feet.
    engine::AnimationClip death{"Death", 1.4f, false, {}, {}, {}};
    // Turns the model and not the root, whose origin is at the feet. The colliders therefore stay
    // upright while the body tips 8 degrees forward and then goes over to -88.
    death.curves = {Turn(model, {{0, x(0)}, {0.3f, x(8)}, {1.4f, x(-88)}}),
                    Turn(armL, {{0, x(-40)}, {1.4f, x(-150)}}), Turn(armR, {{0, x(-40)}, {1.4f, x(-120)}}),
                    Turn(legL, {{0, x(0)}, {1.4f, x(20)}})};

    auto c = std::make_shared<engine::AnimatorController>();
    c->name = canFall ? "SuperGiant" : "Giant";
    using Type = engine::AnimatorControllerParameterType;
    using Mode = engine::AnimatorConditionMode;
    // "IsRun" holds its value until it is changed, while "Death" is a trigger that is fired once.
    c->parameters = {{"IsRun", Type::Bool}, {"Death", Type::Trigger}};
    engine::AnimatorControllerLayer layer;
    layer.name = "Base Layer";
    layer.defaultState = "Idle";
    layer.states = {{"Idle", idle}, {"Run", run}, {"Death", death}};
    auto when = [](const char* param, Mode mode = Mode::If) {
        return engine::AnimatorCondition{mode, param};
    };
    // Makes a transition from state `from` to state `to`, blended over `duration`. An empty `from`
    // means any state.
    auto go = [](const char* from, const char* to, std::vector<engine::AnimatorCondition> conditions,
                 float duration = 0.25f) {
        engine::AnimatorStateTransition t;
        t.from = from;
        t.to = to;
        t.conditions = std::move(conditions);
        t.duration = duration;
        return t;
    };
    // Death can be entered from any state and has no transition out, so it is final.
    layer.transitions = {go("", "Death", {when("Death")}, 0.15f), go("Idle", "Run", {when("IsRun")}),
                         go("Run", "Idle", {when("IsRun", Mode::IfNot)})};
    // The stagger exists only for the super giant. The other giant's controller has neither the
    // "IsFall" parameter nor the two states.
    if (canFall) {
        c->parameters.push_back({"IsFall", Type::Bool});
        layer.states.push_back({"Fall", fall});
        layer.states.push_back({"GetUp", getUp});
        // "GetUp" is in the list so that a new stagger can put the giant down again while it
        // rises. "Fall" is left out because the flag stays true during it, and "Death" because a
        // dying giant must not start to kneel.
        for (const char* from : {"Idle", "Run", "GetUp"})
            layer.transitions.push_back(go(from, "Fall", {when("IsFall")}, 0.15f));
        layer.transitions.push_back(go("Fall", "GetUp", {when("IsFall", Mode::IfNot)}, 0.1f));
        // Both ways out of "GetUp" wait for 0.95 of its 1 s clip, so the giant is nearly upright
        // before it runs or stands. "IsRun" then decides which of the two is taken.
        engine::AnimatorStateTransition up = go("GetUp", "Run", {when("IsRun")});
        up.hasExitTime = true;
        up.exitTime = 0.95f;
        layer.transitions.push_back(up);
        engine::AnimatorStateTransition rest = go("GetUp", "Idle", {when("IsRun", Mode::IfNot)});
        rest.hasExitTime = true;
        rest.exitTime = 0.95f;
        layer.transitions.push_back(rest);
    }
    // The layer is copied here, so states and transitions have to be added to it before this line.
    c->layers = {layer};
    return c;
}

// Adds what both giants share. It must run before the giant's own component is set up, because
// "TargetPoint" is made here and then looked up by name.
void Common(GameObject& root, float h) {
    root.SetTag(std::string(Tags::Enemy));
    root.SetLayer(ActorLayers::Enemy);
    // Centred at half the height, so the box stands on the ground. Its width and depth follow the
    // body and leave the arms outside.
    root.AddComponent<engine::BoxCollider>(Vector3{0, h / 2, 0}, Vector3{0.34f * h, h, 0.24f * h});
    auto* body = root.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so forces and falling do not act on the giant; the navigation
    // agent moves it.
    body->SetKinematic(true);
    body->SetUseGravity(false);

    GameObject* head = GameObject::Create("Head", root.transform());
    head->SetTag(std::string(Tags::Head));
    head->SetLayer(ActorLayers::Enemy);
    head->transform()->SetLocalPosition({0, HeadHeight * h, 0.05f * h});
    // A fifth larger than the visible head, which makes head shots a little easier: 0.085 * 3.8 *
    // 1.2 is about 0.39 for the giant and 1.63 for the super giant.
    head->AddComponent<engine::SphereCollider>(HeadRadius * h * 1.2f);
    // A body of its own keeps the head out of any navigation mesh built while giants stand about.
    auto* headBody = head->AddComponent<engine::Rigidbody>();
    headBody->SetKinematic(true);
    headBody->SetUseGravity(false);

    GameObject* target = GameObject::Create("TargetPoint", root.transform());
    target->transform()->SetLocalPosition({0, 0.65f * h, 0});
}

void BuildGiant(GameObject& root, int look) {
    constexpr float h = GiantHeight;
    Common(root, h);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(0.6f);
    agent->SetHeight(h);
    agent->SetAcceleration(10.0f);
    agent->SetAngularSpeed(360.0f);
    Body body = BuildBody(root, h, LookOf(look));
    // The animator sits on the model, so its paths start at "Hips" and the prefix is empty.
    body.model->AddComponent<engine::Animator>(Controller(h, "", false, 0.9f));

    auto* giant = root.AddComponent<EnemyGiantController>();
    giant->TargetPoint = root.transform()->Find("TargetPoint");
    giant->EnemyHealth = ZombieTemplate::HealthBar(root, h + 0.4f, 0.02f);
    giant->CatchRadius = 1.6f;
    giant->Mask = ActorLayers::HostageMask;
}

void BuildSuperGiant(GameObject& root, int look) {
    constexpr float h = SuperGiantHeight;
    Common(root, h);
    // A second collider on the root beside the solid box. Lifting its centre by its own radius
    // rests it on the ground, from y = 0 to 10, around the legs of a body 16 tall.
    auto* smash = root.AddComponent<engine::SphereCollider>(SmashRadius);
    smash->SetCenter({0, SmashRadius, 0});
    smash->SetTrigger(true);
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->SetRadius(1.5f);
    agent->SetHeight(h);
    // Slower to speed up and to turn than the giant, a quarter of its 360 degrees a second, to
    // suit the weight.
    agent->SetAcceleration(4.0f);
    agent->SetAngularSpeed(90.0f);
    BuildBody(root, h, LookOf(look));
    // Here the animator is on the root, one level above the model, so each path needs "Model/" in
    // front.
    root.AddComponent<engine::Animator>(Controller(h, "Model/", true, 2.2f));

    auto* giant = root.AddComponent<EnemySuperGiantController>();
    giant->TargetPoint = root.transform()->Find("TargetPoint");
    giant->EnemyHealth = ZombieTemplate::HealthBar(root, h + 1.5f, 0.08f);
}

}  // namespace

std::string GiantName(int look) {
    return "Giant_" + std::to_string(look);
}

std::string SuperGiantName(int look) {
    return "SuperGiant_" + std::to_string(look);
}

engine::PrefabRef MakeGiant(int look) {
    // Names count from 1 and the colour table from 0, hence the minus one. The look is captured by
    // value because the builder outlives this call's argument.
    return engine::MakePrefab(GiantName(look), [look](GameObject& root) { BuildGiant(root, look - 1); });
}

engine::PrefabRef MakeSuperGiant(int look) {
    return engine::MakePrefab(SuperGiantName(look),
                              [look](GameObject& root) { BuildSuperGiant(root, look - 1); });
}

void RegisterAll() {
    // The layers are registered before any prefab that uses them is made.
    ActorLayers::Register();
    for (int look = 1; look <= Count; ++look) {
        engine::Resources::Register(GiantName(look), MakeGiant(look));
        engine::Resources::Register(SuperGiantName(look), MakeSuperGiant(look));
    }
}

engine::PrefabRef BuildingExplosion() {
    // Sized for a building: the giant scales the effect's object up, the burst is already that big.
    static const engine::PrefabRef prefab =
        WeaponEffectsTemplate::Explosion(std::string(PoolConstants::FX_Building_Explosion), 5.0f, 3.5f);
    return prefab;
}

void AddEffects(engine::SpawnPool& pool) {
    pool.AddTemplate(BuildingExplosion(), 3);
}

}  // namespace GiantTemplate
