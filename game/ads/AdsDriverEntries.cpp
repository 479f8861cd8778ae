/*
 * Gives the automation driver read access: the three manager questions share one loop over member
 * function pointers, while the slot getters are registered separately for each component type.
 */
#include "game/ads/AdsDriverEntries.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/app/DriverRegistry.h"
#include "game/ads/AdsBossSlot.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsPrizeSlot.h"

namespace AdsDriverEntries {

void Register() {
    using engine::DriverRegistry;
    using nlohmann::json;
    const std::pair<const char*, bool (AdsManager::*)() const> values[] = {
        {"IsVideoAvailable", &AdsManager::IsVideoAvailable},
        {"IsInterAvailable", &AdsManager::IsInterAvailable},
        {"IsInterShowing", &AdsManager::IsInterShowing},
    };
    for (const auto& [field, read] : values) {
        // The init-capture copies the member pointer into the reader, so it does not depend on the
        // local array, which is gone once Register returns.
        DriverRegistry::RegisterValue("AdsManager", field, [read = read]() -> std::optional<json> {
            // Looked up at each read, so the value follows whichever manager exists at that
            // moment; with none the answer is nullopt rather than false.
            const AdsManager* ads = AdsManager::Existing();
            if (!ads)
                return std::nullopt;
            return (ads->*read)();
        });
    }
    DriverRegistry::RegisterComponentField<AdsPrizeSlot>(
        "AdsPrizeSlot", "_money", [](const AdsPrizeSlot& slot) { return slot.Money(); });
    DriverRegistry::RegisterComponentField<AdsPrizeSlot>(
        "AdsPrizeSlot", "IsOpened", [](const AdsPrizeSlot& slot) { return slot.IsOpened(); });
    DriverRegistry::RegisterComponentField<AdsBossSlot>("AdsBossSlot", "_money",
                                                        [](const AdsBossSlot& slot) { return slot.Money(); });
    DriverRegistry::RegisterComponentField<AdsBossSlot>(
        "AdsBossSlot", "IsOpened", [](const AdsBossSlot& slot) { return slot.IsOpened(); });
}

}  // namespace AdsDriverEntries
