#pragma once
// The giant sub-mode's interface: its panel with the count of hostages still alive. Each car a giant
// destroys lowers the count; at 0 the level is lost, whatever giants still walk.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/PanelMode.h"

class GiantMode : public PanelMode<GiantMode> {
public:
    static constexpr GameEnum::GameChildType Mode = GameEnum::GameChildType::Giant;
    engine::Ref<engine::Text> TxtNumberHostage;

    // Shows the panel and the number of cars of the level's giant script, and listens for lost
    // hostages.
    void Show();
    // One more hostage lost.
    void UpdateNumberHostage();

    int TotalHostage() const { return _totalHostage; }

private:
    void ShowCount();

    int _totalHostage = 0;
    bool _listening = false;
};
