#pragma once
// Base of interface elements that show the player's gun: keeps the player character, its inventory
// and the equipped gun up to date and asks the subclass to redraw every frame.
#include "engine/core/Object.h"
#include "game/player/CharacterBehaviour.h"
#include "game/player/InventoryBehaviour.h"
#include "game/player/WeaponBehaviour.h"

class Element : public MonoBase {
public:
    void Awake() override;
    void Update() override;

protected:
    virtual void Tick() {}

    engine::Ref<CharacterBehaviour> playerCharacter;
    engine::Ref<InventoryBehaviour> playerCharacterInventory;
    engine::Ref<WeaponBehaviour> equippedWeapon;
};
