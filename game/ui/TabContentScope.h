#pragma once
// The scope tab of the shop: slot i shows the i-th scope; the equipped scope's details stay shown.
#include "game/ui/ScopeSlot.h"
#include "game/ui/TabContent.h"

class TabContentScope : public TabContentOf<ScopeSlot> {
public:
    void ShowContent() override;
};
