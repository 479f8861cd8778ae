/*
 * Drives the player through the touch controls: firing, aiming, grenades, looking, and the scope
 * picture. The first fixture creates the fire area, aim button and crosshair as bare objects and
 * calls their handlers directly, which isolates their rules and timing. The second builds the real
 * control layout on a canvas and sends pointer events by screen position, so placement and
 * reachability count too. In both, the controls act on the rig's character, and the tests read
 * back its ammunition, trigger, latches and aim flags. Frames of 1/64 s keep the waits exact
 * enough to check timed releases.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/input/LookStick.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/models/GameSave.h"
#include "game/player/ButtonAiming.h"
#include "game/player/ButtonGrenade.h"
#include "game/player/CameraRigManager.h"
#include "game/player/Crosshair.h"
#include "game/player/OutsideCalls.h"
#include "game/player/PlayerRotation.h"
#include "game/player/PlayerTouchToFire.h"
#include "game/player/Scope.h"
#include "game/player/ScopeView.h"
#include "game/player/WeaponAttachmentManagerBehaviour.h"
#include "game/player/legacy/GrenadeScript.h"
#include "game/templates/CameraRigTemplate.h"
#include "game/templates/TouchControlsTemplate.h"
#include "sdk/AnalyticsService.h"
#include "tests/game/player/RigScene.h"

namespace {

using engine::Vector3;
using player_test::RigTest;

// Calls the handlers without a canvas, so a failure here lies in a control's own logic and not in
// the layout or the event routing.
class TouchControlsTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        fire = engine::GameObject::Create("FireArea")->AddComponent<PlayerTouchToFire>();
        aim = engine::GameObject::Create("ButtonAiming")->AddComponent<ButtonAiming>();
        engine::GameObject* crosshair = engine::GameObject::Create("Crosshair");
        // The icon is a child of its own, so hiding it while aiming leaves the Crosshair object
        // active and Crosshair::Instance() usable.
        crosshair->AddComponent<Crosshair>()->Icon =
            engine::GameObject::Create("Icon", crosshair->transform());
    }
    void Down() { fire->OnPointerDown(pointer); }
    void Up() { fire->OnPointerUp(pointer); }
    int Rounds() const { return Gun()->GetAmmunitionCurrent(); }

    PlayerTouchToFire* fire = nullptr;
    ButtonAiming* aim = nullptr;
    // One default event serves for both press and lift in these tests, which set no position or
    // finger on it.
    engine::PointerEventData pointer;
};

TEST_F(TouchControlsTest, RescueFiresWhileTheFingerRests) {
    SpawnRig();
    PastOpeningReload();
    const int full = Rounds();
    Down();
    Seconds64(0.5f);
    // More than two rounds in half a second shows that a resting finger keeps firing, not just
    // once per touch.
    EXPECT_LT(Rounds(), full - 2);
    Up();
    const int after = Rounds();
    Seconds64(0.5f);
    // The count is taken after the lift, so a single late round would show up here.
    EXPECT_EQ(Rounds(), after);
}

TEST_F(TouchControlsTest, GiantFiresOnceWhenTheFingerLiftsWhileAiming) {
    GameManager::GameType = GameEnum::GameType::Giant;
    SpawnRig();
    PastOpeningReload();
    // Only the Giant bolt routine may end the bolt here, not the bolt animation's event.
    character->characterAnimator->SetFireEvents(false);
    const int full = Rounds();

    // Touching without aiming does nothing, and neither does lifting.
    Down();
    Seconds64(0.5f);
    Up();
    Seconds64(0.5f);
    EXPECT_EQ(Rounds(), full);

    // Aiming is what arms the lift: the same press and release did nothing a moment ago.
    aim->Toggle();
    EXPECT_TRUE(character->IsAiming());
    EXPECT_FALSE(Crosshair::Instance()->Icon->activeSelf());
    Down();
    Seconds64(0.3f);
    // A resting finger spends nothing even while aiming, which leaves time to line up the shot.
    EXPECT_EQ(Rounds(), full);
    Up();
    // The lift itself pulls the trigger, so it is held right after Up, before any frame has run.
    EXPECT_TRUE(character->IsHoldFire());
    Seconds64(0.3f);
    EXPECT_EQ(Rounds(), full - 1);
    // The lift held the trigger for 0.1 s only.
    EXPECT_FALSE(character->IsHoldFire());
    // In Giant play the bolt ends 1.35 s after the last trigger call (the routine's release, 0.1 s
    // after the lift), even without its animation.
    EXPECT_TRUE(character->Latches().bolting);
    // The lift was 0.3 s ago and the release 0.2 s ago. Adding 1.1 s makes 1.3 s since the
    // release, just short of 1.35; the following 0.1 s makes 1.4 s and passes it.
    Seconds64(1.1f);
    EXPECT_TRUE(character->Latches().bolting);
    Seconds64(0.1f);
    EXPECT_FALSE(character->Latches().bolting);
    // Long after the bolt has ended there is still no second round: one lift is worth one shot.
    Seconds64(2.0f);
    EXPECT_EQ(Rounds(), full - 1);

    // A touch that lands while the trigger is held changes nothing.
    Up();
    // No frame runs between the two calls, so this press falls inside the 0.1 s hold begun by the
    // lift. The shot must still go off, once, which takes the count to full - 2.
    Down();
    EXPECT_TRUE(character->IsHoldFire());
    Seconds64(0.3f);
    EXPECT_EQ(Rounds(), full - 2);
    aim->Toggle();
    EXPECT_FALSE(character->IsAiming());
    EXPECT_TRUE(Crosshair::Instance()->Icon->activeSelf());
}

TEST_F(TouchControlsTest, TheAimButtonZoomsWithoutTheScopeGlassSwap) {
    SpawnRig();
    ScopeBehaviour* scope = character->EquippedWeaponScope();
    ASSERT_NE(scope, nullptr);
    aim->Toggle();
    // Nearly half a second of frames, so a swap triggered by the per-frame step would have had
    // time to show.
    Step64(30);
    EXPECT_TRUE(character->IsAiming());
    // Aiming through the button sets both aim flags, so the frame step sees no edge.
    EXPECT_FALSE(character->IsCrosshairVisible());
}

TEST_F(TouchControlsTest, TheGrenadeButtonThrowsItsCountAndShowsAnInterstitialAtOneLeft) {
    SpawnRig();
    engine::GameObject* button = engine::GameObject::Create("ButtonGrenade");
    auto* grenades = button->AddComponent<ButtonGrenade>();
    grenades->NumberGrenade = 3;
    std::vector<long long> counts;
    // The sink and both subscriptions below refer to locals of this test, which is why they are
    // taken off again at its end.
    sdk::AnalyticsService::SetSink([&](sdk::Event e) {
        // Other analytics events may pass through the same sink, so only the throws are kept, each
        // with its first parameter, the grenades left.
        if (e.Name == "ThrowGrenade")
            counts.push_back(std::get<long long>(e.Params.at(0).Value));
    });
    int interstitials = 0, sounds = 0;
    const auto ad = OutsideCalls::ShowInterNoCapping.Subscribe([&] { ++interstitials; });
    const auto cue = OutsideCalls::SoundGrenade.Subscribe([&] { ++sounds; });
    // The count of 3 is set before the button's first frame.
    Step64(1);

    std::vector<int> interstitialsAfter;
    // One click more than there are grenades, to cover the empty button as well.
    for (int click = 0; click < 4; ++click) {
        grenades->OnPointerClick(pointer);
        interstitialsAfter.push_back(interstitials);
        // A throw must be under way after the first three clicks. The fourth is exempt, because
        // nothing is left to throw.
        EXPECT_TRUE(character->Latches().throwingGrenade || click == 3);
        // Ends the throw by hand in place of the animation, so the next click does not find the
        // character still throwing.
        character->AnimationEndedGrenadeThrow();
    }
    EXPECT_EQ(grenades->NumberGrenade, 0);
    // The clicks leave 2, 1, 0 and 0. The interstitial comes when the count reaches 1, on the
    // second click, and neither at 0 nor on the empty click does it come again.
    EXPECT_EQ(interstitialsAfter, (std::vector<int>{0, 1, 1, 1}));
    EXPECT_EQ(counts, (std::vector<long long>{2, 1, 0}));
    // Three sounds and three reported counts for four clicks: the empty click is silent.
    EXPECT_EQ(sounds, 3);
    sdk::AnalyticsService::SetSink(nullptr);
    OutsideCalls::ShowInterNoCapping.Unsubscribe(ad);
    OutsideCalls::SoundGrenade.Unsubscribe(cue);
}

TEST_F(TouchControlsTest, TheGrenadeLeavesFromTheCameraAtTheThrowEvent) {
    SpawnRig();
    const int before = character->GetGrenadesCurrent();
    character->PlayGrenadeThrow();
    // Stands in for the animation event that releases the grenade. PlayGrenadeThrow alone only
    // starts the throw.
    character->Grenade();
    EXPECT_EQ(character->GetGrenadesCurrent(), before - 1);
    auto* grenade = engine::FindObjectOfType<Legacy::GrenadeScript>();
    ASSERT_NE(grenade, nullptr);
    engine::Transform* cam = character->GetCameraWorld()->transform();
    // One unit ahead of the world camera. No frame has run since the throw, so the grenade has not
    // yet moved from its starting point.
    EXPECT_NEAR(Vector3::Distance(grenade->transform()->position(), cam->position() + cam->forward()), 0.0f,
                1e-4f);
    // With this flag set a grenade still leaves, but the count stays where the first throw put it.
    character->grenadesUnlimited = true;
    character->Grenade();
    EXPECT_EQ(character->GetGrenadesCurrent(), before - 1);
}

TEST_F(TouchControlsTest, TheLookStickTurnsTheRigWithinItsLimits) {
    SpawnRig();
    auto* look = character->GetComponent<PlayerRotation>();
    look->AnglePitch(false);
    // The rig faces the door, looking down into the street by its default pitch.
    EXPECT_NEAR(engine::Quaternion::Angle(character->transform()->localRotation(),
                                          engine::Quaternion::Euler(look->PitchStart, -90, 0)),
                0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(look->Pitch(), look->PitchStart);
    engine::Input::HoldLook({1, 0});
    // Ten seconds is long enough to reach the stop, so the value read is the limit and does not
    // depend on the turning speed.
    Seconds64(10.0f);
    EXPECT_FLOAT_EQ(look->Yaw(), 95.0f);
    // Turned from the door's heading, not from the heading the rig had before the level set it.
    EXPECT_NEAR(engine::Quaternion::Angle(character->transform()->localRotation(),
                                          engine::Quaternion::Euler(look->PitchStart, -90 + 95, 0)),
                0.0f, 0.5f);
    // Stick down raises the pitch, which tips the view toward the ground. The range is uneven: 82
    // down but only 8 up.
    engine::Input::HoldLook({0, -1});
    Seconds64(10.0f);
    EXPECT_FLOAT_EQ(look->Pitch(), 82.0f);
    engine::Input::HoldLook({0, 1});
    Seconds64(10.0f);
    EXPECT_FLOAT_EQ(look->Pitch(), -8.0f);

    // A dead player's rig no longer turns.
    const engine::Quaternion before = character->transform()->localRotation();
    character->Death();
    // Turns away from the stop at 95. Pushing further right would prove nothing, since the limit
    // alone would hold the rig still.
    engine::Input::HoldLook({-1, 0});
    Seconds64(1.0f);
    EXPECT_EQ(character->transform()->localRotation(), before);
    EXPECT_FLOAT_EQ(look->Yaw(), 95.0f);
}

// Uses the real layout under a canvas, so a control that is covered, misplaced or missing fails
// here even when its handler works.
class TouchControlsLayoutTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        TouchControlsTemplate::Build(*canvas->transform());
    }
    // Touches the screen at the centre of the named control, and the event system decides what
    // receives it. A press and its lift need the same id, and separate ids act as separate
    // fingers. A failed assertion leaves only this helper, not the calling test.
    static void Finger(const char* path, engine::PointerEvent::Phase phase, int id = 1) {
        engine::Vector2 at;
        ASSERT_TRUE(engine::UiEventSystem::ScreenCenterOf(engine::FindObjectByPath(path), at)) << path;
        engine::UiEventSystem::Dispatch(engine::PointerEvent{id, phase, at});
    }
};

TEST_F(TouchControlsLayoutTest, AFingerOnTheFireAreaFiresAndTheButtonsAreReachable) {
    SpawnRig();
    PastOpeningReload();
    for (const char* path : {"*/FireArea", "*/ButtonAiming", "*/ButtonGrenade"}) {
        EXPECT_TRUE(engine::UiEventSystem::IsReachable(engine::FindObjectByPath(path))) << path;
    }
    // The look stick takes fingers on the side of the screen the fire controls leave free, under the
    // interface (the first run chose left-hand aiming).
    const engine::Rect look =
        engine::FindObjectByPath("*/LookArea")->GetComponent<engine::LookStick>()->screenRect();
    const float width = engine::Input::drawableSize().x;
    ASSERT_TRUE(GameSave::IsAimLeft());
    // The look area ends at the right edge of the screen, takes more than two fifths of its width,
    // and begins to the right of the fire area's centre.
    EXPECT_NEAR(look.x + look.width, width, 1.0f);
    EXPECT_GT(look.width, 0.4f * width);
    engine::Vector2 fire;
    ASSERT_TRUE(engine::UiEventSystem::ScreenCenterOf(engine::FindObjectByPath("*/FireArea"), fire));
    EXPECT_LT(fire.x, look.x);
    const int full = Gun()->GetAmmunitionCurrent();
    Finger("*/FireArea", engine::PointerEvent::Phase::Down);
    EXPECT_TRUE(character->IsHoldFire());
    Seconds64(0.3f);
    EXPECT_LT(Gun()->GetAmmunitionCurrent(), full);
    Finger("*/FireArea", engine::PointerEvent::Phase::Up);
    // Outside Giant play the lift lets go at once, without the short hold that fires a shot there.
    EXPECT_FALSE(character->IsHoldFire());

    // A tap on the aim button turns aiming on and hides the crosshair; another turns it off.
    Finger("*/ButtonAiming", engine::PointerEvent::Phase::Down, 2);
    Finger("*/ButtonAiming", engine::PointerEvent::Phase::Up, 2);
    EXPECT_TRUE(character->IsAiming());
    EXPECT_FALSE(engine::FindObjectByPath("*/Crosshair/Icon")->activeSelf());
    // A third finger, while aiming is still on: aiming does not block the grenade button.
    Finger("*/ButtonGrenade", engine::PointerEvent::Phase::Down, 3);
    Finger("*/ButtonGrenade", engine::PointerEvent::Phase::Up, 3);
    EXPECT_TRUE(character->Latches().throwingGrenade);
    // Read without a frame in between, so the label has to change within the click itself.
    EXPECT_EQ(engine::FindObjectByPath("*/ButtonGrenade/Text")->GetComponent<engine::Text>()->text(),
              std::to_string(TouchControlsTemplate::Grenades - 1));
}

