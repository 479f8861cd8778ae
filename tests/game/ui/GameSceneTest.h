#pragma once
// A game scene: the UI fixture (the session's statics at their start values) with empty level
// templates, and the session with its two end popups on request.
#include "engine/core/GameObject.h"
#include "game/ui/GameManager.h"
#include "game/ui/PopupLose.h"
#include "game/ui/PopupWin.h"
#include "tests/game/support/EmptyLevels.h"
#include "tests/game/ui/UiTest.h"

class GameSceneTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        RegisterEmptyLevels();
    }

    // The session and its two end popups (shown at once, without tweens).
    static void EndOfLevel() {
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        auto* lose = engine::GameObject::Create("PopupLose")->AddComponent<PopupLose>();
        lose->PopupBase = AddPopupBase(lose->gameObject(), PopupTweenType::Static, false);
        auto* win = engine::GameObject::Create("PopupWin")->AddComponent<PopupWin>();
        win->PopupBase = AddPopupBase(win->gameObject(), PopupTweenType::Static, false);
    }
};
