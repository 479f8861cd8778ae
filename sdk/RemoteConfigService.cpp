/*
 * Turns a JSON file into flat key and text pairs in two stages: a fetch parses it into a pending
 * set, and an activation moves that set into the active one that GetValue reads. Both stages post
 * their work to the main thread and share one static state. A posted task carries the epoch it was
 * made in; Reset raises the epoch, so a task still waiting then returns without calling its
 * continuation.
 */
#include "sdk/RemoteConfigService.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/TextFile.h"
#include "sdk/MainThread.h"

namespace sdk {

namespace {

struct State {
    std::optional<std::filesystem::path> Source;
    ConfigInfo Info;
    // Empty when nothing waits for activation; an engaged but empty map is different, since
    // activating it clears Active.
    std::optional<std::map<std::string, std::string>> Fetched;
    std::map<std::string, std::string> Active;
    int Epoch = 0;
};

State& S() {
    static State state;
    return state;
}

// Counts open brackets outside strings, so the depth limit is applied before the parser sees the
// text. Bracket kinds are not matched; malformed text is left for the parser to refuse. With a
// limit of 2, [[1]] passes and [[[ stops at its third bracket.
bool WithinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth)
                return false;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return true;
}

void Fail(std::string* problem, std::string what) {
    if (problem)
        *problem = std::move(what);
}

}  // namespace

std::optional<std::map<std::string, std::string>> RemoteConfigService::ParseSource(std::string_view text,
                                                                                   std::string* problem) {
    if (text.size() > MaxSourceBytes) {
        Fail(problem, "it is larger than " + std::to_string(MaxSourceBytes) + " bytes");
        return std::nullopt;
    }
    if (!WithinDepth(text, MaxDepth)) {
        Fail(problem, "it nests deeper than " + std::to_string(MaxDepth) + " levels");
        return std::nullopt;
    }
    // The false turns parse exceptions off; bad text comes back as a discarded value instead.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(problem, "it is not a JSON object");
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : doc.items()) {
        // Numbers are written out again from their parsed value, so 1.50 is stored as 1.5. One
        // null, array or nested object refuses the whole source, not just its own member.
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_boolean())
            values[key] = value.get<bool>() ? "true" : "false";
        else if (value.is_number())
            values[key] = value.dump();
        else {
            Fail(problem, "the value of a member is neither text, a number nor true or false");
            return std::nullopt;
        }
    }
    return values;
}

void RemoteConfigService::SetSource(std::optional<std::filesystem::path> file) {
    S().Source = std::move(file);
}

void RemoteConfigService::FetchAsync(double, std::function<void(TaskStatus)> continuation) {
    State& s = S();
    s.Info.LastFetchStatus = FetchStatus::Pending;
    const int epoch = s.Epoch;
    MainThread::Post(
        [epoch, continuation = std::move(continuation)] {
            State& st = S();
            if (st.Epoch != epoch)
                return;
            std::string problem;
            std::optional<std::map<std::string, std::string>> values;
            if (!st.Source) {
                problem = "no source file is set";
            } else if (engine::TextFileRead read = engine::ReadTextFile(*st.Source, MaxSourceBytes); !read) {
                problem = "it " + read.Error;
            } else {
                values = ParseSource(*read.Text, &problem);
            }
            if (values) {
                st.Fetched = std::move(values);
                st.Info.LastFetchStatus = FetchStatus::Success;
                st.Info.FetchTime = std::chrono::system_clock::now();
            } else {
                // Fetched is left alone on failure, so an earlier set still waiting can be
                // activated.
                engine::Log::Error("remote config: the source cannot be used: {}", problem);
                st.Info.LastFetchStatus = FetchStatus::Failure;
                st.Info.LastFetchFailureReason = FetchFailureReason::Error;
            }
            // A moved-from optional stays engaged, so values still tells success here although its
            // map now belongs to Fetched.
            if (continuation)
                continuation(values ? TaskStatus::Completed : TaskStatus::Faulted);
        },
        FetchDelay);
}

const ConfigInfo& RemoteConfigService::Info() {
    return S().Info;
}

void RemoteConfigService::ActivateAsync(std::function<void(bool)> continuation) {
    const int epoch = S().Epoch;
    MainThread::Post([epoch, continuation = std::move(continuation)] {
        State& st = S();
        if (st.Epoch != epoch)
            return;
        bool changed = false;
        if (st.Fetched) {
            // Must be compared before the move gives the fetched map away. With nothing pending
            // the answer stays false.
            changed = *st.Fetched != st.Active;
            st.Active = std::move(*st.Fetched);
            st.Fetched.reset();
        }
        if (continuation)
            continuation(changed);
    });
}

std::string RemoteConfigService::GetValue(std::string_view key) {
    const auto& active = S().Active;
    auto it = active.find(std::string(key));
    return it != active.end() ? it->second : std::string();
}

void RemoteConfigService::Reset() {
    // Taken before the state is replaced: a fresh state starts at 0 again, which could match the
    // epoch of a waiting task. The source path survives as well.
    const int epoch = S().Epoch + 1;
    const auto source = S().Source;
    S() = State{};
    S().Epoch = epoch;
    S().Source = source;
}

}  // namespace sdk
