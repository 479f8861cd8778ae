#pragma once
// The whole save record: one JSON object under "veskConfig". A new record has every sub-record
// absent; VeskSave::InitData creates the missing ones after loading.
#include <optional>

#include "game/models/GameData.h"
#include "game/models/GripData.h"
#include "game/models/HelicopterData.h"
#include "game/models/MissionData.h"
#include "game/models/OutFitData.h"
#include "game/models/ScopeData.h"
#include "game/models/WeaponData.h"

struct VeskConfig {
    std::optional<::GameData> GameData;
    std::optional<::WeaponData> WeaponData;
    std::optional<::ScopeData> ScopeData;
    std::optional<::GripData> GripData;
    std::optional<::HelicopterData> HelicopterData;
    std::optional<::OutFitData> OutFitData;
    std::optional<::MissionData> MissionData;
    // True once the first-run defaults have been applied.
    bool IsFirst = false;

    bool operator==(const VeskConfig&) const = default;

    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("GameData", &VeskConfig::GameData);
        visit("WeaponData", &VeskConfig::WeaponData);
        visit("ScopeData", &VeskConfig::ScopeData);
        visit("GripData", &VeskConfig::GripData);
        visit("HelicopterData", &VeskConfig::HelicopterData);
        visit("OutFitData", &VeskConfig::OutFitData);
        visit("MissionData", &VeskConfig::MissionData);
        visit("IsFirst", &VeskConfig::IsFirst);
    }
};
