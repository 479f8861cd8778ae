#pragma once
// What a shop slot shows and what a tap on it does, from the record alone.
#include <vector>

#include "game/models/GameModels.h"
#include "game/models/WeaponConfig.h"

namespace ShopRules {

// Locked, open but not owned (on sale, or on offer for an advertisement), owned.
enum class SlotState { Locked, OnSale, Owned };
enum class TapResult { Nothing, Equip, TooExpensive, Buy };

// The gun tab's list: the catalogue in order without the sniper rifles (those are the Giant waves'
// guns, never sold).
std::vector<WeaponConfig> ListedGuns();

inline TapResult TapOf(SlotState state, int price) {
    switch (state) {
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
