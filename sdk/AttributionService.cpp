/*
 * Keeps one process-wide attribution state, reports conversion data to a listener and forwards
 * events to the event log. InitSDK has to run before StartSDK, which answers the stored listener
 * before it returns. SendEvent does not consult that state, so events are logged whether or not
 * the service has started.
 */
#include "sdk/AttributionService.h"

#include "engine/core/Log.h"
#include "sdk/EventLog.h"

namespace sdk {

namespace {

struct State {
    bool Initialised = false;
    bool Started = false;
    bool HasKey = false;
    std::string AppId;
    ConversionListener Listener;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

// A repeated call replaces the key flag, id and listener but leaves Started alone, so a new
// listener gets no success callback for a service already running.
void AttributionService::InitSDK(std::string_view devKey, std::string_view appId,
                                 ConversionListener listener) {
    State& s = Current();
    s.Initialised = true;
    s.HasKey = !devKey.empty();
    s.AppId = std::string(appId);
    s.Listener = std::move(listener);
    engine::Log::Info("attribution: initialised ({} developer key)", s.HasKey ? "with a" : "without a");
}

void AttributionService::StartSDK() {
    State& s = Current();
    if (!s.Initialised) {
        engine::Log::Warn("attribution: start before initialisation; not started");
        return;
    }
    if (!s.HasKey) {
        engine::Log::Warn("attribution: no developer key in the build settings; not started");
        if (s.Listener.OnConversionDataFail)
            s.Listener.OnConversionDataFail("no developer key");
        return;
    }
    if (s.Started)
        return;
    s.Started = true;
    engine::Log::Info("attribution: started");
    if (s.Listener.OnConversionDataSuccess)
        s.Listener.OnConversionDataSuccess({{"af_status", "Organic"}});
}

bool AttributionService::IsStarted() {
    return Current().Started;
}

void AttributionService::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
    Event event{ServiceName, std::string(name), {}};
    // The map iterates in key order, so parameters are logged sorted by name rather than in the
    // order the caller wrote them.
    for (const auto& [key, value] : values) event.Params.push_back(EventParameter{key, value});
    EventLog::Current().Record(std::move(event));
}

void AttributionService::Reset() {
    Current() = State{};
}

}  // namespace sdk
