/*
 * Finds the player and its inventory once in Awake, then refreshes the equipped gun before each
 * Tick; without a player, Tick never runs.
 */
#include "game/player/Element.h"

#include "engine/core/World.h"

void Element::Awake() {
    MonoBase::Awake();
    playerCharacter = engine::FindObjectOfType<CharacterBehaviour>();
    if (playerCharacter)
        playerCharacterInventory = playerCharacter->GetInventory();
}

void Element::Update() {
    if (!playerCharacter)
        return;
    equippedWeapon = playerCharacterInventory ? playerCharacterInventory->GetEquipped() : nullptr;
    Tick();
}
