#pragma once
// The behaviour of the ad screen's object: counts the view time on the unscaled clock, writes the
// countdown, shows the close button at the end and hands the screen's moments to its handlers.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "sdk/AdScreen.h"

namespace sdk {

class AdScreenView : public engine::Behaviour {
public:
    engine::Ref<engine::Text> TxtFormat;
    engine::Ref<engine::Text> TxtHeadline;
    engine::Ref<engine::Text> TxtBody;
    engine::Ref<engine::Text> TxtCountdown;
    engine::Ref<engine::GameObject> Card;
    engine::Ref<engine::GameObject> ButtonClose;

    void Begin(const AdCreative& creative, double viewSeconds, AdScreen::Handlers handlers,
               double leaveAfter);
    bool IsOpen() const { return _open; }
    bool CanClose() const { return _open && _viewed; }
    void Close();
    void Click();

    void Update() override;

private:
    void WriteCountdown();
    void End();

    AdScreen::Handlers _handlers;
    double _viewSeconds = 0;
    double _leaveAfter = -1;
    double _elapsed = 0;
    bool _open = false;
    bool _viewed = false;
    bool _rewardLine = false;  // the countdown names the reward (rewarded videos)
    int _shownSecond = -1;
};

}  // namespace sdk
