#pragma once
// The box the boss drifts in, given by four markers in the boss's parent frame (the helicopter's):
// the local z of markers 0 and 1 bound the drift in z, the local y of markers 2 and 3 bound it in y.
// The lateral offset is fixed, so the boss always keeps the same distance out from the helicopter.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/SingletonGame.h"

class BossPoint : public SingletonGame<BossPoint> {
public:
    static constexpr float DriftX = -75.5f;

    std::vector<engine::Ref<engine::Transform>> PointList;

    // A random drift target; nothing (and a logged level error) with fewer than four markers.
    std::optional<engine::Vector3> GetRandomPos() const;
};
