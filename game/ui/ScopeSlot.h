#pragma once
// One scope of the shop's scope tab: locked, on sale with its price, owned, or equipped (its
// background). A tap buys it when open and affordable and equips it when owned; one too dear
// closes the shop.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/MonoBase.h"
#include "game/models/ScopeConfig.h"

class TabContentScope;

class ScopeSlot : public MonoBase, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> Main;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> LockIcon;
    engine::Ref<engine::GameObject> BuyIcon;
    engine::Ref<engine::Text> TxtMoney;
    engine::SpriteAtlas* Atlas = nullptr;
    std::shared_ptr<engine::Sprite> EquipSprite;
    std::shared_ptr<engine::Sprite> UnEquipSprite;
    ::ScopeConfig ScopeConfig;

    void Config(const ::ScopeConfig& config, TabContentScope* tab);
    void OnClick();
    void OnPointerClick(engine::PointerEventData&) override { OnClick(); }
    void UnEquip();

    // The catalogue id shown; 0 before the first Config.
    int Id() const { return ScopeConfig.Id; }

private:
    engine::Ref<TabContentScope> _t;
};
