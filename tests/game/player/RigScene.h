#pragma once
// The player's rig in a small physics scene, armed from a fresh save record in memory. The arms'
// animation events are raised by hand where a test needs an action to end.
#include "game/models/WeaponModels.h"
#include "game/player/Character.h"
#include "game/player/PlayerLayers.h"
#include "game/player/Weapon.h"
#include "game/templates/PlayerRigTemplate.h"
#include "game/ui/GameManager.h"
#include "tests/game/player/PlayerScene.h"

namespace player_test {

class RigTest : public PlayerSceneTest {
protected:
    // Frames of exactly 1/64 s, so shot times add up without rounding.
    static constexpr float Step = 1.0f / 64.0f;

    void SetUp() override {
        PlayerSceneTest::SetUp();
        PlayerLayers::Register();
    }

    // The rig at eye height, looking along +z, armed on its first frame.
    Character* SpawnRig(const engine::Vector3& at = {0, 1.6f, 0}) {
        engine::GameObject* player = engine::GameObject::Create("Player");
        player->transform()->SetPosition(at);
        PlayerRigTemplate::Build(*player);
        character = player->GetComponent<Character>();
        GameManager::Player = character;
        Step64(1);
        return character;
    }
    Weapon* Gun() const { return dynamic_cast<Weapon*>(character->EquippedWeapon()); }

    static void Step64(int frames) { Frames(frames, Step); }
    static void Seconds64(float seconds) { Step64(static_cast<int>(seconds * 64.0f + 0.5f)); }

    // Runs frames until the reload under way has played through (its events fill the magazine and
    // end it).
    void FinishReload() {
        for (int i = 0; i < 64 * 10 && character->Latches().reloading; ++i) Step64(1);
        ASSERT_FALSE(character->Latches().reloading);
    }
    // Past the reload every level begins with.
    void PastOpeningReload() {
        Seconds64(0.35f);
        FinishReload();
    }

    Character* character = nullptr;
};

}  // namespace player_test
