// The hit marker: what it shows for a body hit, a head shot and a kill, which outranks which, and
// that it fades out in real time.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/session/GameSession.h"
#include "game/ui/HitMarker_UI.h"
#include "tests/game/ui/UiTest.h"

namespace {

using Mark = HitMarker_UI::Mark;

class HitMarkerTest : public UiTest {
protected:
    // The icon sits on a child object, so it can be switched off while the marker on the root
    // stays active. The frame run before returning comes ahead of any event a test raises.
    HitMarker_UI* Build() {
        engine::GameObject* root = engine::GameObject::Create("HitMarker");
        engine::GameObject* icon = engine::GameObject::Create("Icon", root->transform());
        auto* marker = root->AddComponent<HitMarker_UI>();
        marker->Icon = icon->AddComponent<engine::Image>();
        Frames(1);
        return marker;
    }
    // Hits and deaths reach the marker through the session's events, the way the tests drive it
    // throughout, and no method of the marker is called to show a mark.
    static void Landed(GameEnum::ShootKillType kind) { GameSession::Current().ShotLanded.Invoke(kind); }
    static void Died(bool counts) {
        EnemyDeath death;
        death.CountsKill = counts;
        GameSession::Current().EnemyDied.Invoke(death);
    }
};

// No frames run between the events, so each mark is still up when the next event arrives and rank
// alone decides what shows.
TEST_F(HitMarkerTest, ShowsEachHitAndLetsAKillOutrankTheHitsAfterIt) {
    HitMarker_UI* marker = Build();
    engine::GameObject* icon = marker->Icon->gameObject();
    EXPECT_EQ(marker->Shown(), Mark::None);
    EXPECT_FALSE(icon->activeSelf());

    Landed(GameEnum::ShootKillType::Body);
    EXPECT_EQ(marker->Shown(), Mark::Body);
    EXPECT_TRUE(icon->activeSelf());
    Landed(GameEnum::ShootKillType::HeadShot);
    EXPECT_EQ(marker->Shown(), Mark::Head);
    Died(false);
    EXPECT_EQ(marker->Shown(), Mark::Head) << "a death that is no kill on the counter shows nothing";
    Died(true);
    EXPECT_EQ(marker->Shown(), Mark::Kill);
    Landed(GameEnum::ShootKillType::Body);
    EXPECT_EQ(marker->Shown(), Mark::Kill) << "a hit does not hide the kill";
    // The kill is told apart by colour: strong red with little green.
    EXPECT_GT(marker->Icon->color().r, 0.9f);
    EXPECT_LT(marker->Icon->color().g, 0.4f);
}

TEST_F(HitMarkerTest, FadesOutInRealTimeEvenInSlowMotion) {
    HitMarker_UI* marker = Build();
    engine::Time::SetTimeScale(0.1f);
    Landed(GameEnum::ShootKillType::Body);
    // At 60 frames a second this is three quarters of the show time. The next run brings it to
    // 1.25 times, past the end, while game time at scale 0.1 would have reached just an eighth.
    Frames(static_cast<int>(marker->ShowSeconds * 0.75f * 60.0f));
    EXPECT_EQ(marker->Shown(), Mark::Body);
    EXPECT_LT(marker->Icon->color().a, 0.9f) << "fading in the second half of its time";
    Frames(static_cast<int>(marker->ShowSeconds * 0.5f * 60.0f));
    EXPECT_EQ(marker->Shown(), Mark::None);
    EXPECT_FALSE(marker->Icon->gameObject()->activeSelf());
}

}  // namespace
