#pragma once
// The vibration switch of the settings panel and the pause popup: its icon shows the stored switch.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/foundation/MonoBase.h"

class SettingVibration_UI : public MonoBase {
public:
    engine::Ref<engine::Image> Icon;
    std::shared_ptr<engine::Sprite> VibrationOn;
    std::shared_ptr<engine::Sprite> VibrationOff;

    // Draws the stored switch.
    void Show();
    void OnClick();
};
