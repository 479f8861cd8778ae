// Any text stored under "veskConfig" loads into a complete record without crashing, the record reads
// back as it writes, and a second start changes nothing.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/JsonUtils.h"
#include "game/models/VeskSave.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fresh store for each input, so nothing saved by an earlier one can affect the result.
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::PlayerPrefs::SetString(VeskSave::Key, std::string(reinterpret_cast<const char*>(data), size));
    VeskSave::Init();

    const VeskConfig loaded = VeskSave::VeskConfig;
    // Every section must be filled after Init, whatever the stored text held or left out.
    const bool complete = loaded.GameData && loaded.WeaponData && loaded.ScopeData && loaded.GripData &&
                          loaded.HelicopterData && loaded.OutFitData && loaded.MissionData && loaded.IsFirst;
    if (!complete) {
        __builtin_trap();
    }
    JsonUtils::ReadIssues issues;
    // Equality alone isn't enough: the record's own output must also be read back without a single
    // reported issue.
    if (JsonUtils::ParserDataFromJsonString<VeskConfig>(JsonUtils::ExportDataString(loaded), &issues) !=
            loaded ||
        issues.Any()) {
        __builtin_trap();
    }
    // Runs on whatever the first Init left in the store; loaded was taken before, so it shows any
    // change the second start makes.
    VeskSave::Init();
    if (VeskSave::VeskConfig != loaded) {
        __builtin_trap();
    }
    return 0;
}
