#pragma once
// One event sent to an outside service: the service's name ("analytics", "attribution"), the event's
// name, its parameters in the order they were given, and when it was sent (unscaled game seconds, so
// runs on the simulated clock log the same times).
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

using EventValue = std::variant<long long, double, std::string>;

struct EventParameter {
    std::string Name;
    EventValue Value;

    bool operator==(const EventParameter&) const = default;
};

struct Event {
    std::string Service;
    std::string Name;
    std::vector<EventParameter> Params;
    double Time = 0;
};

// {"service":..., "name":..., "params":[[name, value], ...]}: the shape the automation driver answers.
nlohmann::json ToJson(const Event& event);
nlohmann::json ToJson(const std::vector<EventParameter>& params);

}  // namespace sdk
