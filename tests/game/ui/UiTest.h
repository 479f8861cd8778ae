#pragma once
// A scene on the simulated clock over a fresh in-memory preference store holding a first-run save
// record, with helpers for popups and game-time waits.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/models/VeskSave.h"
#include "game/ui/PopupBase.h"
#include "tests/support/EngineTest.h"

class UiTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
        VeskSave::Init();
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        EngineTest::TearDown();
        engine::PlayerPrefs::SetStore(nullptr);
    }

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
