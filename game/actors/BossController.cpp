#include "game/actors/BossController.h"

void BossController::Hurt(int, engine::Vector3) {}
