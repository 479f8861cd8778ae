#pragma once
// One scope of the shop's scope tab; its details show while it is open or owned.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/models/ScopeConfig.h"
#include "game/ui/ShopSlot.h"

class TabContentScope;

class ScopeSlot : public ShopSlot {
public:
    engine::Ref<engine::Image> Icon;
    ::ScopeConfig ScopeConfig;

    ScopeSlot();
    void Config(const ::ScopeConfig& config, TabContentScope* tab);

protected:
    int Price() const override { return ScopeConfig.Money; }
    void UnEquipTab() override;
    void Redraw() override { Config(ScopeConfig, _t.Get()); }
    void ShowOnShowCase() override;

private:
    engine::Ref<TabContentScope> _t;
};
