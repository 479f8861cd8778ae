/*
 * Checks the timing of the health bar, the floating label and the arrow that points at an enemy.
 * Objects are built by hand or spawned from the pool, then frames are stepped and scale, colour,
 * position or active state is read back. Waits are counted in frames of 1/60 s and placed just
 * before and just after a deadline, so a timer a few frames off fails. Another frame length would
 * invalidate these counts.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/actors/EnemyBase.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/FloatText.h"
#include "game/actors/KillAllIndicatorUI.h"
#include "tests/game/actors/ActorsTest.h"

using engine::GameObject;
using engine::Vector3;

namespace actors_test {
namespace {

class Indicators : public ActorsTest {};

TEST_F(Indicators, HealthBarStaysUpOneSecondAfterTheLatestHit) {
    GameObject* canvas = GameObject::Create("EnemyHealth");
    GameObject* bar = GameObject::Create("Bar", canvas->transform());
    GameObject* fill = GameObject::Create("Fill", bar->transform());
    bar->SetActive(false);
    auto* health = canvas->AddComponent<EnemyHealthCanvas>();
    health->Bar = bar;
    health->HealthBar = fill->transform();
    Frames(1);

    // Three hits 0.5 s apart: 30 frames each.
    health->UpdateHealth(0.75f);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(fill->transform()->localScale().x, 0.75f);
    Frames(30);
    health->UpdateHealth(0.5f);
    Frames(30);
    health->UpdateHealth(-0.25f);  // an overshooting kill
    // The fraction reaches the x scale as given, even below zero, while y stays at 1.
    EXPECT_FLOAT_EQ(fill->transform()->localScale().x, -0.25f);
    EXPECT_FLOAT_EQ(fill->transform()->localScale().y, 1.0f);
    // The hits fall on frames 0, 30 and 60, so the bar is due to close at frame 120: it is up at
    // 119 and gone at 121. A timer kept from the first hit would have closed it at 60.
    Frames(59);
    EXPECT_TRUE(bar->activeSelf()) << "still inside the second after the third hit";
    Frames(2);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(Indicators, FloatTextRisesShrinksLateAndGoesBackToThePool) {
    const Vector3 at{2, 1, 5};
    auto* text = PoolUtils::Spawn<FloatText>(PoolConstants::FloatText, at, engine::Quaternion::identity());
    ASSERT_NE(text, nullptr);
    // The label starts at scale 0.3 and rises for 0.5 s. Shrinking begins at 65% of the rise,
    // 0.325 s, which falls between frames 19 and 20.
    text->Show(at, "+1", GameEnum::FloatTextType::KillEnemy, 0.3f, 0.5f);
    EXPECT_EQ(text->TxtMessage->text(), "+1");
    EXPECT_EQ(text->TxtMessage->color(),
              text->ColorList[static_cast<int>(GameEnum::FloatTextType::KillEnemy)]);
    engine::Transform* t = text->transform();
    EXPECT_FLOAT_EQ(t->localScale().x, 0.3f);

    Frames(19);  // 0.3167 s into the rise: not yet shrinking
    EXPECT_FLOAT_EQ(t->localScale().x, 0.3f);
    EXPECT_GT(t->position().y, at.y);
    Frames(1);  // 0.333 s, past 0.325 s
    EXPECT_LT(t->localScale().x, 0.3f);
    Frames(9);
    EXPECT_TRUE(text->gameObject()->activeSelf());
    Frames(1);  // 0.5 s: the rise is over and the label is back
    EXPECT_NEAR(t->position().y, at.y + 1.5f, 1e-3f);
    EXPECT_FALSE(text->gameObject()->activeSelf());
    EXPECT_EQ(Out(PoolConstants::FloatText), 0);

    // Shown again, a recycled label starts whole: the old shrink does not follow it.
    auto* again = PoolUtils::Spawn<FloatText>(PoolConstants::FloatText, at, engine::Quaternion::identity());
    // The test needs the same instance back; a fresh label would hold its scale without proving
    // that the old shrink had stopped.
    ASSERT_EQ(again, text);
    again->Show(at, "HEADSHOT", GameEnum::FloatTextType::HeadShot, 0.2f);
    Frames(10);
    EXPECT_FLOAT_EQ(t->localScale().x, 0.2f);
}

// An enemy that only dies when told to.
class Dummy : public EnemyBase {
public:
    // Sets the flag and raises no event, so the arrow has to notice the death by looking at its
    // target.
    void Kill() { _isDeath = true; }
};

TEST_F(Indicators, KillAllArrowRestsOnTheFrameItsTargetDies) {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    GameObject* enemy = GameObject::Create("Zombie");
    enemy->transform()->SetPosition({30, 0, 20});  // to the right of the view
    auto* dummy = enemy->AddComponent<Dummy>();

    GameObject* arrow = GameObject::Create("Arrow");
    arrow->AddComponent<engine::RectTransform>();
    auto* image = arrow->AddComponent<engine::Image>();
    auto* indicator = arrow->AddComponent<KillAllIndicatorUI>();
    indicator->Indicator = image;
    arrow->transform()->SetPosition({960, 540, 0});

    Frames(17);  // the search waits 0.3 s
    EXPECT_EQ(indicator->Target(), nullptr);
    Frames(2);
    ASSERT_EQ(indicator->Target(), dummy);
    Frames(1);
    EXPECT_LT(arrow->transform()->localEulerAngles().z, 360.0f);
    // Angles read back from 0 to 360, so a clockwise turn of 90 degrees appears as 270.
    EXPECT_GT(arrow->transform()->localEulerAngles().z, 180.0f) << "turned clockwise, toward the right";
    Frames(12);  // one blink
    EXPECT_EQ(image->color(), engine::Color::red());

    dummy->Kill();
    Frames(1);
    EXPECT_EQ(image->color(), engine::Color::white());
    EXPECT_EQ(arrow->transform()->localRotation(), engine::Quaternion::identity());
    // Longer than two blinks of 12 frames, which gives a blink left running time to tint the image
    // again.
    Frames(30);
    EXPECT_EQ(image->color(), engine::Color::white()) << "no more blinking";
    EXPECT_EQ(indicator->Target(), dummy) << "a dead target stays until destroyed";

    engine::Destroy(enemy);
    Frames(20);
    EXPECT_EQ(indicator->Target(), nullptr);
}

}  // namespace
}  // namespace actors_test
