#pragma once
// A level sub-mode that, when a level of its kind (T::Mode) starts, shows its panel and hides the
// elements of the ordinary level listed in HideList. The ace, boss and giant modes share this; a
// mode with a Show of its own is shown through it.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"

template <class T>
class PanelMode : public SingletonGame<T> {
public:
    engine::Ref<engine::GameObject> Panel;
    std::vector<engine::Ref<engine::GameObject>> HideList;

    void Awake() override {
        SingletonGame<T>::Awake();
        _onLevelStarted =
            GameSession::Listen(GameSession::Current().LevelStarted,
                                [self = engine::Ref<T>(static_cast<T*>(this))](GameEnum::GameChildType mode) {
                                    if (self && mode == T::Mode)
                                        self->Show();
                                });
    }

    void Show() {
        if (engine::GameObject* panel = Panel.Get())
            panel->SetActive(true);
        for (const auto& item : HideList)
            if (engine::GameObject* g = item.Get())
                g->SetActive(false);
    }

private:
    GameSession::Subscription _onLevelStarted;
};
