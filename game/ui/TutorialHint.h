#pragma once
// What the tutorial hints share: a panel shown from the level's first frame when the level asks for
// it and hidden for good at the player's first use of what it teaches, told by an outside call.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"

template <class T>
class TutorialHint : public SingletonGame<T> {
public:
    engine::Ref<engine::GameObject> Panel;

    void OnDestroy() override {
        if (_hide)
            _hide->Unsubscribe(_subscription);
    }

    void Hide() {
        if (Panel)
            Panel->SetActive(false);
    }

protected:
    // Shows the panel when `show` and hides it on the first `hide`.
    void Open(bool show, engine::Event<>& hide) {
        if (Panel && show)
            Panel->SetActive(true);
        _hide = &hide;
        _subscription = hide += [self = engine::Ref<T>(static_cast<T*>(this))] {
            if (self)
                self->Hide();
        };
    }

private:
    engine::Event<>* _hide = nullptr;
    engine::Event<>::Id _subscription = 0;
};
