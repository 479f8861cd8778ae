#pragma once
// The coin balance label. Changing the balance through it saves it (never below 0) and redraws the
// label; it draws itself on its first frame.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"

class PanelMoney_UI : public SingletonGame<PanelMoney_UI> {
public:
    engine::Ref<engine::Text> TxtMoney;

    void Start() override;
    void UpdateMoney(int delta);
};
