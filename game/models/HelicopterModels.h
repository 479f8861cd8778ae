#pragma once
// The seven helicopters and the player's helicopters (HelicopterData). Helicopters are not bought with
// coins: a progress bar fills over won levels and the next one is offered; a declined offer is opened.
#include <vector>

#include "game/models/HelicopterConfig.h"
#include "game/models/HelicopterData.h"
#include "game/models/ItemModels.h"

class HelicopterModels
    : public ItemModels<HelicopterModels, HelicopterData, HelicopterConfig, &VeskConfig::HelicopterData> {
public:
    static const std::vector<HelicopterConfig>& ConfigList();

    // The first row neither owned nor opened; nothing when every helicopter is one or the other.
    static const HelicopterConfig* GetNextProgress();

    static void NextProgressIndex();
    // Back to 1, not 0: the step that shows the offer counts towards the following helicopter.
    static void ResetProgressIndex();

    static bool IsNotify() { return HasUnownedOpen(); }

private:
    friend ItemModels;
    static const std::vector<HelicopterConfig>& Rows() { return ConfigList(); }
};
