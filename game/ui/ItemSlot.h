#pragma once
// What every item slot of the menu shares, the shop's guns, scopes and grips as much as the hangar's
// helicopters and the outfits: the frame (equipped or not), the item's picture from the atlas, the
// lock and a marker of an item on offer (a price tag or an advertisement badge). It is drawn from the
// record as locked, on offer or owned; what a tap does is the kind of slot's own.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"
#include "game/foundation/MonoBase.h"
#include "game/ui/ShopRules.h"

// How a slot reaches the model of its items and names their pictures ("gun_3").
struct ItemCatalogue {
    const char* SpritePrefix;
    bool (*IsBuy)(int id);
    bool (*IsOpen)(int id);
    void (*Equip)(int id);
    void (*Buy)(int id);
    int (*EquippedId)();

    template <class Models>
    static ItemCatalogue Of(const char* spritePrefix) {
        return {spritePrefix,   &Models::IsBuy, &Models::IsOpen,
                &Models::Equip, &Models::Buy,   [] { return Models::GetData().EquipId; }};
    }
};

class ItemSlot : public MonoBase, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> Main;
    engine::Ref<engine::GameObject> LockIcon;
    engine::SpriteAtlas* Atlas = nullptr;
    std::shared_ptr<engine::Sprite> EquipSprite;
    std::shared_ptr<engine::Sprite> UnEquipSprite;

    virtual void OnClick() = 0;
    void OnPointerClick(engine::PointerEventData&) override { OnClick(); }
    // The frame drawn unequipped; the record is left alone.
    void UnEquip();

    // The catalogue id shown; 0 before the first draw.
    int Id() const { return _id; }
    ShopRules::SlotState State() const;

protected:
    explicit ItemSlot(const ItemCatalogue& catalogue) : _catalogue(catalogue) {}

    // Hides the lock, `offer` and `picture`, then shows for item `id` the lock alone (locked), the
    // picture with `offer` (on offer), or the picture in the equipped or unequipped frame (owned).
    // Answers the state drawn.
    ShopRules::SlotState Draw(int id, engine::Image* picture, engine::GameObject* offer);
    // The tooltip "Equipped" and the equip cue.
    static void SayEquipped();

    const ItemCatalogue& _catalogue;

private:
    int _id = 0;
};
