#pragma once
// The gun tab of the shop: slot i shows the i-th listed gun.
#include "game/ui/GunSlot.h"
#include "game/ui/TabContent.h"

class TabContentGun : public TabContentOf<GunSlot> {
public:
    void ShowContent() override;
};
