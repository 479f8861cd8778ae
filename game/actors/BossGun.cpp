#include "game/actors/BossGun.h"

void BossGun::Hurt(int, engine::Vector3) {}
