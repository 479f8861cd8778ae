/*
 * Keeps the list of guns and which one is active. Init must run first, since it fills the list
 * that Equip and the index methods use.
 */
#include "game/player/Inventory.h"

#include "game/player/WeaponBehaviour.h"

int Inventory::GetLastIndex() const {
    const int last = equippedIndex - 1;
    // With 16 guns, index 0 steps back to 15.
    return last < 0 ? Count() - 1 : last;
}

int Inventory::GetNextIndex() const {
    const int next = equippedIndex + 1;
    return next > Count() - 1 ? 0 : next;
}

WeaponBehaviour* Inventory::GetEquipped() const {
    return equipped.Get();
}

void Inventory::Init(int index) {
    weapons.clear();
    for (WeaponBehaviour* w : GetComponentsInChildren<WeaponBehaviour>(true)) weapons.emplace_back(w);
    for (auto& w : weapons) w->gameObject()->SetActive(false);
    // Every gun is hidden now, so nothing counts as equipped: a second Init shows its gun again.
    equipped = nullptr;
    // An index of -1 matches no gun, so Equip does not take the requested one for already
    // equipped.
    equippedIndex = -1;
    Equip(index);
}

WeaponBehaviour* Inventory::Equip(int index) {
    // With no guns the upper bound is -1, so every index is refused.
    if (index < 0 || index > Count() - 1 || index == equippedIndex)
        return equipped.Get();
    if (equipped)
        equipped->gameObject()->SetActive(false);
    equippedIndex = index;
    equipped = weapons[index];
    if (equipped)
        equipped->gameObject()->SetActive(true);
    return equipped.Get();
}
