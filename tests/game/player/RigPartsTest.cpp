/*
 * Exercises the parts fitted around the player's rig: the weapon inventory, the picture of the
 * equipped gun, the aim side setting, movement, the driver entries that read and click from
 * outside, and the gun models. Most tests spawn the rig, which arms itself from the save record on
 * its first frame, and then compare a part's state with the catalogue or the save. Save choices
 * therefore have to be made before SpawnRig. The settings test needs no rig, the movement test
 * builds its own, and the muzzle test builds bare guns from their templates.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/DriverRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/ProceduralIcons.h"
#include "game/models/GameSave.h"
#include "game/models/GripModels.h"
#include "game/models/ScopeModels.h"
#include "game/player/ButtonAiming.h"
#include "game/player/ImageWeapon.h"
#include "game/player/Inventory.h"
#include "game/player/Movement.h"
#include "game/player/OutsideCalls.h"
#include "game/player/PlayerDriverEntries.h"
#include "game/ui/ItemIcons.h"
#include "game/player/SettingAim_UI.h"
#include "game/templates/GunTemplate.h"
#include "tests/game/player/RigScene.h"

namespace {

using engine::Vector3;
using player_test::RigTest;

class RigPartsTest : public RigTest {};

TEST_F(RigPartsTest, TheInventoryHoldsTheGunsInCatalogueOrderAndWrapsAround) {
    SpawnRig();
    auto* inventory = dynamic_cast<Inventory*>(character->GetInventory());
    ASSERT_EQ(inventory->Count(), static_cast<int>(WeaponModels::ConfigList().size()));
    // A fresh save equips index 1, so its neighbours are 2 and 0.
    EXPECT_EQ(inventory->GetNextIndex(), 2);
    EXPECT_EQ(inventory->GetLastIndex(), 0);
    WeaponBehaviour* before = inventory->GetEquipped();
    // Out of range or already equipped: ignored.
    EXPECT_EQ(inventory->Equip(16), before);
    EXPECT_EQ(inventory->Equip(1), before);
    // 15 is the last index, one below the rejected 16. From there the next index wraps to 0, and
    // from 0 the previous one wraps back to 15.
    inventory->Equip(15);
    EXPECT_EQ(inventory->GetNextIndex(), 0);
    // Changing guns deactivates the object of the one put away, so two guns are not shown
    // together.
    EXPECT_FALSE(before->gameObject()->activeSelf());
    inventory->Equip(0);
    EXPECT_EQ(inventory->GetLastIndex(), 15);
    EXPECT_EQ(dynamic_cast<Weapon*>(inventory->GetEquipped())->weaponName,
              WeaponModels::ConfigList()[0].Name);
}

TEST_F(RigPartsTest, TheWeaponPictureShowsTheBodyAndEachFittedAttachment) {
    ItemIcons::Register();  // as the game does at start-up
    // Gun, scope and grip are written to the save ahead of SpawnRig, because the rig reads its
    // equipment from there when it arms.
    VeskSave::SubRecord(VeskSave::VeskConfig.WeaponData).EquipId = 0;
    ScopeModels::Buy(2);
    GripModels::Buy(1);
    SpawnRig();
    engine::GameObject* ui = engine::GameObject::Create("ImageWeapon");
    auto* picture = ui->AddComponent<ImageWeapon>();
    // Makes each picture layer a child of the picture's own object, with an Image that the
    // component can fill or switch off.
    auto layer = [&](const char* name) {
        return engine::GameObject::Create(name, ui->transform())->AddComponent<engine::Image>();
    };
    picture->imageWeaponBody = layer("Body");
    picture->imageWeaponScopeDefault = layer("ScopeDefault");
    picture->imageWeaponScope = layer("Scope");
    picture->imageWeaponMagazine = layer("Magazine");
    picture->imageWeaponLaser = layer("Laser");
    picture->imageWeaponGrip = layer("Grip");
    picture->imageWeaponMuzzle = layer("Muzzle");
    Step64(2);
    // Without this guard a missing icon would let the next check pass by comparing null with null.
    ASSERT_NE(engine::ProceduralIcons::Get("gun_0"), nullptr);
    EXPECT_EQ(picture->imageWeaponBody->sprite(), engine::ProceduralIcons::Get("gun_0"));
    EXPECT_TRUE(picture->imageWeaponBody->enabled());
    EXPECT_EQ(picture->imageWeaponScope->sprite(), engine::ProceduralIcons::Get("scope_2"));
    EXPECT_TRUE(picture->imageWeaponScope->enabled());
    EXPECT_EQ(picture->imageWeaponGrip->sprite(), engine::ProceduralIcons::Get("grip_1"));
    EXPECT_TRUE(picture->imageWeaponGrip->enabled());
    // No laser is fitted, and the iron sight and magazine have no picture of their own.
    EXPECT_FALSE(picture->imageWeaponLaser->enabled());
    EXPECT_FALSE(picture->imageWeaponScopeDefault->enabled());
    EXPECT_FALSE(picture->imageWeaponMagazine->enabled());
}

TEST_F(RigPartsTest, TheAimSideChoiceIsStoredAndShown) {
    engine::GameObject* g = engine::GameObject::Create("SettingAim");
    auto* setting = g->AddComponent<SettingAim_UI>();
    setting->LeftAim = engine::GameObject::Create("Left", g->transform())->AddComponent<engine::Image>();
    setting->RightAim = engine::GameObject::Create("Right", g->transform())->AddComponent<engine::Image>();
    setting->AimChooseSprite = engine::ProceduralIcons::Get("tick");
    setting->AimNotChooseSprite = engine::ProceduralIcons::Get("circle");
    int moved = 0;
    // The subscription comes before AimRight and Show, so the expected total of 2 leaves room for
    // the two clicks and nothing else.
    const auto id = OutsideCalls::ChangeAim.Subscribe([&] { ++moved; });

    // Starts from the right side so that the first click, on the left, is a real change of the
    // stored choice.
    GameSave::AimRight();
    setting->Show();
    EXPECT_EQ(setting->RightAim->sprite(), setting->AimChooseSprite);
    EXPECT_EQ(setting->LeftAim->sprite(), setting->AimNotChooseSprite);
    setting->OnClickLeft();
    EXPECT_TRUE(GameSave::IsAimLeft());
    EXPECT_EQ(setting->LeftAim->sprite(), setting->AimChooseSprite);
    EXPECT_EQ(setting->RightAim->sprite(), setting->AimNotChooseSprite);
    setting->OnClickRight();
    EXPECT_FALSE(GameSave::IsAimLeft());
    EXPECT_EQ(moved, 2);
    // The handler holds a reference to the local counter, so it has to go before the test returns.
    OutsideCalls::ChangeAim.Unsubscribe(id);
}

TEST_F(RigPartsTest, WithoutInputTheBodyIsHeldStillAndWalkingFollowsTheInput) {
    Ground();
    engine::GameObject* player = engine::GameObject::Create("Walker");
    player->transform()->SetPosition({0, 1.5f, 0});
    // The rig is built by hand here, since SpawnRig would run a frame before the body could be
    // made dynamic.
    PlayerRigTemplate::Build(*player);
    auto* body = player->GetComponent<engine::Rigidbody>();
    body->SetKinematic(false);
    // With gravity off and the body dynamic, nothing but the movement code decides whether it
    // drifts during the next second.
    body->SetUseGravity(false);
    character = player->GetComponent<Character>();
    GameManager::Player = character;
    Seconds64(1.0f);
    EXPECT_NEAR(body->velocity().Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance(player->transform()->position(), {0, 1.5f, 0}), 0.0f, 1e-3f);

    // Forward input gives 5. Diagonally back gives 5 × 0.8 = 4 on both axes, with no shortening of
    // the diagonal. The first flag selects 9 and the second selects 3, the latter without the 0.8
    // for sideways input (3, not 2.4).
    const Movement::Speeds speeds{5, 3, 9, 1, 0.8f, 0.8f};
    EXPECT_EQ(Movement::LocalVelocity({0, 1}, false, false, speeds), (Vector3{0, 0, 5}));
    EXPECT_EQ(Movement::LocalVelocity({1, -1}, false, false, speeds), (Vector3{4, 0, -4}));
    EXPECT_EQ(Movement::LocalVelocity({0, 1}, true, false, speeds), (Vector3{0, 0, 9}));
    EXPECT_EQ(Movement::LocalVelocity({1, 0}, false, true, speeds), (Vector3{3, 0, 0}));
}

TEST_F(RigPartsTest, TheDriverReadsTheCharacterAndClicksTheButtons) {
    PlayerDriverEntries::Register();
    // The entry is looked up once and called twice: it gives an empty result while there is no
    // character, and the same pointer reads the live one after the rig spawns.
    const auto* weapon = engine::DriverRegistry::FindValue("Character", "WeaponId");
    ASSERT_NE(weapon, nullptr);
    EXPECT_FALSE((*weapon)().has_value()) << "not in scene";
    SpawnRig();
    EXPECT_EQ((*weapon)().value(), 1);
    EXPECT_EQ((*engine::DriverRegistry::FindValue("Character", "TotalDamage"))().value(),
              character->TotalDamage());
    EXPECT_EQ((*engine::DriverRegistry::FindValue("Character", "IsDeath"))().value(), false);

    const auto* click = engine::DriverRegistry::FindMethod("ButtonAiming", "OnPointerClick");
    ASSERT_NE(click, nullptr);
    // A method entry exists from registration on, but it is live only once a ButtonAiming is in
    // the scene.
    EXPECT_FALSE(click->live());
    engine::GameObject::Create("ButtonAiming")->AddComponent<ButtonAiming>();
    ASSERT_TRUE(click->live());
    // The call hands back no value, so its effect has to be read from the character.
    EXPECT_FALSE(click->call(nlohmann::json::array()).has_value());
    EXPECT_TRUE(character->IsAiming());
}

// Shots and the flash leave from the Muzzle socket, so it has to sit at the barrel's far end, with
// no part of the model reaching past it.
TEST_F(RigPartsTest, EveryGunsMuzzleSitsAtTheFarEndOfItsBarrel) {
    for (const GunSettings& settings : GunSettings::All()) {
        // Names the gun in each failure message, since one loop body covers the whole list.
        SCOPED_TRACE(settings.WeaponName);
        engine::GameObject* gun = engine::GameObject::Create("Gun");
        GunTemplate::Build(*gun, settings);
        engine::Transform* root = gun->transform();
        engine::Transform* barrel = root->Find("Barrel");
        engine::Transform* muzzle = root->Find("Muzzle");
        ASSERT_NE(barrel, nullptr);
        ASSERT_NE(muzzle, nullptr);
        ASSERT_NE(root->Find("Magazine"), nullptr);
        const Vector3 socket = muzzle->localPosition();
        // Every renderer's box corners in the gun's space; the barrel's foremost one is its far end.
        float barrelEnd = -1e9f;
        // Visits direct children only, so the barrel must be one of them. Otherwise barrelEnd
        // would stay at -1e9 and the check after the loop would fail.
        for (int i = 0; i < root->childCount(); ++i) {
            engine::Transform* part = root->GetChild(i);
            auto* renderer = part->gameObject()->GetComponent<engine::MeshRenderer>();
            // Children without a renderer, such as a bare socket, have no box to measure.
            if (renderer == nullptr)
                continue;
            const engine::Bounds& b = renderer->mesh()->bounds();
            // The three low bits of the corner number pick max or min for x, y and z. Corner 5 is
            // binary 101: max x, min y, max z.
            for (int corner = 0; corner < 8; ++corner) {
                const Vector3 local{corner & 1 ? b.Max().x : b.Min().x, corner & 2 ? b.Max().y : b.Min().y,
                                    corner & 4 ? b.Max().z : b.Min().z};
                // Goes out through the part's transform and back through the gun's, so a turned or
                // scaled part is measured where it really lies. A turned box can have any corner
                // foremost, hence all eight.
                const Vector3 at = root->InverseTransformPoint(part->TransformPoint(local));
                EXPECT_LE(at.z, socket.z + 1e-3f) << part->gameObject()->name() << " reaches past the muzzle";
                if (part == barrel)
                    barrelEnd = std::max(barrelEnd, at.z);
            }
        }
        EXPECT_NEAR(socket.z, barrelEnd, 0.01f);
        // The socket must also lie on the barrel's axis, or shots would leave from beside it.
        EXPECT_NEAR(socket.y, barrel->localPosition().y, 1e-4f);
        EXPECT_NEAR(socket.x, barrel->localPosition().x, 1e-4f);
        engine::Destroy(gun);
    }
}

}  // namespace
