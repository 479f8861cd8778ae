/*
 * Derives a slot's state from the catalogue's functions and shows the matching parts. Draw stores
 * the id, and State later asks the catalogue about that same id, so a slot must be drawn before
 * its state means anything.
 */
#include "game/ui/ItemSlot.h"

#include "game/sound/SoundUtils.h"
#include "game/ui/TooltipUI.h"

void ItemSlot::UnEquip() {
    if (Main)
        Main->SetSprite(UnEquipSprite);
}

ShopRules::SlotState ItemSlot::State() const {
    // Ownership is tested first, so an owned item counts as owned even if its catalogue does not
    // report it open.
    if (_catalogue.IsBuy(_id))
        return ShopRules::SlotState::Owned;
    return _catalogue.IsOpen(_id) ? ShopRules::SlotState::OnSale : ShopRules::SlotState::Locked;
}

ShopRules::SlotState ItemSlot::Draw(int id, engine::Image* picture, engine::GameObject* offer) {
    // Must precede State(), which reads the stored id.
    _id = id;
    if (LockIcon)
        LockIcon->SetActive(false);
    if (offer)
        offer->SetActive(false);
    if (picture)
        picture->gameObject()->SetActive(false);
    const ShopRules::SlotState state = State();
    if (state == ShopRules::SlotState::Locked) {
        if (LockIcon)
            LockIcon->SetActive(true);
        return state;
    }
    if (picture) {
        picture->gameObject()->SetActive(true);
        if (Atlas)
            picture->SetSprite(Atlas->GetSprite(_catalogue.SpritePrefix + std::to_string(id)));
    }
    if (state == ShopRules::SlotState::OnSale) {
        if (offer)
            offer->SetActive(true);
    } else if (Main) {
        // Only an owned item changes the frame; locked and on-offer slots keep the sprite they
        // had.
        Main->SetSprite(_catalogue.EquippedId() == id ? EquipSprite : UnEquipSprite);
    }
    return state;
}

void ItemSlot::SayEquipped() {
    if (TooltipUI* tooltip = TooltipUI::Existing())
        tooltip->Show("Equipped");
    // The cue plays even when no tooltip exists.
    SoundUtils::Equip();
}
