#pragma once
// The five bosses, one per mission, indexed by a level's BossId: a gunship, a hover tank, an armoured
// airship, a drone mothership and a winged war beast. Each is built facing +z (its front toward the
// helicopter once the boss mode turns it) with two to four guns on that front. Every gun carries its
// health bar, its charging dial, its bullet and the fire it burns with once shot off; the body
// carries its own bar and the chain of explosions it dies in. The body and the guns are kinematic
// bodies tagged "Boss" on the enemy layer, so the player's bullets and blasts reach them.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"

class BossMode;

namespace BossTemplate {

inline constexpr int Count = 5;
inline constexpr int BodyExplosions = 4;

// "Boss_1" .. "Boss_5".
std::string Name(int index);
// The templates in BossId order.
const std::vector<engine::PrefabRef>& All();
// The small burst a bullet leaves on the boss ("FX_Bullet_Hit"), for the effect pool.
engine::PrefabRef BulletHit();

// The boss mode of the game scene on `canvas`: its panel with the helicopter's health bar, the
// warning shown while the boss comes in, the bosses to choose from, where the boss hovers beside
// `helicopter`, and the BossPoint box (under the helicopter) it drifts in. The mode hides the kill
// counter the canvas may hold.
BossMode* BuildMode(engine::Transform& canvas, engine::GameObject& helicopter);

}  // namespace BossTemplate
