#pragma once
// Save records set up for driver scenarios: a first run of the game writes the record, the change (or
// a record of the test's own) is stored through the driver, and the player comes back to it on the
// next run. Also the player's way
// from the menu into the level that record puts them on.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/DriverProcess.h"

namespace test {

// What a crafted record changes; what is left unset keeps the value a first run wrote.
struct CraftedRecord {
    std::optional<int> MaxLevelRescue;
    std::optional<int> MapIndex;
    std::optional<int> Money;
    std::optional<int> Energy;
    // Any further change, made after the ones above.
    std::function<void(nlohmann::json&)> Also;
};

// Runs frames until the menu is up, at most `timeout` seconds. Fails with the driver's answer.
::testing::AssertionResult ReachMenu(DriverProcess& game, double timeout = 10);

// The save record the running game holds; null when there is none or it does not parse.
nlohmann::json Record(DriverProcess& game);

// Runs the game once on `dataDir` to the menu and stores `craft` applied to its record. Failures
// are reported as test failures.
void CraftRecord(const std::filesystem::path& dataDir, const CraftedRecord& craft);

// Runs the game once on `dataDir` to the menu and stores `record`, as it stands (a damaged one too),
// as the save record. Failures are reported as test failures.
void StoreRecord(const std::filesystem::path& dataDir, const std::string& record);

// From the menu into the level: waits for the menu, presses start, turns down the gun offer that may
// stand in the way and waits for the game scene. Fails with the driver's answer that went wrong.
::testing::AssertionResult StartLevel(DriverProcess& game);

}  // namespace test
