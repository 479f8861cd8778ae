#include "game/ads/AdsDriverEntries.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/app/DriverRegistry.h"
#include "game/ads/AdsManager.h"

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
        DriverRegistry::RegisterValue("AdsManager", field, [read]() -> std::optional<json> {
            const AdsManager* ads = AdsManager::Existing();
            if (!ads)
                return std::nullopt;
            return (ads->*read)();
        });
    }
}

}  // namespace AdsDriverEntries
