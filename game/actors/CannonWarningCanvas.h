#pragma once
// The charging dial over a cannon. It charges from the moment it is enabled, on scaled time (so slow
// motion stretches it), and shows the crew's threat while it does.
//
// Every frame:
//   1. the frame's scaled time added to the time run;
//   2. past TimeFire (strictly): the time run held at TimeFire, IsCanShoot set, Icon hidden;
//   3. the fill of WarningIcon = time run / TimeFire.
// After every update it turns to face the same way as the player camera.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/foundation/MonoBase.h"

class CannonWarningCanvas : public MonoBase {
public:
    engine::Ref<engine::GameObject> Icon;
    engine::Ref<engine::Image> WarningIcon;
    // Seconds of game time to charge.
    float TimeFire = 6.0f;

    bool IsCanShoot() const { return _isCanShoot; }
    float TimeRun() const { return _timeRun; }

    void ShowIconWarning(bool status);

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _cam;
    float _timeRun = 0.0f;
    bool _isCanShoot = false;
};
