#pragma once
// The armed enemy of the ace levels, "Shooter": a man in black with a red bandana, standing with a
// rifle at the shoulder, unlike the green, shambling zombies.
//
//   Shooter              EnemyShooterController, NavMeshAgent, kinematic Rigidbody, BoxCollider (tag "Enemy")
//     Head               SphereCollider (tag "Head")
//     TargetPoint        where gas hurts him
//     NormalCharacter    the living body (hidden at death); Animator "Shooter" (Idle, "Shoot" trigger)
//       Body             the figure and the rifle
//         Rifle/Muzzle   MuzzleFlash, played at the shot
//       Warning          EnemyShootingProgressCanvas: the aiming dial over the head
//     Bullet             the visible shot, inactive until it is fired
//     EnemyHealth        EnemyHealthCanvas
//     Ragdoll            the fallen body (inactive until death)
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

namespace ShooterTemplate {

inline constexpr const char* Name = "Shooter";

engine::PrefabRef Make();
// Builds the shooter on an object the level has placed.
void Build(engine::GameObject& root);
// Registers "Shooter" with the resources; safe to call more than once.
void Register();

}  // namespace ShooterTemplate
