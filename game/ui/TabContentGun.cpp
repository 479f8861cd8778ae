/*
 * Hands the filtered gun list to the slots at each showing.
 */
#include "game/ui/TabContentGun.h"

#include "game/ui/ShopRules.h"

void TabContentGun::ShowContent() {
    ConfigSlots(ShopRules::ListedGuns(), this);
}
