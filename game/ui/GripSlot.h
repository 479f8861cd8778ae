#pragma once
// One grip of the shop's grip tab; its details show while it is open or owned, and an owned grip
// redraws the showcase.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/models/GripConfig.h"
#include "game/ui/ShopSlot.h"

class TabContentGrip;

class GripSlot : public ShopSlot {
public:
    engine::Ref<engine::Image> Icon;
    ::GripConfig GripConfig;

    GripSlot();
    void Config(const ::GripConfig& config, TabContentGrip* tab);

protected:
    int Price() const override { return GripConfig.Money; }
    void UnEquipTab() override;
    void Redraw() override { Config(GripConfig, _t.Get()); }
    void ShowOnShowCase() override;

private:
    engine::Ref<TabContentGrip> _t;
};
