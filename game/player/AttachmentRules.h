#pragma once
// Which scope and grip a gun shows, from the game type and the player's equipped items. Positions
// index the gun's scope and grip lists, which follow their catalogues' order (position n − 1 holds
// the item whose Id is n).
#include "game/foundation/GameEnum.h"
#include "game/models/WeaponConfig.h"

namespace AttachmentRules {

// The scope every sniper rifle shows in Giant play.
inline constexpr int GiantScopePosition = 5;

struct Choice {
    // Position in the scope list, or -1 for the default sight.
    int scope = -1;
    // Position in the grip list, or -1 for none.
    int grip = -1;
};

// `equippedGun` is the catalogue row of the equipped gun (also while another gun is lent); null when
// the equipped Id is not in the catalogue.
Choice ScopeAndGrip(GameEnum::GameType type, const WeaponConfig* equippedGun, int scopeEquipId,
                    int gripEquipId);

}  // namespace AttachmentRules
