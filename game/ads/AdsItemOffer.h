#pragma once
// A coin offer of the win popup: the items of a kind that the current mission has just made
// available, one slot each, every other slot hidden.
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/MonoBase.h"

template <class Slot>
class AdsItemOffer : public MonoBase {
protected:
    template <class Row>
    static void ShowItems(const std::vector<engine::Ref<Slot>>& slots, const std::vector<Row>& items) {
        if (items.empty())
            return;
        for (const auto& slot : slots)
            if (slot)
                slot->gameObject()->SetActive(false);
        for (size_t i = 0; i < items.size() && i < slots.size(); ++i) {
            if (!slots[i])
                continue;
            slots[i]->gameObject()->SetActive(true);
            slots[i]->Config(items[i]);
        }
    }
};
