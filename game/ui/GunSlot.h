#pragma once
// One gun of the shop's gun tab. A gun open but too dear is offered for one level instead.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/models/WeaponConfig.h"
#include "game/ui/ShopSlot.h"

class TabContentGun;

class GunSlot : public ShopSlot {
public:
    engine::Ref<engine::Image> Gun;
    ::WeaponConfig WeaponConfig;

    GunSlot();
    void Config(const ::WeaponConfig& config, TabContentGun* tab);

protected:
    int Price() const override { return WeaponConfig.Money; }
    void UnEquipTab() override;
    void Redraw() override { Config(WeaponConfig, _t.Get()); }
    void ShowOnShowCase() override;
    void OnTooExpensive() override;

private:
    engine::Ref<TabContentGun> _t;
};
