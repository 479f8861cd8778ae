#pragma once
// The boss level's script: it sets the helicopter flying straight and keeps an endless road under
// it. The road is a few segments laid along local z, each 460 units long; whenever the helicopter
// meets a segment's "RoadSpawnTrigger", the rearmost segment moves to the front.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

class LevelBoss : public SingletonGame<LevelBoss> {
public:
    static constexpr float SegmentLength = 460.0f;
    // How long after a move further calls are ignored (one trigger may be met more than once).
    static constexpr float MoveGuardSeconds = 1.0f;

    float HelicopterSpeed = 0;
    std::vector<engine::Ref<engine::GameObject>> RoadList;

    void Start() override;
    // Moves the rearmost segment to the far end of the road.
    void MoveRoad();

private:
    engine::Routine ReleaseRoutine();

    float _offSet = SegmentLength;
    engine::Ref<engine::GameObject> _moveRoad;
    bool _isActive = false;
};
