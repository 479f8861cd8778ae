// The model showcase as --showcase opens it: its zombies' animation states, skins and turning, the
// selection cubes' colliders, and the buttons and keys that drive them.
#include <gtest/gtest.h>

#include <optional>

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "game/scenes/ShowcaseScene.h"
#include "game/showcase/CollidersParent.h"
#include "game/showcase/ShowcaseControls.h"
#include "game/showcase/ZombieController.h"
#include "game/showcase/ZombieTextureSwap.h"
#include "game/showcase/Zombie_ani_control.h"
#include "tests/game/support/GameTest.h"

namespace {

using engine::GameObject;

class ShowcaseTest : public ::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        {
            // The batch has its own block so that it ends before the first frame, when the whole
            // scene has been built and its objects can find one another.
            engine::World::ActivationBatch batch;
            ShowcaseScene::Build(engine::SceneManager::GetActiveScene());
        }
        Frames(1);
        controls = engine::FindObjectOfType<ShowcaseControls>();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use controls
        // and the three zombies without checking again.
        ASSERT_NE(controls, nullptr);
        ASSERT_EQ(controls->Zombies.size(), 3u);
    }
    // Counts from zero and does not check the range, so i must be 0, 1 or 2.
    ZombieController& Zombie(int i) const { return *controls->Zombies[static_cast<size_t>(i)].Get(); }
    bool Playing(int i, std::string_view state) const {
        return Zombie(i).GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName(state);
    }
    // Reads the texture from the mesh's material and not from currentTexture, so the tests see
    // what is drawn and not just what the swap believes.
    static std::shared_ptr<engine::Texture> Skin(const ZombieTextureSwap& swap, size_t mesh) {
        return swap.zombieMeshes[mesh]->material()->GetTexture("_MainTex");
    }

    ShowcaseControls* controls = nullptr;
};

TEST_F(ShowcaseTest, EachNumberPlaysItsStateAndAnyOtherChangesNothing) {
    auto* control = Zombie(0).GetComponent<Zombie_ani_control>();
    EXPECT_TRUE(Playing(0, "idle"));  // from the first frame
    // The number given to ClickAniChange is the index into States, so a change in that table's
    // order changes what each button number plays.
    for (int a = 0; a < 8; ++a) {
        control->ClickAniChange(a);
        Frames(1);
        EXPECT_TRUE(Playing(0, Zombie_ani_control::States[static_cast<size_t>(a)])) << a;
    }
    control->ClickAniChange(2);
    // Ten frames bring the state's time clearly above zero. A restart by one of the calls below
    // would drop it back to about one frame's worth and fail the last check.
    Frames(10);
    const auto before = Zombie(0).GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0);
    // 8 is the first number past the table, -1 lies before it, and 100 is far outside.
    for (int a : {8, -1, 100}) control->ClickAniChange(a);
    Frames(1);
    const auto after = Zombie(0).GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(after.shortNameHash, before.shortNameHash);
    EXPECT_GT(after.normalizedTime, before.normalizedTime);  // not restarted either
}

TEST_F(ShowcaseTest, SkinsStartAtTheFirstAndCycleBackAfterTheLast) {
    auto* swap = Zombie(1).GetComponent<ZombieTextureSwap>();
    ASSERT_EQ(swap->zombieTextures.size(), 4u);
    ASSERT_GT(swap->zombieMeshes.size(), 1u);
    EXPECT_EQ(swap->currentTexture, 0);
    // Four textures have the indices 0 to 3. Starting at 0, the calls give 1, 2 and 3, then wrap
    // to 0, and the fifth shows that the cycle goes on.
    const int expected[] = {1, 2, 3, 0, 1};
    for (int index : expected) {
        swap->CycleTextures();
        EXPECT_EQ(swap->currentTexture, index);
        // A zombie is made of several meshes, and all of them must change together or it would
        // wear two skins at once.
        for (size_t m = 0; m < swap->zombieMeshes.size(); ++m)
            EXPECT_EQ(Skin(*swap, m), swap->zombieTextures[static_cast<size_t>(index)]) << "mesh " << m;
    }
    // The cycle ended at index 1, so going back to 0 is a real change here.
    swap->ResetZombieTextures();
    EXPECT_EQ(swap->currentTexture, 0);
    EXPECT_EQ(Skin(*swap, 0), swap->zombieTextures[0]);
}

TEST_F(ShowcaseTest, ATurningZombieSpinsInPlaceAndAStillOneFacesTheViewer) {
    ZombieController& z = Zombie(2);
    const engine::Vector3 at = z.transform()->position();
    // A still zombie faces 180 degrees, so 90 degrees a second for one second ends at 270. The
    // tolerance of one degree leaves room for the frame steps.
    z.rotateSpeed = 90;
    z.isRotating = true;
    Seconds(1);
    EXPECT_NEAR(engine::Quaternion::Angle(z.transform()->rotation(), engine::Quaternion::Euler(0, 270, 0)), 0,
                1.0f);
    EXPECT_LT(engine::Vector3::Distance(z.transform()->position(), at), 1e-4f);
    z.isRotating = false;
    // One frame is enough to turn back: the still zombie snaps to 180 degrees and does not swing
    // there.
    Frames(1);
    EXPECT_NEAR(engine::Quaternion::Angle(z.transform()->rotation(), engine::Quaternion::Euler(0, 180, 0)), 0,
                0.01f);
}

TEST_F(ShowcaseTest, TheButtonsDriveTheSelectedZombieOrAllOfThem) {
    // The lambda fires the button's event directly, without pointer input. ASSERT_NE inside it
    // returns from the lambda only; the test itself goes on after a missing button.
    auto click = [](const char* name) {
        GameObject* g = engine::FindObjectByPath(std::string("Canvas/") + name);
        ASSERT_NE(g, nullptr) << name;
        g->GetComponent<engine::Button>()->onClick.Invoke();
    };
    // Nothing has been selected yet, so the state goes to all three zombies.
    click("ButtonState_attack");
    Frames(1);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(Playing(i, "attack")) << i;
    click("ButtonSelect");  // zombie 1 alone
    click("ButtonSelect");  // zombie 2 alone
    // The first click chose index 0 and the second index 1; Selected counts from zero.
    EXPECT_EQ(controls->Selected(), 1);
    click("ButtonState_death");
    click("ButtonTexture");
    click("ButtonRotate");
    Frames(1);
    EXPECT_TRUE(Playing(1, "death"));
    // Zombie 0 was selected for a moment but got no command then, so it keeps the state from the
    // click that went to all.
    EXPECT_TRUE(Playing(0, "attack"));
    EXPECT_EQ(Zombie(1).GetComponent<ZombieTextureSwap>()->currentTexture, 1);
    EXPECT_EQ(Zombie(0).GetComponent<ZombieTextureSwap>()->currentTexture, 0);
    EXPECT_TRUE(Zombie(1).isRotating);
    EXPECT_FALSE(Zombie(2).isRotating);

    ASSERT_TRUE(CollidersParent::instance);
    const auto& cubes = CollidersParent::instance->childColliders;
    ASSERT_EQ(cubes.size(), 3u);
    // The button is a toggle over all cubes: the first click turns every collider off, the second
    // turns them on again.
    click("ButtonColliders");
    for (const auto& cube : cubes) EXPECT_FALSE(cube->GetComponent<engine::Collider>()->enabled());
    click("ButtonColliders");
    for (const auto& cube : cubes) EXPECT_TRUE(cube->GetComponent<engine::Collider>()->enabled());
}

}  // namespace
