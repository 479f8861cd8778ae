#pragma once
// The grip tab of the shop: slot i shows the i-th grip; the equipped grip's details stay shown.
#include "game/ui/GripSlot.h"
#include "game/ui/TabContent.h"

class TabContentGrip : public TabContentOf<GripSlot> {
public:
    void ShowContent() override;
};
