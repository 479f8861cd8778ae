/*
 * Drives the small UI widgets one at a time: confirm and pause popups, button feedback, the win
 * fade, tooltips, balance and kill counters, flying reward icons and in-level hints. Each test
 * builds the widget's objects by hand, wires its public fields, runs a frame, then calls the
 * widget and checks texts, scales, colours or active flags at chosen moments. GameSeconds waits on
 * scaled game time and fails when that clock stands still, so waits across a freeze use Seconds
 * instead. Time scale, saved balance and the player camera are shared state, not owned by the
 * widget under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "game/models/GameModels.h"
#include "game/models/VeskSave.h"
#include "game/player/PlayerCameraManager.h"
#include "game/ui/ButtonNoEventUI.h"
#include "game/ui/EffectCoinUI.h"
#include "game/ui/EffectEnergyUI.h"
#include "game/ui/FadeOut_UI.h"
#include "game/ui/PanelKill_UI.h"
#include "game/ui/PanelMoney_UI.h"
#include "game/ui/PanelPhone_UI.h"
#include "game/ui/PopupBase.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupPause.h"
#include "game/ui/TooltipUI.h"
#include "game/ui/TutorialText_UI.h"
#include "tests/game/ui/UiTest.h"

using engine::GameObject;
using engine::Time;
using engine::Vector3;

namespace {

class WidgetsTest : public UiTest {
protected:
    static engine::Text* Label(engine::Transform* parent, const char* name) {
        return GameObject::Create(name, parent)->AddComponent<engine::Text>();
    }
    // Unlike AddPopupBase in UiTest, this leaves PanelMain active and sets no overlay. The tests
    // read IsShow right after Show or Hide, without running a frame for a tween.
    static PopupBase* StaticPopup(GameObject* owner) {
        auto* popup = owner->AddComponent<PopupBase>();
        popup->TweenType = PopupTweenType::Static;
        popup->PanelMain = GameObject::Create("PanelMain", owner->transform())->transform();
        return popup;
    }
};

TEST_F(WidgetsTest, ConfirmKeepsAnEarlierActionUntilHiddenAndEveryAnswerHides) {
    auto* confirm = GameObject::Create("PopupConfirm")->AddComponent<PopupConfirm>();
    confirm->PopupBase = StaticPopup(confirm->gameObject());
    confirm->TxtMessage = Label(confirm->transform(), "TxtMessage");
    confirm->TxtTitle = Label(confirm->transform(), "TxtTitle");
    confirm->TxtYes = Label(confirm->transform(), "TxtYes");
    confirm->TxtNo = Label(confirm->transform(), "TxtNo");
    confirm->ButtonYes = GameObject::Create("ButtonYes", confirm->transform());
    confirm->ButtonNo = GameObject::Create("ButtonNo", confirm->transform());
    Frames(1);
    int yes = 0, no = 0;

    // HideNo and EditTextYes change this showing only. The next Show brings the no button back and
    // resets the label from "OK" to "Yes".
    confirm->Show("Title", "Sure?", [&] { ++yes; }, {})->HideNo()->EditTextYes("OK");
    EXPECT_TRUE(confirm->PopupBase->IsShow());
    EXPECT_EQ(confirm->TxtTitle->text(), "Title");
    EXPECT_EQ(confirm->TxtMessage->text(), "Sure?");
    EXPECT_EQ(confirm->TxtYes->text(), "OK");
    EXPECT_EQ(confirm->TxtNo->text(), "No");
    EXPECT_FALSE(confirm->ButtonNo->activeSelf());

    // No hide came between the two Show calls, so the yes action of the first is still held. The
    // empty one passed here does not replace it, and the click below raises yes to 1.
    confirm->Show("Again", "Still sure?", {}, [&] { ++no; });
    EXPECT_TRUE(confirm->ButtonNo->activeSelf());
    EXPECT_EQ(confirm->TxtYes->text(), "Yes");
    confirm->OnClickYes();
    EXPECT_EQ(yes, 1) << "an empty action keeps the earlier one";
    EXPECT_FALSE(confirm->PopupBase->IsShow());
    // Hiding drops both actions, so one question's answer cannot run under the next question.
    EXPECT_FALSE(confirm->YesCallback);
    EXPECT_FALSE(confirm->NoCallback);

    // With nothing left over and nothing passed in, either answer must cope with an empty action.
    // The counts stay at yes 1 and no 0.
    confirm->Show("T", "M", {}, {});
    confirm->OnClickYes();
    confirm->Show("T", "M", {}, {});
    confirm->OnClickNo();
    confirm->Show(
        "T", "M", [&] { ++yes; }, [&] { ++no; });
    // Both actions are set this time, so unchanged counts show that closing discards them instead
    // of treating the exit as a no.
    confirm->OnClickExit();
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0) << "after a hide both actions are empty, and the close button runs none";
}

TEST_F(WidgetsTest, APressedButtonComesBackToFullSizeAfterATenthOfASecond) {
    GameObject* button = GameObject::Create("Button");
    button->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    auto* feedback = button->AddComponent<ButtonNoEventUI>();
    feedback->NoSound = true;
    Frames(1);
    EXPECT_EQ(feedback->RestScale(), Vector3::one()) << "authored below full size, it rests at full size";

    engine::PointerEventData click;
    feedback->OnPointerClick(click);
    EXPECT_EQ(button->transform()->localScale(), Vector3(0.9f, 0.9f, 0.9f));
    // The second click comes 0.05 s after the first. At 0.12 s the first release, due at 0.10 s,
    // would already have happened, yet the button is still small because the wait began again. At
    // 0.17 s, 0.12 s after the second click, it is back at full size.
    GameSeconds(0.05);
    feedback->OnPointerClick(click);  // restarts the release
    GameSeconds(0.07);
    EXPECT_EQ(button->transform()->localScale(), Vector3(0.9f, 0.9f, 0.9f));
    GameSeconds(0.05);
    EXPECT_EQ(button->transform()->localScale(), Vector3::one());
}

TEST_F(WidgetsTest, AButtonPressedWhileFrozenStaysPressedUntilTimeRunsOrItIsDisabled) {
    GameObject* button = GameObject::Create("Button");
    button->transform()->SetLocalScale({1.2f, 1.2f, 1.2f});
    auto* feedback = button->AddComponent<ButtonNoEventUI>();
    feedback->NoSound = true;
    Frames(1);
    Time::SetTimeScale(0.0f);
    engine::PointerEventData click;
    feedback->OnPointerClick(click);
    // Seconds is needed here: with a time scale of 0 GameSeconds would report a clock that stands
    // still. The release counts game time, so a whole real second leaves the button pressed.
    Seconds(1.0f);
    EXPECT_EQ(button->transform()->localScale(), Vector3(0.9f, 0.9f, 0.9f));
    Time::SetTimeScale(1.0f);
    GameSeconds(0.12);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1.2f, 1.2f, 1.2f))
        << "a rest scale of 1 or more is kept";

    Time::SetTimeScale(0.0f);
    feedback->OnPointerClick(click);
    // Disabling restores the rest scale at once, with no frame run and the clock still frozen.
    // Otherwise a button hidden in mid-press would come back small.
    button->SetActive(false);
    EXPECT_EQ(button->transform()->localScale(), Vector3(1.2f, 1.2f, 1.2f));
}

TEST_F(WidgetsTest, TheWinFadeRunsItsActionAtFullBlackAndFadesBackWithOrWithoutOne) {
    auto* fade = GameObject::Create("FadeOut_UI")->AddComponent<FadeOut_UI>();
    fade->Fade = GameObject::Create("Fade", fade->transform())->AddComponent<engine::Image>();
    fade->Fade->gameObject()->SetActive(false);
    Frames(1);

    // The -1 stays if the action never runs, and then fails the check against 1.0 below.
    double blackAt = -1;
    const double start = Time::timeAsDouble();
    fade->ShowFade([&] {
        blackAt = Time::timeAsDouble() - start;
        EXPECT_FLOAT_EQ(fade->Fade->color().a, 1.0f);
    });
    EXPECT_TRUE(fade->Fade->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fade->Fade->color().a, 0.0f);
    // The fade takes about 2.5 s: one second to black, half a second held, one second back. The
    // samples fall at 1.3 s, inside the hold, at 2.45 s, just before the end, and at 2.6 s, when
    // the image is switched off.
    GameSeconds(1.3);
    EXPECT_NEAR(blackAt, 1.0, 2 * Frame);
    EXPECT_FLOAT_EQ(fade->Fade->color().a, 1.0f) << "held at black for half a second";
    GameSeconds(1.15);
    EXPECT_TRUE(fade->Fade->gameObject()->activeSelf());
    GameSeconds(0.15);
    EXPECT_FALSE(fade->Fade->gameObject()->activeSelf());

    // An empty action must not stop the fade halfway. This run also reuses the image that the
    // first run switched off, so ShowFade has to work again from that state.
    fade->ShowFade({});
    GameSeconds(2.6);
    EXPECT_FALSE(fade->Fade->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(fade->Fade->color().a, 0.0f);
}

TEST_F(WidgetsTest, ATooltipFloatsUpAHundredFadesAndHidesItsPanel) {
    auto* tooltip = GameObject::Create("TooltipUI")->AddComponent<TooltipUI>();
    tooltip->Panel = GameObject::Create("Panel", tooltip->transform());
    tooltip->Panel->SetActive(false);
    tooltip->TxtMessage = Label(tooltip->Panel->transform(), "TxtMessage");
    Frames(1);
    tooltip->Show("Equipped");
    EXPECT_TRUE(tooltip->Panel->activeSelf());
    EXPECT_EQ(tooltip->TxtMessage->text(), "Equipped");
    EXPECT_FLOAT_EQ(tooltip->TxtMessage->color().a, 1.0f);
    // Halfway through, the text must have both risen and lost some alpha, so the two run side by
    // side. At 1.05 s the rise of 100 is complete and the panel is off.
    GameSeconds(0.5);
    EXPECT_GT(tooltip->TxtMessage->transform()->localPosition().y, 0.0f);
    EXPECT_LT(tooltip->TxtMessage->color().a, 1.0f);
    GameSeconds(0.55);
    EXPECT_FALSE(tooltip->Panel->activeSelf());
    EXPECT_FLOAT_EQ(tooltip->TxtMessage->transform()->localPosition().y, 100.0f);
}

TEST_F(WidgetsTest, PauseFreezesAfterItsDelayAndClosingEarlyCancelsTheFreeze) {
    auto* pause = GameObject::Create("PopupPause")->AddComponent<PopupPause>();
    pause->PopupBase = StaticPopup(pause->gameObject());
    Frames(1);
    pause->Show();
    EXPECT_TRUE(pause->IsShow());
    // The freeze falls between 0.3 s and 0.4 s after Show: the game still runs at the first check
    // and is stopped at the second.
    GameSeconds(0.3);
    EXPECT_GT(Time::timeScale(), 0.0f);
    Seconds(0.1f);  // real time: game time stops with the freeze
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Seconds(1.0f);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "stays frozen";
    pause->Hide();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(pause->IsShow());

    // Closing at 0.2 s comes before the freeze is due. The wait of one more game second passes
    // that moment, and would itself fail if the clock stopped.
    pause->Show();
    GameSeconds(0.2);
    pause->Hide();
    GameSeconds(1.0);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "a freeze pending at the close never comes";
}

TEST_F(WidgetsTest, BalancePanelsChangeTheSavedBalanceNeverBelowZero) {
    GameModels::SetMoney(300);
    auto* money = GameObject::Create("PanelMoney_UI")->AddComponent<PanelMoney_UI>();
    money->TxtMoney = Label(money->transform(), "TxtMoney");
    auto* phone = GameObject::Create("PanelPhone_UI")->AddComponent<PanelPhone_UI>();
    phone->TxtPhone = Label(phone->transform(), "TxtPhone");
    Frames(1);
    EXPECT_EQ(money->TxtMoney->text(), "300") << "drawn on the first frame";
    EXPECT_EQ(phone->TxtPhone->text(), "0");
    // 300 - 500 would be -200; the balance stops at 0 and the label shows the clamped value.
    money->UpdateMoney(-500);
    EXPECT_EQ(money->TxtMoney->text(), "0");
    // Loading the record again makes the next check read what was saved, not just the value held
    // in memory.
    VeskSave::LoadVeskConfig();
    EXPECT_EQ(GameModels::GetData().Money, 0);
    phone->UpdatePhone(2);
    EXPECT_EQ(phone->TxtPhone->text(), "2");
}

TEST_F(WidgetsTest, TheKillCounterCountsFromZero) {
    auto* kills = GameObject::Create("PanelKill_UI")->AddComponent<PanelKill_UI>();
    kills->TxtKill = Label(kills->transform(), "TxtKill");
    Frames(1);
    EXPECT_EQ(kills->TotalKill(), 0);
    EXPECT_EQ(kills->TxtKill->text(), "0");
    kills->UpdateKill();
    kills->UpdateKill();
    EXPECT_EQ(kills->TotalKill(), 2);
    EXPECT_EQ(kills->TxtKill->text(), "2");
}

class FlyEffectTest : public WidgetsTest {
protected:
    // Works for any effect with Panel, PointFly and CoinList. The icons are created active under
    // an inactive panel, so an icon found switched off after the frame was switched off by the
    // effect itself.
    template <class Effect>
    Effect* Make(int icons) {
        auto* effect = GameObject::Create("Effect")->AddComponent<Effect>();
        effect->Panel = GameObject::Create("Panel", effect->transform());
        effect->Panel->SetActive(false);
        effect->PointFly = GameObject::Create("PointFly", effect->transform())->transform();
        effect->PointFly->SetPosition({600, 400, 0});
        for (int i = 0; i < icons; ++i)
            effect->CoinList.emplace_back(
                GameObject::Create("Icon", effect->Panel->transform())->transform());
        Frames(1);
        return effect;
    }
};

TEST_F(FlyEffectTest, TenCoinsLeaveEveryThirtiethOfASecondAndTheLastArrivesAfter127Seconds) {
    auto* effect = Make<EffectCoinUI>(10);
    for (const auto& icon : effect->CoinList) EXPECT_FALSE(icon->gameObject()->activeSelf());
    effect->Show();
    EXPECT_TRUE(effect->Panel->activeSelf());
    // Show turns on all icons together at zero size, so being active does not mean a coin has
    // left. The loop below takes the first scale above 0 as the departure.
    for (const auto& icon : effect->CoinList) {
        EXPECT_TRUE(icon->gameObject()->activeSelf());
        EXPECT_EQ(icon->localScale(), Vector3::zero());
    }
    // -1 means not seen yet. Each entry is written once, on the first frame that meets its
    // condition, so a time can be late by up to a frame; the tolerances below are given in frames
    // for that reason.
    std::vector<double> started(10, -1), arrived(10, -1);
    const double start = Time::timeAsDouble();
    while (Time::timeAsDouble() - start < 2.0) {
        Frames(1);
        const double at = Time::timeAsDouble() - start;
        for (size_t i = 0; i < 10; ++i) {
            const engine::Transform* icon = effect->CoinList[i];
            if (started[i] < 0 && icon->localScale().x > 0)
                started[i] = at;
            // A coin is switched off on arrival, and its position and scale are read in that same
            // state, so the effect must leave them at their end values.
            if (arrived[i] < 0 && !icon->gameObject()->activeSelf()) {
                arrived[i] = at;
                EXPECT_LT(Vector3::Distance(icon->position(), {600, 400, 0}), 1e-3f);
                EXPECT_NEAR(icon->localScale().x, 0.3f, 1e-4f) << "coins shrink on the way";
            }
        }
    }
    // Ten coins have nine gaps, and 9 * 0.03 s = 0.27 s. With a flight of one second, the first
    // lands at 1.0 s and the last at 1.27 s.
    EXPECT_NEAR(started[9] - started[0], 0.27, 1.5 * Frame);
    EXPECT_NEAR(arrived[9], 1.27, 3 * Frame);
    EXPECT_NEAR(arrived[0], 1.0, 3 * Frame);
    EXPECT_TRUE(effect->Panel->activeSelf()) << "the panel stays on";
}

TEST_F(FlyEffectTest, EnergyIconsKeepTheirSize) {
    auto* effect = Make<EffectEnergyUI>(2);
    effect->Show();
    GameSeconds(0.9);
    // The coin version ends its flight at 0.3; an energy icon is still at 1 after 0.9 s.
    EXPECT_NEAR(effect->CoinList[0]->localScale().x, 1.0f, 1e-4f);
}

TEST_F(WidgetsTest, AHintInTheLevelFacesTheWayThePlayerLooksAndGoesAfterItsTime) {
    GameObject* eye = GameObject::Create("PlayerCamera");
    eye->transform()->SetRotation(engine::Quaternion::Euler({20, 130, 0}));
    // The hints take their direction from the camera held by this shared manager, so it is set
    // before any hint is active.
    PlayerCameraManager::Instance()->PlayerCamera = eye->AddComponent<engine::Camera>();
    auto hint = [](float time) {
        GameObject* g = GameObject::Create("Hint");
        // The object is inactive while the component is added, so Time is already set when the
        // hint is first enabled.
        g->SetActive(false);
        g->AddComponent<TutorialText_UI>()->Time = time;
        g->SetActive(true);
        return g;
    };
    GameObject* brief = hint(2);
    GameObject* lasting = hint(0);
    Frames(1);
    for (GameObject* g : {brief, lasting})
        EXPECT_LT(Vector3::Distance(g->transform()->forward(), eye->transform()->forward()), 1e-3f);
    // The checks at 1.9 s and 2.1 s stand on either side of the brief hint's 2 s.
    GameSeconds(1.9);
    EXPECT_TRUE(brief->activeSelf());
    GameSeconds(0.2);
    EXPECT_FALSE(brief->activeSelf());
    // Turning the camera after the hints were placed shows that a hint keeps following the view
    // instead of facing it once.
    eye->transform()->SetRotation(engine::Quaternion::Euler({0, -40, 0}));
    GameSeconds(30);
    EXPECT_TRUE(lasting->activeSelf()) << "a hint without a time stays";
    EXPECT_LT(Vector3::Distance(lasting->transform()->forward(), eye->transform()->forward()), 1e-3f);
}

}  // namespace
