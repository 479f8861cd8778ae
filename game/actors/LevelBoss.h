#pragma once
// The boss level's script.
//
// Partial stand-in: only the road hand-over the helicopter calls; the boss issue replaces it with
// the full script.
#include "game/foundation/SingletonGame.h"

class LevelBoss : public SingletonGame<LevelBoss> {
public:
    // Moves the first road piece to the far end, so the straight flight never runs out of road.
    void MoveRoad() {}
};
