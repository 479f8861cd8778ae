#pragma once
// The giant level's script.
//
// Partial stand-in: only the enemy list the win popup pays by; the giants issue replaces it with the
// full script.
#include <vector>

#include "engine/core/Object.h"
#include "game/actors/EnemyBase.h"
#include "game/foundation/SingletonGame.h"

class LevelGiant : public SingletonGame<LevelGiant> {
public:
    std::vector<engine::Ref<EnemyBase>> EnemyList;
};
