#pragma once
// One prize box of the win popup's prize panels: closed, it shows its prize and a free button (the
// first box) or a watch-ad button; opened, it pays the prize once and shows its tick.
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ads/ButtonWatchAds.h"
#include "game/foundation/MonoBase.h"
#include "game/models/MissionConfig.h"

class AdsPrizePanel;

class AdsBoxSlot : public MonoBase {
public:
    engine::Ref<engine::GameObject> PanelBox;
    engine::Ref<engine::GameObject> PanelResult;
    engine::Ref<engine::GameObject> TickIcon;
    engine::Ref<engine::GameObject> ButtonFree;
    engine::Ref<::ButtonWatchAds> ButtonWatchAds;
    engine::Ref<engine::Text> TxtMoney;

    void Config(AdsPrizePanel* p);
    void OnClickFree();
    // Pays the prize and opens the box; a box opens once.
    void OpenBox();
    void ShowWatchAds();

    int Money() const { return _money; }
    bool IsOpened() const { return _opened; }

    // A whole number in [base - spread, base + spread), doubled when `doubled`.
    static int DrawPrize(const std::array<int, 2>& range, bool doubled);

protected:
    MissionConfig _c;
    int _money = 0;
    engine::Ref<AdsPrizePanel> _p;
    bool _opened = false;
    bool _listening = false;  // the watch-ad action is added once per popup
};
