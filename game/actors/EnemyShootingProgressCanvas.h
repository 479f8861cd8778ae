#pragma once
// The aiming dial over an armed enemy's head. Once its shooter is told to aim, the dial shows and
// fills over a time drawn when it was enabled, between the shooter's TimeShoot and TimeShoot + 3
// seconds of game time (so slow motion stretches it); when it is full the shooter may fire. It sits
// two levels below the shooter's root, inside the living body, so it goes with the body at death.
//
// Every frame while IsActiveShoot:
//   1. Icon shown; the frame's scaled time added to the time run;
//   2. past the drawn time (strictly): the time run held there, IsCanShoot set, Icon hidden;
//   3. the radial fill of WarningIcon = time run / drawn time.
// After every update it turns to face the same way as the player camera.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/foundation/MonoBase.h"

class EnemyShooterController;

class EnemyShootingProgressCanvas : public MonoBase {
public:
    engine::Ref<engine::GameObject> Icon;
    engine::Ref<engine::Image> WarningIcon;

    bool IsActiveShoot() const { return _isActiveShoot; }
    void SetActiveShoot(bool active) { _isActiveShoot = active; }
    bool IsCanShoot() const { return _isCanShoot; }
    // How full the dial is, 0..1.
    float Progress() const { return _timeShoot > 0.0f ? _timeRun / _timeShoot : 0.0f; }
    float TimeShoot() const { return _timeShoot; }

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Transform> _cam;
    float _timeRun = 0.0f;
    float _timeShoot = 0.0f;
    engine::Ref<EnemyShooterController> _enemyShooter;
    bool _isActiveShoot = false;
    bool _isCanShoot = false;
};
