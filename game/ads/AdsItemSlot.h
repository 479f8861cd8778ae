#pragma once
// One item of a coin offer on the win popup: its icon from the atlas ("gun_", "scope_" or "grip_"
// and its id), its price and a buy button. Configuring it makes the item available in the shop; a
// purchase with enough coins buys and equips it once.
#include <string>

#include "game/ads/AdsItemSlotBase.h"
#include "game/models/GameModels.h"
#include "game/session/GameSession.h"

template <class Model, class Row>
class AdsItemSlot : public AdsItemSlotBase {
public:
    void Config(const Row& row) {
        _c = row;
        _bought = false;
        if (Icon && Atlas)
            Icon->SetSprite(Atlas->GetSprite(SpritePrefix() + std::to_string(row.Id)));
        if (TxtPrice)
            TxtPrice->SetText(std::to_string(row.Money));
        if (Equipped)
            Equipped->SetActive(false);
        if (ButtonBuy)
            ButtonBuy->SetActive(true);
        if (Model::IsBuy(row.Id)) {
            gameObject()->SetActive(false);
            return;
        }
        Model::Open(row.Id);
    }

    void OnClickBuy() {
        if (_bought || !GameModels::IsEnoughMoney(_c.Money))
            return;
        _bought = true;
        Model::Buy(_c.Id);
        GameSession::Current().ChangeCurrency(Currency::Money, -_c.Money);
        if (Equipped)
            Equipped->SetActive(true);
        if (ButtonBuy)
            ButtonBuy->SetActive(false);
    }

    const Row& Item() const { return _c; }

protected:
    virtual std::string SpritePrefix() const = 0;

    Row _c;
    bool _bought = false;  // one purchase per offer, however often the button is pressed
};
