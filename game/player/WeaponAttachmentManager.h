#pragma once
// Chooses, when the gun is first activated, which of the gun's attachments show: the scope and grip
// from the player's equipped items (or the Giant scope), the muzzle, laser and magazine by index.
// To select position i of a list is to show element i, hide the others and keep element i.
#include <vector>

#include "engine/core/Object.h"
#include "game/player/GripBehaviour.h"
#include "game/player/LaserBehaviour.h"
#include "game/player/MagazineBehaviour.h"
#include "game/player/MuzzleBehaviour.h"
#include "game/player/ScopeBehaviour.h"
#include "game/player/WeaponAttachmentManagerBehaviour.h"

class WeaponAttachmentManager : public WeaponAttachmentManagerBehaviour {
public:
    // Set by the gun's template. The scope and grip lists follow their catalogues' order.
    bool scopeDefaultShow = true;
    engine::Ref<ScopeBehaviour> scopeDefaultBehaviour;
    int scopeIndex = 0;
    int scopeIndexFirst = 0;
    bool scopeIndexRandom = false;
    std::vector<engine::Ref<ScopeBehaviour>> scopeArray;
    int muzzleIndex = 0;
    bool muzzleIndexRandom = false;
    std::vector<engine::Ref<MuzzleBehaviour>> muzzleArray;
    int laserIndex = -1;
    bool laserIndexRandom = false;
    std::vector<engine::Ref<LaserBehaviour>> laserArray;
    int gripIndex = -1;
    bool gripIndexRandom = false;
    std::vector<engine::Ref<GripBehaviour>> gripArray;
    int magazineIndex = 0;
    bool magazineIndexRandom = false;
    std::vector<engine::Ref<MagazineBehaviour>> magazineArray;

    void Awake() override;

    ScopeBehaviour* GetEquippedScope() const override { return scopeBehaviour.Get(); }
    ScopeBehaviour* GetEquippedScopeDefault() const override { return scopeDefaultBehaviour.Get(); }
    MagazineBehaviour* GetEquippedMagazine() const override { return magazineBehaviour.Get(); }
    MuzzleBehaviour* GetEquippedMuzzle() const override { return muzzleBehaviour.Get(); }
    LaserBehaviour* GetEquippedLaser() const override { return laserBehaviour.Get(); }
    GripBehaviour* GetEquippedGrip() const override { return gripBehaviour.Get(); }

private:
    engine::Ref<ScopeBehaviour> scopeBehaviour;
    engine::Ref<MuzzleBehaviour> muzzleBehaviour;
    engine::Ref<LaserBehaviour> laserBehaviour;
    engine::Ref<GripBehaviour> gripBehaviour;
    engine::Ref<MagazineBehaviour> magazineBehaviour;
};
