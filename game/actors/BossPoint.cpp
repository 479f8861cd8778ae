/*
 * Picks a random point in the y and z ranges set by four markers, at a fixed x. The result is a
 * local position, fit for the boss's local move.
 */
#include "game/actors/BossPoint.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

std::optional<engine::Vector3> BossPoint::GetRandomPos() const {
    if (PointList.size() < 4 || !PointList[0] || !PointList[1] || !PointList[2] || !PointList[3]) {
        engine::Log::Error("BossPoint '{}': the drift needs four markers, the level has {}",
                           gameObject()->name(), PointList.size());
        return std::nullopt;
    }
    // The markers bound the box in either order.
    auto between = [](float a, float b) { return engine::Random::Range(std::min(a, b), std::max(a, b)); };
    const float y = between(PointList[2]->localPosition().y, PointList[3]->localPosition().y);
    const float z = between(PointList[0]->localPosition().z, PointList[1]->localPosition().z);
    return engine::Vector3{DriftX, y, z};
}
