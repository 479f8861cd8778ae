#pragma once
// The aim-side choice of the pause popup: the fire controls on the left or on the right.
#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/foundation/MonoBase.h"

class SettingAim_UI : public MonoBase {
public:
    engine::Ref<engine::Image> LeftAim;
    engine::Ref<engine::Image> RightAim;
    std::shared_ptr<engine::Sprite> AimChooseSprite;
    std::shared_ptr<engine::Sprite> AimNotChooseSprite;

    // Shows the stored side as chosen.
    void Show();
    void OnClickLeft();
    void OnClickRight();

private:
    void Choose(engine::Image* chosen);
};
