#pragma once
// The giant templates and the effects they take from the pool.
//
//   Giant_<n>        EnemyGiantController, NavMeshAgent, kinematic Rigidbody, BoxCollider (tag "Enemy"):
//                    a hulking zombie twice a man's height that runs at the girl
//   SuperGiant_<n>   EnemySuperGiantController, Animator, NavMeshAgent, kinematic Rigidbody,
//                    BoxCollider (tag "Enemy") and a trigger sphere around the legs that smashes the
//                    buildings it meets: a zombie five storeys tall
//     Head           SphereCollider (tag "Head")
//     TargetPoint    where gas hurts it
//     Model          the body, one object per limb under Hips so the animator can swing them
//     EnemyHealth    EnemyHealthCanvas, the bar above the head
// Both animators have "IsRun" and the trigger "Death"; the super giant's also "IsFall" (the stagger:
// down on its knees, then 1 s to get up).
#include <string>

#include "engine/core/Prefab.h"

namespace engine {
class SpawnPool;
}

namespace GiantTemplate {

inline constexpr int Count = 2;
inline constexpr float GiantHeight = 3.8f;
inline constexpr float SuperGiantHeight = 16.0f;
// Radius of the super giant's smashing sphere: it reaches the buildings at the street corners its
// path cuts.
inline constexpr float SmashRadius = 5.0f;

// "Giant_1", "Giant_2"; "SuperGiant_1", "SuperGiant_2".
std::string GiantName(int look);
std::string SuperGiantName(int look);
engine::PrefabRef MakeGiant(int look);
engine::PrefabRef MakeSuperGiant(int look);
// Registers every look with the resources under its name; safe to call more than once.
void RegisterAll();

// "FX_Explosion_Nuke": a building going up in fire and dust (the giant scales it up to the building).
engine::PrefabRef BuildingExplosion();
void AddEffects(engine::SpawnPool& pool);

}  // namespace GiantTemplate
