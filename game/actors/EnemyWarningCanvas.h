#pragma once
// The danger icon over a zombie near the girl. While it shows, the game slows to the equipped gun's
// warning time scale; moving away does not restore time (a bullet kill does). The canvas sits under
// the zombie's living body, so the kill that hides the body also ends the requests.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Collider;
}

class EnemyWarningCanvas : public MonoBase {
public:
    engine::Ref<engine::GameObject> Icon;
    float DangerRadius = 3.0f;
    uint32_t Mask = 0;

    bool IsDanger() const { return _isDanger; }

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ShowIcon(bool show);

    engine::Ref<engine::Transform> _cam;
    engine::Transform* _root = nullptr;  // the top of its hierarchy, which outlives it
    unsigned long long _rootParentChanges = 0;
    bool _isDanger = false;
    std::optional<bool> _iconShown;  // what it last told its icon, since it was enabled
    std::vector<engine::Collider*> _hits;
};