TEST_F(TouchControlsLayoutTest, AnOutsideCameraPutsTheControlsAwayAndLetsGoOfTheTrigger) {
    SpawnRig();
    PastOpeningReload();
    engine::GameObject* canvas = engine::FindObjectByPath("Canvas");
    CameraRigTemplate::Build(*canvas->transform());
    Finger("*/FireArea", engine::PointerEvent::Phase::Down);
    // The finger stays down from here on. Without a held trigger, the later check that it was let
    // go would pass for nothing.
    ASSERT_TRUE(character->IsHoldFire());
    engine::FindObjectByPath("*/Crosshair")->SetActive(false);  // hidden by someone else already

    const int armsMask = character->GetCameraDepth()->cullingMask();
    // The mask must start out non-zero, or finding 0 during the outside view would show no change.
    ASSERT_NE(armsMask, 0);
    CameraRigManager::Instance()->ShowCameraHostage(character->transform());
    for (const char* path : {"*/LookArea", "*/PanelAim", "*/Crosshair"})
        EXPECT_FALSE(engine::FindObjectByPath(path)->activeInHierarchy()) << path;
    EXPECT_EQ(character->GetCameraDepth()->cullingMask(), 0) << "no arms and gun over the outside view";
    EXPECT_FALSE(character->IsHoldFire()) << "the finger on the vanished fire area lets go";
    const int ammo = Gun()->GetAmmunitionCurrent();
    // Half a second with the finger never lifted: the held trigger must not go on firing behind
    // the outside view.
    Seconds64(0.5f);
    EXPECT_EQ(Gun()->GetAmmunitionCurrent(), ammo);

    // Hide has to bring back the earlier state and not simply switch everything on: the arms
    // camera gets its old mask, the controls return, and the crosshair that was already inactive
    // stays so.
    CameraRigManager::Instance()->Hide();
    EXPECT_EQ(character->GetCameraDepth()->cullingMask(), armsMask);
    EXPECT_TRUE(engine::FindObjectByPath("*/LookArea")->activeInHierarchy());
    EXPECT_TRUE(engine::FindObjectByPath("*/PanelAim")->activeInHierarchy());
    EXPECT_FALSE(engine::FindObjectByPath("*/Crosshair")->activeSelf()) << "left as it was found";
}

