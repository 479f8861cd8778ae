/*
 * Checks analytics events against the naming and size rules and passes the accepted ones on. The
 * LogEvent overloads pack their arguments into a parameter list for Send, which validates, then
 * consults the collection switch, then delivers to the sink or, with none set, to the event log.
 * The switch and the sink share one static State.
 */
#include "sdk/AnalyticsService.h"

#include <array>
#include <stdexcept>

#include "sdk/EventLog.h"

namespace sdk {

namespace {

// The messages in Send spell out 25 and 100 as text, so a change to those limits has to be made
// there too.
constexpr std::size_t MaxNameLength = 40;
constexpr std::size_t MaxTextLength = 100;
constexpr std::size_t MaxParameters = 25;
constexpr std::array<std::string_view, 3> ReservedPrefixes = {"firebase_", "google_", "ga_"};

struct State {
    bool Collect = true;
    AnalyticsService::Sink Sink;
};

State& Current() {
    static State state;
    return state;
}

// Plain ASCII ranges keep the answer independent of the locale and reject accented letters.
bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

void CheckName(std::string_view kind, std::string_view name) {
    if (!AnalyticsService::IsValidName(name))
        throw std::invalid_argument("analytics: invalid " + std::string(kind) + " name '" +
                                    std::string(name) + "'");
}

void Send(std::string_view name, std::vector<EventParameter> params) {
    CheckName("event", name);
    if (params.size() > MaxParameters)
        throw std::invalid_argument("analytics: event '" + std::string(name) +
                                    "' has more than 25 parameters");
    for (const EventParameter& p : params) {
        CheckName("parameter", p.Name);
        // get_if gives null for a numeric value, so only text is measured. The size counts bytes:
        // 100 pass, and a non-ASCII character in UTF-8 takes more than one.
        if (auto* text = std::get_if<std::string>(&p.Value); text && text->size() > MaxTextLength)
            throw std::invalid_argument("analytics: value of '" + p.Name + "' is longer than 100 characters");
    }
    State& state = Current();
    if (!state.Collect)
        return;
    Event event{AnalyticsService::ServiceName, std::string(name), std::move(params)};
    // An empty std::function tests false here; calling it would throw std::bad_function_call.
    if (state.Sink)
        state.Sink(std::move(event));
    else
        EventLog::Current().Record(std::move(event));
}

}  // namespace

bool AnalyticsService::IsValidName(std::string_view name) {
    // The empty test has to stay first, because front() on an empty view is undefined.
    if (name.empty() || name.size() > MaxNameLength || !IsLetter(name.front()))
        return false;
    for (char c : name)
        if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '_')
            return false;
    // The underscore is part of each prefix, so "ga_start" is refused while "game_start" passes.
    for (std::string_view prefix : ReservedPrefixes)
        if (name.starts_with(prefix))
            return false;
    return true;
}

void AnalyticsService::LogEvent(std::string_view name) {
    Send(name, {});
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, long long value) {
    Send(name, {EventParameter{std::string(parameter), value}});
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, double value) {
    Send(name, {EventParameter{std::string(parameter), value}});
}

void AnalyticsService::LogEvent(std::string_view name, std::string_view parameter, std::string_view value) {
    Send(name, {EventParameter{std::string(parameter), std::string(value)}});
}

void AnalyticsService::LogEvent(std::string_view name, const std::vector<EventParameter>& parameters) {
    Send(name, parameters);
}

void AnalyticsService::SetAnalyticsCollectionEnabled(bool enabled) {
    Current().Collect = enabled;
}

bool AnalyticsService::IsCollectionEnabled() {
    return Current().Collect;
}

void AnalyticsService::SetSink(Sink sink) {
    Current().Sink = std::move(sink);
}

}  // namespace sdk
