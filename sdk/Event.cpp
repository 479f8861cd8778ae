/*
 * Turns events into JSON, keeping parameters as an ordered array of pairs so that repeated names
 * survive.
 */
#include "sdk/Event.h"

#include <nlohmann/json.hpp>

namespace sdk {

nlohmann::json ToJson(const std::vector<EventParameter>& params) {
    nlohmann::json out = nlohmann::json::array();
    for (const EventParameter& p : params) {
        nlohmann::json value;
        // The visit keeps the stored type: 3 stays a number, "3" a string.
        std::visit([&](const auto& v) { value = v; }, p.Value);
        out.push_back(nlohmann::json::array({p.Name, value}));
    }
    return out;
}

nlohmann::json ToJson(const Event& event) {
    return nlohmann::json{{"service", event.Service}, {"name", event.Name}, {"params", ToJson(event.Params)}};
}

}  // namespace sdk
