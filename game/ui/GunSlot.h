#pragma once
// One gun of the shop's gun tab: locked, on sale with its price, owned, or equipped (its
// background). A tap buys it when open and affordable, equips it when owned, and offers it for one
// level when open but too dear.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/MonoBase.h"
#include "game/models/WeaponConfig.h"

class TabContentGun;

class GunSlot : public MonoBase, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> Main;
    engine::Ref<engine::Image> Gun;
    engine::Ref<engine::GameObject> LockIcon;
    engine::Ref<engine::GameObject> BuyIcon;
    engine::Ref<engine::Text> TxtMoney;
    engine::SpriteAtlas* Atlas = nullptr;
    std::shared_ptr<engine::Sprite> EquipSprite;
    std::shared_ptr<engine::Sprite> UnEquipSprite;
    ::WeaponConfig WeaponConfig;

    void Config(const ::WeaponConfig& config, TabContentGun* tab);
    void OnClick();
    void OnPointerClick(engine::PointerEventData&) override { OnClick(); }
    void UnEquip();

    // The catalogue id shown; 0 before the first Config.
    int Id() const { return WeaponConfig.Id; }

private:
    engine::Ref<TabContentGun> _t;
};
