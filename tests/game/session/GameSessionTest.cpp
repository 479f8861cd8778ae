// The session's events: who hears them, for how long, and what a currency change tells its listeners.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/models/GameModels.h"
#include "game/session/GameSession.h"
#include "game/ui/PanelEnergy_UI.h"
#include "game/ui/PanelMoney_UI.h"
#include "tests/game/support/GameTest.h"

namespace {

class GameSessionTest : public ::test::GameTest {
protected:
    template <class Panel>
    static engine::Text* MakePanel(engine::Ref<engine::Text> Panel::*label) {
        engine::GameObject* g = engine::GameObject::Create("Panel");
        auto* text = engine::GameObject::Create("Txt")->AddComponent<engine::Text>();
        g->AddComponent<Panel>()->*label = text;
        return text;
    }
};

TEST_F(GameSessionTest, AListenerHearsUntilItsSubscriptionGoes) {
    GameSession& session = GameSession::Current();
    int heard = 0;
    {
        GameSession::Subscription kept = GameSession::Listen(session.LevelWon, [&] { ++heard; });
        GameSession::Subscription moved = std::move(kept);
        session.LevelWon.Invoke();
        EXPECT_EQ(heard, 1) << "a moved subscription keeps one handler";
    }
    session.LevelWon.Invoke();
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(session.LevelWon.HasSubscribers());

    // A listener left over from before a reset must not drop the one that came after it.
    auto stale = std::make_unique<GameSession::Subscription>(GameSession::Listen(session.LevelLost, [] {}));
    session.Reset();
    GameSession::Subscription fresh = GameSession::Listen(session.LevelLost, [&] { ++heard; });
    stale.reset();
    session.LevelLost.Invoke();
    EXPECT_EQ(heard, 2);
}

TEST_F(GameSessionTest, ASubscriptionThatOutlivesItsEventLeavesItsPlaceAlone) {
    // Objects of a scene go in no set order: a listener may outlive the object whose event it heard.
    // The event built in the same place afterwards numbers its handlers from one again.
    alignas(engine::Event<>) std::byte place[sizeof(engine::Event<>)];
    auto* event = new (place) engine::Event<>;
    auto late = std::make_unique<GameSession::Subscription>(GameSession::Listen(*event, [] {}));
    event->~Event();
    event = new (place) engine::Event<>;
    int heard = 0;
    const engine::Event<>::Id id = event->Subscribe([&] { ++heard; });
    ASSERT_EQ(id, 1);
    late.reset();
    event->Invoke();
    event->~Event();
    EXPECT_EQ(heard, 1);
}

TEST_F(GameSessionTest, ACurrencyChangeIsSavedAndRedrawsOnlyItsOwnBalance) {
    engine::Text* money = MakePanel(&PanelMoney_UI::TxtMoney);
    engine::Text* energy = MakePanel(&PanelEnergy_UI::TxtEnergy);
    Frames(1);
    EXPECT_EQ(money->text(), "0");
    EXPECT_EQ(energy->text(), "0");

    std::vector<std::pair<Currency, int>> heard;
    auto listening = GameSession::Listen(GameSession::Current().CurrencyChanged,
                                         [&](Currency c, int balance) { heard.emplace_back(c, balance); });
    // A change made anywhere (the win popup pays here) shows on the HUD.
    GameSession::Current().ChangeCurrency(Currency::Money, 120);
    EXPECT_EQ(money->text(), "120");
    EXPECT_EQ(energy->text(), "0");
    EXPECT_EQ(GameModels::GetData().Money, 120);

    PanelEnergy_UI::Existing()->UpdateEnergy(-3);
    EXPECT_EQ(energy->text(), "0") << "a balance never goes below zero";
    const std::vector<std::pair<Currency, int>> expected = {{Currency::Money, 120}, {Currency::Energy, 0}};
    EXPECT_EQ(heard, expected);
}

}  // namespace
