/*
 * Registers named values and methods that an automation driver can use on the running game. Each
 * entry is a small function that looks up its object when called, not when registered, so the
 * entries hold no pointers and go on working when the character or a button is replaced.
 */
#include "game/player/PlayerDriverEntries.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/DriverRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "game/player/ButtonAiming.h"
#include "game/player/ButtonGrenade.h"
#include "game/player/Character.h"

namespace PlayerDriverEntries {

namespace {

using engine::DriverRegistry;
using nlohmann::json;

// Wraps a reader so that it runs only with a character in the world; without one the value is
// empty instead of a default that could pass for real.
template <class Read>
void CharacterValue(const char* field, Read read) {
    DriverRegistry::RegisterValue("Character", field, [read]() -> std::optional<json> {
        Character* character = engine::FindObjectOfType<Character>();
        if (character == nullptr)
            return std::nullopt;
        return read(*character);
    });
}

}  // namespace

void Register() {
    CharacterValue("TotalDamage", [](const Character& c) { return json(c.TotalDamage()); });
    CharacterValue("TotalFireRate", [](const Character& c) { return json(c.TotalFireRate()); });
    CharacterValue("IsDeath", [](const Character& c) { return json(c.IsDeath()); });
    CharacterValue("ShotsFired", [](const Character& c) { return json(c.ShotsFired()); });
    CharacterValue("WeaponId", [](const Character& c) {
        // -1 stands for a character without a gun configuration.
        return json(c.WeaponConfig() != nullptr ? c.WeaponConfig()->Id : -1);
    });

    // The first function tells whether the button exists. The second uses the button without a
    // check, so it relies on that answer being true at the time of the call.
    DriverRegistry::RegisterMethod(
        "ButtonAiming", "OnPointerClick", [] { return ButtonAiming::Existing() != nullptr; },
        [](const json&) -> std::optional<std::string> {
            engine::PointerEventData click;
            ButtonAiming::Existing()->OnPointerClick(click);
            return std::nullopt;
        });
    DriverRegistry::RegisterMethod(
        "ButtonGrenade", "OnPointerClick",
        [] { return engine::FindObjectOfType<ButtonGrenade>() != nullptr; },
        [](const json&) -> std::optional<std::string> {
            // The click carries default event data, so the handler gets no real pointer position.
            engine::PointerEventData click;
            engine::FindObjectOfType<ButtonGrenade>()->OnPointerClick(click);
            return std::nullopt;
        });
}

}  // namespace PlayerDriverEntries
