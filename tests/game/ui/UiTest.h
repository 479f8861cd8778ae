#pragma once
// A scene on the simulated clock with the game's state fresh (test::GameContext: a first-run save
// record on an in-memory store, the session at its start), with helpers for popups and game-time
// waits.
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/PopupBase.h"
#include "tests/game/support/GameTest.h"

class UiTest : public ::test::GameTest {
protected:
    // Frames until `seconds` of game time have passed since now; a clock that stands still fails the
    // test instead of hanging it.
    static void GameSeconds(double seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        for (long frames = 0; engine::Time::timeAsDouble() < until; ++frames) {
            if (frames > 600 + static_cast<long>(seconds * 6000)) {
                ADD_FAILURE() << "game time stands still";
                return;
            }
            Frames(1);
        }
    }

    // A popup body (and overlay) driven by a PopupBase of that kind on `owner`.
    static PopupBase* AddPopupBase(engine::GameObject* owner, PopupTweenType type, bool overlay) {
        auto* popup = owner->AddComponent<PopupBase>();
        popup->TweenType = type;
        popup->PanelMain = engine::GameObject::Create("PanelMain", owner->transform())->transform();
        popup->PanelMain->gameObject()->SetActive(false);
        if (overlay) {
            popup->Fade = engine::GameObject::Create("Fade", owner->transform())->transform();
            popup->Fade->gameObject()->SetActive(false);
        }
        return popup;
    }

    static constexpr double Frame = 1.0 / 60.0;
};
