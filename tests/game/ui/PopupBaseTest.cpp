/*
 * Checks how a popup opens and closes for the Scale, Position, Static and Fade tween types. A
 * helper builds a popup with a half-second tween, then the tests call Show, Hide or Exit, run
 * frames and read the active flags, scale, position and image alpha. IsShow changes at the call
 * itself, while the objects may stay active until their tweens end, so the two are checked
 * separately. Durations are measured in game time with a few frames of tolerance.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/ui/PopupBase.h"
#include "tests/game/ui/UiTest.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {

class PopupBaseTest : public UiTest {
protected:
    // Images are added because Alpha reads the colour from them. Without an overlay, Fade gets no
    // image here, so Alpha must not be used on it. Stats holds the hidden and the shown state,
    // taken as scales here; a position test replaces them with positions.
    PopupBase* Popup(PopupTweenType type, bool overlay = true) {
        PopupBase* popup = AddPopupBase(GameObject::Create("Popup"), type, overlay);
        popup->PanelMain->gameObject()->AddComponent<engine::Image>();
        if (overlay)
            popup->Fade->gameObject()->AddComponent<engine::Image>();
        popup->Time = 0.5f;
        popup->FadeValue = 0.7f;
        popup->Stats = {{0.2f, 0.2f, 0.2f}, {1, 1, 1}};
        Frames(1);
        return popup;
    }
    static float Alpha(engine::Transform* t) {
        return t->gameObject()->GetComponent<engine::Image>()->color().a;
    }
    static bool Active(engine::Transform* t) { return t->gameObject()->activeSelf(); }

    // Game seconds from now until `done` holds (checked once a frame), or -1 within `limit`.
    static double SecondsUntil(const std::function<bool()>& done, double limit = 5.0) {
        // A frame runs before the first check, so the result is above zero even if `done` already
        // holds, and it may be up to a frame late. The -1 on timeout fails the callers'
        // EXPECT_NEAR.
        const double start = Time::timeAsDouble();
        while (Time::timeAsDouble() - start < limit) {
            Frames(1);
            if (done())
                return Time::timeAsDouble() - start;
        }
        return -1.0;
    }
    static void ExpectNear(const Vector3& a, const Vector3& b) { EXPECT_LT(Vector3::Distance(a, b), 1e-4f); }
};

TEST_F(PopupBaseTest, HidingAScalePopupTakesTheBodyAfterTimeAndTheOverlayAfterTwice) {
    PopupBase* popup = Popup(PopupTweenType::Scale);
    popup->Show();
    // Twice the tween time, so the hide starts from a fully opened popup.
    GameSeconds(1.0);
    popup->Hide();
    EXPECT_FALSE(popup->IsShow()) << "cleared at once";
    EXPECT_TRUE(Active(popup->PanelMain));

    const double body = SecondsUntil([&] { return !Active(popup->PanelMain); });
    EXPECT_TRUE(Active(popup->Fade)) << "the overlay lingers after the body";
    ExpectNear(popup->PanelMain->localScale(), Vector3(0.2f, 0.2f, 0.2f));
    // This second measurement starts when the body goes, so the two are added: about 0.5 + 0.5 =
    // 1.0 s from Hide.
    const double overlay = body + SecondsUntil([&] { return !Active(popup->Fade); });
    // A tween starts on the frame after the one that made it.
    EXPECT_NEAR(body, 0.5, 2 * Frame);
    // One frame more tolerance than for the body, because two measurements are summed.
    EXPECT_NEAR(overlay, 1.0, 3 * Frame);
    EXPECT_NEAR(Alpha(popup->Fade), 0.0f, 1e-5f);
}

TEST_F(PopupBaseTest, ShowingAScalePopupGrowsTheBodyAndDimsBehindIt) {
    PopupBase* popup = Popup(PopupTweenType::Scale);
    popup->Show();
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(Active(popup->PanelMain));
    EXPECT_TRUE(Active(popup->Fade));
    ExpectNear(popup->PanelMain->localScale(), Vector3(0.2f, 0.2f, 0.2f));
    EXPECT_FLOAT_EQ(Alpha(popup->Fade), 0.0f);
    // Half of the 0.5 s tween, so the body must be growing by now.
    GameSeconds(0.25);
    EXPECT_GT(popup->PanelMain->localScale().x, 0.2f);
    // That makes 0.55 s in all; the extra 0.05 s covers the tween's late start.
    GameSeconds(0.3);
    ExpectNear(popup->PanelMain->localScale(), Vector3(1, 1, 1));
    EXPECT_FLOAT_EQ(Alpha(popup->Fade), 0.7f);
}

TEST_F(PopupBaseTest, APositionPopupSlidesInAndBackOut) {
    PopupBase* popup = Popup(PopupTweenType::Position, false);
    // For this type the pair holds local positions: hidden 900 below, shown at the origin.
    popup->Stats = {{0, -900, 0}, {0, 0, 0}};
    popup->Show();
    ExpectNear(popup->PanelMain->localPosition(), Vector3(0, -900, 0));
    GameSeconds(0.55);
    ExpectNear(popup->PanelMain->localPosition(), Vector3(0, 0, 0));
    popup->Hide();
    const double gone = SecondsUntil([&] { return !Active(popup->PanelMain); });
    EXPECT_NEAR(gone, 0.5, 2 * Frame);
    ExpectNear(popup->PanelMain->localPosition(), Vector3(0, -900, 0));
}

TEST_F(PopupBaseTest, AStaticPopupSwitchesAtOnce) {
    PopupBase* popup = Popup(PopupTweenType::Static);
    // No frame runs between the calls and the checks, so a tween of any length would fail here.
    popup->Show();
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(Active(popup->PanelMain));
    EXPECT_TRUE(Active(popup->Fade));
    popup->Hide();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(Active(popup->PanelMain));
    EXPECT_FALSE(Active(popup->Fade));
}

TEST_F(PopupBaseTest, AFadePopupFadesBodyAndOverlayTogether) {
    PopupBase* popup = Popup(PopupTweenType::Fade);
    popup->Show();
    EXPECT_FLOAT_EQ(Alpha(popup->PanelMain), 0.0f);
    GameSeconds(0.55);
    // The body also stops at FadeValue, 0.7, and not at full opacity.
    EXPECT_FLOAT_EQ(Alpha(popup->PanelMain), 0.7f);
    EXPECT_FLOAT_EQ(Alpha(popup->Fade), 0.7f);
    popup->Hide();
    const double body = SecondsUntil([&] { return !Active(popup->PanelMain); });
    EXPECT_NEAR(body, 0.5, 2 * Frame);
    // Checked on the frame the body went: here the overlay does not take twice the time, as it
    // does for Scale.
    EXPECT_FALSE(Active(popup->Fade));
}

TEST_F(PopupBaseTest, ExitSwitchesOffAtOnceAndShowingAgainOutlivesAnEarlierHide) {
    PopupBase* popup = Popup(PopupTweenType::Scale);
    popup->Show();
    GameSeconds(0.6);
    popup->Exit();
    EXPECT_FALSE(popup->IsShow());
    EXPECT_FALSE(Active(popup->PanelMain));
    EXPECT_FALSE(Active(popup->Fade));

    popup->Show();
    GameSeconds(0.6);
    popup->Hide();
    // Interrupts the hide halfway through its 0.5 s.
    GameSeconds(0.25);
    popup->Show();
    // Long enough to pass both ends of the interrupted hide, 0.5 s for the body and 1.0 s for the
    // overlay, had they still been pending.
    GameSeconds(2.0);
    EXPECT_TRUE(popup->IsShow());
    EXPECT_TRUE(Active(popup->PanelMain)) << "the earlier hide's end does not take the body away";
    EXPECT_TRUE(Active(popup->Fade));
    ExpectNear(popup->PanelMain->localScale(), Vector3(1, 1, 1));
}

TEST_F(PopupBaseTest, TweensRunOnGameTime) {
    PopupBase* popup = Popup(PopupTweenType::Scale, false);
    popup->Show();
    GameSeconds(0.6);
    Time::SetTimeScale(0.5f);
    popup->Hide();
    Seconds(0.8f);  // 0.4 s of game time
    EXPECT_TRUE(Active(popup->PanelMain));
    // 1.1 real seconds at half speed are 0.55 s of game time, just past the tween's 0.5 s.
    Seconds(0.3f);
    EXPECT_FALSE(Active(popup->PanelMain));
    Time::SetTimeScale(1.0f);
}

}  // namespace
