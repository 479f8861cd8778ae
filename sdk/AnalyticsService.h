#pragma once
// The analytics service: log an event by name, with one parameter or with a list of parameters, and
// switch collection on or off. Like the cloud service it stands in for, it rejects names and values
// outside its rules by throwing std::invalid_argument; callers guard their calls.
//
// Rules: event and parameter names are 1 to 40 letters, digits or underscores, starting with a
// letter, and never start with a reserved prefix ("firebase_", "google_", "ga_"); text values are at
// most 100 characters; an event carries at most 25 parameters.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/Event.h"

namespace sdk {

class AnalyticsService {
public:
    static constexpr const char* ServiceName = "analytics";
    // Where accepted events go: the process's event log unless replaced (another backend, tests).
    using Sink = std::function<void(Event)>;

    static void LogEvent(std::string_view name);
    static void LogEvent(std::string_view name, std::string_view parameter, long long value);
    static void LogEvent(std::string_view name, std::string_view parameter, int value) {
        LogEvent(name, parameter, static_cast<long long>(value));
    }
    static void LogEvent(std::string_view name, std::string_view parameter, double value);
    static void LogEvent(std::string_view name, std::string_view parameter, std::string_view value);
    static void LogEvent(std::string_view name, std::string_view parameter, const char* value) {
        LogEvent(name, parameter, std::string_view(value));
    }
    static void LogEvent(std::string_view name, const std::vector<EventParameter>& parameters);

    // While collection is off, events are accepted (and checked) but not recorded. On at start.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsCollectionEnabled();

    // Replaces where events go; an empty sink goes back to the process's event log.
    static void SetSink(Sink sink);

    // The name rule above, for callers that want to check before sending.
    static bool IsValidName(std::string_view name);
};

}  // namespace sdk
