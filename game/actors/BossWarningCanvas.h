#pragma once
// A boss gun's charging dial. Once the boss attacks, the dial fills over the gun's TimeFire; full,
// it hides and lets the gun fire (IsCanShoot), then after the gun's TimeNextShoot it empties and
// charges again. It sits on a child of the gun and faces the same way as the player's camera.
//
//   frame            dial                       gun
//   before attack    hidden, empty              idle
//   charging         shown, fill = run / fire   waits
//   run > TimeFire   hidden, IsCanShoot         fires once (IsShooting)
//   + TimeNextShoot  empty, IsCanShoot cleared  IsShooting cleared; charging from the next frame
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/foundation/MonoBase.h"

class BossGun;

class BossWarningCanvas : public MonoBase {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Image> WarningIcon;

    bool IsCanShoot() const { return _isCanShoot; }
    // How full the dial is, 0 to 1 (1 through the pause after a shot).
    float Fill() const;

    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Routine RearmRoutine();
    void SetFill(float fill);

    engine::Ref<engine::Transform> _cam;
    float _timeRun = 0;
    engine::Ref<BossGun> _bossGun;
    bool _isCanShoot = false;
};