TEST_F(TouchControlsLayoutTest, AimingShowsTheScopesSightPictureAndPutsTheGunAway) {
    SpawnRig();
    PastOpeningReload();
    auto* view = engine::FindObjectOfType<ScopeView>();
    ASSERT_NE(view, nullptr);
    engine::Camera* arms = character->GetCameraDepth();
    // Asks for the state in the hierarchy, so a part counts as hidden when a parent above it is
    // switched off, whatever its own flag says.
    auto active = [](const char* path) { return engine::FindObjectByPath(path)->activeInHierarchy(); };
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(active("*/ScopeView/Picture"));

    // The iron sight: a dot over a soft edge, the gun out of the way.
    character->Aiming(true);
    // Gives the aim half a second to settle before the picture is examined.
    Seconds64(0.5f);
    EXPECT_TRUE(view->IsShown());
    EXPECT_TRUE(active("*/Picture/Iron"));
    EXPECT_TRUE(active("*/Picture/Vignette"));
    EXPECT_FALSE(active("*/Picture/Tube"));
    // The arms camera itself is disabled here, unlike in the outside view, where it is left with
    // an empty culling mask.
    EXPECT_FALSE(arms->enabled());

    // A magnifying scope looks down its tube at a cross.
    auto* scope = dynamic_cast<Scope*>(Gun()->GetAttachmentManager()->GetEquippedScope());
    ASSERT_NE(scope, nullptr);
    // Changed while the aim is still on: the view follows the scope's current reticle on the next
    // frame, with no need to lower and raise the gun. The tube replaces the soft edge just as the
    // cross replaces the dot.
    scope->Reticle = ScopeReticle::Cross;
    Step64(1);
    EXPECT_TRUE(active("*/Picture/Cross"));
    EXPECT_FALSE(active("*/Picture/Iron"));
    EXPECT_TRUE(active("*/Picture/Tube"));
    EXPECT_FALSE(active("*/Picture/Vignette"));

    character->Aiming(false);
    Seconds64(0.5f);
    EXPECT_FALSE(view->IsShown());
    EXPECT_FALSE(active("*/ScopeView/Picture"));
    // The arms camera must come back along with the picture's removal, or the player would be left
    // without a visible gun.
    EXPECT_TRUE(arms->enabled());
}

}  // namespace
