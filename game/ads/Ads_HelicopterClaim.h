#pragma once
// The win popup's offer of a helicopter whose unlock progress is complete: watch a rewarded
// advertisement to own it, or decline ("no thanks", after 3 seconds) to find it available in the
// hangar. Either way the offer is decided once, closes and calls the `onClosed` it was shown with
// (the win popup goes on to its prize).
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "game/ads/ButtonWatchAds.h"
#include "game/foundation/MonoBase.h"
#include "game/models/HelicopterConfig.h"

class Ads_HelicopterClaim : public MonoBase {
public:
    engine::Ref<engine::Image> Helicopter;
    engine::Ref<engine::GameObject> ButtonNoThanks;
    engine::Ref<::ButtonWatchAds> ButtonWatchAds;
    engine::Ref<engine::Transform> Equipped;

    void Show(const HelicopterConfig& row, std::function<void()> onClosed);
    void OnClickNoThanks();

    const HelicopterConfig& Row() const { return _c; }

private:
    void OnReward(int id);
    void Close();
    engine::Routine ShowNoThanks();

    HelicopterConfig _c;
    std::function<void()> _onClosed;
    bool _decided = false;  // claimed or declined: the popup's prize is paid once
    bool _listening = false;
};
