#pragma once
// The win popup's bar of progress toward the next helicopter. Show fills it to the stored progress
// and pays the sub-mode's bonus: an energy for an ace level, a phone for a giant level.
//
//   progress short of the next helicopter  fill 0 -> p/n over 2 s, "43%", then the callback
//   progress complete                      fill 0 -> 1 over 1 s, hides the bar, then `claim` with the
//                                          helicopter (the popup's claim offer; no callback)
//   no helicopter left to progress toward  the bar shows full and the callback runs at once
#include <functional>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/models/HelicopterConfig.h"

class ProgressHelicopter : public SingletonGame<ProgressHelicopter> {
public:
    static constexpr float FillTime = 2.0f;
    static constexpr float ClaimFillTime = 1.0f;

    engine::Ref<engine::Image> Progress;
    engine::Ref<engine::Text> TxtPercent;
    engine::Ref<engine::GameObject> EnergyPanel;
    engine::Ref<engine::GameObject> PhonePanel;

    void Show(std::function<void()> callback, std::function<void(const HelicopterConfig&)> claim = {});

    // The row being progressed toward at the last Show.
    const std::optional<HelicopterConfig>& Target() const { return _c; }

private:
    void FillTo(float to, float duration, std::function<void()> onComplete);
    void PayBonus();

    std::optional<HelicopterConfig> _c;
};
