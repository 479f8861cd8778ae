#pragma once
// The phone balance label. Changing the balance through it saves it (never below 0) and redraws the
// label; it draws itself on its first frame.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"

class PanelPhone_UI : public SingletonGame<PanelPhone_UI> {
public:
    engine::Ref<engine::Text> TxtPhone;

    void Start() override;
    void UpdatePhone(int delta);
};
