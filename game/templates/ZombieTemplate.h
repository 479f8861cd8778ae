#pragma once
// The zombie templates "Zombie_1", "Zombie_2" and "Zombie_3": the same running zombie in three looks.
//
//   Zombie_<n>         EnemyController, NavMeshAgent, kinematic Rigidbody, BoxCollider (tag "Enemy")
//     Head             SphereCollider (tag "Head"): a bullet here doubles or triples its damage
//     TargetPoint      where gas hurts it
//     NormalCharacter  the living body (hidden at death)
//       Body           MeshAnimator with the baked clips "Run_0" and "Run_1", drawn by BakedBody
//       Warning        EnemyWarningCanvas, its icon above the head
//     EnemyHealth      EnemyHealthCanvas, the bar above the head
//     Ragdoll          Ragdoll of seven bones joined at the hips, neck and shoulders (inactive until death)
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Prefab.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Ragdoll;
class SpawnPool;
class Transform;
}  // namespace engine
class EnemyHealthCanvas;

namespace ZombieTemplate {

inline constexpr int Count = 3;

// "Zombie_1" .. "Zombie_3".
std::string Name(int look);
engine::PrefabRef Make(int look);
// Registers every look with the resources under its name; safe to call more than once.
void RegisterAll();

// What a humanoid enemy stands as, made under `root` by BuildStandingBody.
struct StandingBody {
    engine::NavMeshAgent* Agent = nullptr;
    engine::Transform* TargetPoint = nullptr;
    engine::GameObject* NormalCharacter = nullptr;
};
// The living frame every humanoid enemy shares: on `root` the tag "Enemy", a box collider of
// `height` and a kinematic body, and a navigation agent of that height (the kind sets its speeds);
// under it the "Head" (tag "Head") at `head` with a sphere of `headRadius` and a kinematic body of
// its own, the "TargetPoint" and the empty "NormalCharacter" the living body goes under.
StandingBody BuildStandingBody(engine::GameObject& root, float height, engine::Vector3 head,
                               float headRadius);

// The living zombie's drawn body of look `look` under `living`, as "Body": the baked running clips
// "Run_0" and "Run_1" on its MeshAnimator (not yet playing), drawn with the enemies' rim.
engine::GameObject* BuildBody(engine::GameObject& living, int look);

// The colours of a humanoid enemy's fallen body.
struct BodyColors {
    engine::Color skin;
    engine::Color shirt;
    engine::Color trousers;
};
// The body every humanoid enemy falls as, under `root` as "Ragdoll" (inactive until death): seven
// bones joined at the hips, neck and shoulders.
engine::Ragdoll* BuildRagdoll(engine::GameObject& root, const BodyColors& colors);
// The health bar over an enemy, `height` above its feet, `canvasScale` world units per canvas unit.
EnemyHealthCanvas* HealthBar(engine::GameObject& root, float height, float canvasScale);

// The hit effects "FX_Blood" (a red spray) and "FX_No_Blood" (grey dust, with the blood setting off),
// each back in the pool a second after it shows.
engine::PrefabRef Blood(bool blood);
// What a zombie's hits and kills take from the effect pool: both hit effects and the floating label.
void AddEffects(engine::SpawnPool& pool);

}  // namespace ZombieTemplate
