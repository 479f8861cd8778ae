#pragma once
// What the automation driver may read and call on the game scene's dialogs, panels and helicopter:
// the end-of-level and pause handlers, every popup's IsShow, the win prize, the kill count and the
// helicopter's crash flag.
namespace UiDriverEntries {

// Registers the entries with the driver; safe to call more than once.
void Register();

}  // namespace UiDriverEntries
