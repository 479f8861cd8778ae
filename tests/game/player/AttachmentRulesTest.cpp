/*
 * Checks the rule that turns the game type, the gun and the equipped scope and grip ids into the
 * attachment indices to show, with -1 for none. The rule is called with plain values, so no scene
 * or save record is needed.
 */
#include <gtest/gtest.h>

#include "game/models/WeaponModels.h"
#include "game/player/AttachmentRules.h"

namespace {

using GameEnum::GameType;

TEST(AttachmentRulesTest, ScopeAndGripFollowTheGameTypeAndTheEquippedItems) {
    const WeaponConfig* m4 = WeaponModels::GetConfig(0);     // scope and grip
    const WeaponConfig* g18 = WeaponModels::GetConfig(1);    // grip only
    const WeaponConfig* m1014 = WeaponModels::GetConfig(4);  // scope only
    const WeaponConfig* awm = WeaponModels::GetConfig(14);
    // Equipped ids count from 1 and results from 0: scope 3 gives index 2, and id 0, nothing
    // equipped, gives -1. A gun that cannot carry the part also gives -1, as does a null gun,
    // whatever is equipped.
    struct Row {
        GameType type;
        const WeaponConfig* gun;
        int scopeId, gripId;
        int scope, grip;
    } rows[] = {
        {GameType::Rescue, m4, 3, 2, 2, 1},
        {GameType::Matrix, m4, 8, 3, 7, 2},
        {GameType::Rescue, m4, 0, 0, -1, -1},
        {GameType::Rescue, g18, 3, 1, -1, 0},
        {GameType::Rescue, m1014, 1, 3, 0, -1},
        {GameType::Rescue, nullptr, 3, 2, -1, -1},
        // Giant: the sixth scope whatever is equipped, and no grip.
        {GameType::Giant, awm, 0, 2, 5, -1},
        {GameType::Giant, awm, 8, 0, 5, -1},
    };
    for (const Row& r : rows) {
        const auto c = AttachmentRules::ScopeAndGrip(r.type, r.gun, r.scopeId, r.gripId);
        EXPECT_EQ(c.scope, r.scope) << GameEnum::ToString(r.type) << " scope " << r.scopeId;
        EXPECT_EQ(c.grip, r.grip) << GameEnum::ToString(r.type) << " grip " << r.gripId;
    }
}

}  // namespace
