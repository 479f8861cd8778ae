#pragma once
// The shop and locker of guns, scopes and grips, opened by the menu's gun button. Its tabs redraw
// their slots from the record whenever they are shown; the 3D showcase stands beside it while it is
// open.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/PopupBase.h"

class PopupWeapon : public SingletonGame<PopupWeapon> {
public:
    engine::Ref<::PopupBase> PopupBase;
    // The showcase's stage, shown only with the shop.
    engine::Ref<engine::GameObject> ShowCase;

    void Show();
    void Hide();
    void Exit();
    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }
};
