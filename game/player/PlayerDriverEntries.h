#pragma once
// What the automation driver may read and call on the player: the character's damage, fire rate,
// death and gun, and the aim and grenade buttons' click handlers.
namespace PlayerDriverEntries {

// Registers the entries with the driver; safe to call more than once.
void Register();

}  // namespace PlayerDriverEntries
