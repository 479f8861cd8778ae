/*
 * Turns equipped item Ids into list positions, with Giant play decided before the gun is looked
 * at.
 */
#include "game/player/AttachmentRules.h"

namespace AttachmentRules {

Choice ScopeAndGrip(GameEnum::GameType type, const WeaponConfig* equippedGun, int scopeEquipId,
                    int gripEquipId) {
    Choice c;
    if (type == GameEnum::GameType::Giant) {
        c.scope = GiantScopePosition;
        return c;
    }
    if (equippedGun == nullptr)
        return c;
    // Scope Id 3 gives position 2; Id 0 leaves -1, the default sight.
    if (equippedGun->HasScope && scopeEquipId >= 1)
        c.scope = scopeEquipId - 1;
    if (equippedGun->HasGrip && gripEquipId >= 1)
        c.grip = gripEquipId - 1;
    return c;
}

}  // namespace AttachmentRules
