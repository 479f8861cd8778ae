#pragma once
// A pooled floating label ("HEADSHOT", "+1", "DEFEAT", "HELP ME"): shown at a point, it rises 1.5
// units over its time, shrinks toward the end, and goes back to the pool when the rise ends.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Text;
}

class FloatText : public MonoBase {
public:
    engine::Ref<engine::Text> TxtMessage;
    // Indexed by FloatTextType: HeadShot, HelpMe, KillEnemy.
    std::vector<engine::Color> ColorList;

    void OnEnable() override;
    void LateUpdate() override;

    void Show(engine::Vector3 pos, const std::string& message, GameEnum::FloatTextType type, float scale,
              float time = 0.5f);

private:
    engine::Ref<engine::Transform> _cam;
};
