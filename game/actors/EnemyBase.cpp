#include "game/actors/EnemyBase.h"

void EnemyBase::Hurt(int, engine::Vector3, GameEnum::HurtType, engine::Vector3, GameEnum::ShootKillType) {}
