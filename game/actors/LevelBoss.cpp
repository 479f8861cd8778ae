/*
 * Keeps RoadList ordered from rearmost to farthest segment, so each road callback from the
 * helicopter can take the front entry, place it beyond the back one and append it. A timed flag
 * keeps repeated callbacks from moving more than one segment.
 */
#include "game/actors/LevelBoss.h"

#include <algorithm>

#include "game/actors/LevelManager.h"
#include "game/helicopter/HellicopterController.h"
#include "game/session/GameSession.h"

namespace {
constexpr const char* ReleaseRoutineName = "ReleaseRoutine";

float LocalZ(const engine::Ref<engine::GameObject>& segment) {
    return segment ? segment->transform()->localPosition().z : 0.0f;
}
}  // namespace

void LevelBoss::Start() {
    // Empty entries would count as z 0 in the sort and could be chosen as the segment to move.
    std::erase_if(RoadList, [](const engine::Ref<engine::GameObject>& g) { return !g; });
    std::stable_sort(RoadList.begin(), RoadList.end(),
                     [](const auto& a, const auto& b) { return LocalZ(a) < LocalZ(b); });
    if (HellicopterController* helicopter = GameSession::Current().Helicopter.Get()) {
        const LevelManager* level = LevelManager::Existing();
        // Without a level manager the rotation is zero.
        helicopter->SetConfigByTransform(HelicopterSpeed,
                                         level ? level->HelicopterRotation : engine::Vector3{});
        engine::Ref<LevelBoss> self(this);
        helicopter->RoadSpawnCallback += [self] {
            if (LevelBoss* road = self.Get())
                road->MoveRoad();
        };
    }
}

void LevelBoss::MoveRoad() {
    if (_isActive || RoadList.empty())
        return;
    _isActive = true;
    _moveRoad = RoadList.front();
    RoadList.erase(RoadList.begin());
    // With segments at 0, 460 and 920, the one at 0 goes to 920 + 460 = 1380. A lone segment at 0
    // gets last = -460 and so stays at 0.
    const float last = RoadList.empty() ? LocalZ(_moveRoad) - _offSet : LocalZ(RoadList.back());
    if (engine::GameObject* segment = _moveRoad.Get())
        segment->transform()->SetLocalPosition({0, 0, last + _offSet});
    // Appending it keeps the list sorted without another sort.
    RoadList.push_back(_moveRoad);
    StopRoutine(ReleaseRoutineName);
    StartRoutine(ReleaseRoutineName, ReleaseRoutine());
}

// Reopens MoveRoad after the guard time; until then its calls return at once.
engine::Routine LevelBoss::ReleaseRoutine() {
    co_await engine::WaitForSeconds{MoveGuardSeconds};
    _isActive = false;
}
