#pragma once
// One helicopter of the catalogue.

struct HelicopterConfig {
    int Id = 0;
    // Progress-bar steps needed before this helicopter is offered.
    int NumberLevelUnlock = 0;
};
