#pragma once
// What a shop slot shows and what a tap on it does, from the record alone.
#include <vector>

#include "game/models/GameModels.h"
#include "game/models/WeaponConfig.h"

namespace ShopRules {

enum class SlotState { Locked, OnSale, Owned };
enum class TapResult { Nothing, Equip, TooExpensive, Buy };

// The gun tab's list: the catalogue in order without the sniper rifles (those are the Giant waves'
// guns, never sold).
std::vector<WeaponConfig> ListedGuns();

template <class Models>
SlotState StateOf(int id) {
    if (Models::IsBuy(id))
        return SlotState::Owned;
    return Models::IsOpen(id) ? SlotState::OnSale : SlotState::Locked;
}

template <class Models>
TapResult TapOf(int id, int price) {
    switch (StateOf<Models>(id)) {
        case SlotState::Owned:
            return TapResult::Equip;
        case SlotState::Locked:
            return TapResult::Nothing;
        case SlotState::OnSale:
            break;
    }
    return GameModels::IsEnoughMoney(price) ? TapResult::Buy : TapResult::TooExpensive;
}

}  // namespace ShopRules
