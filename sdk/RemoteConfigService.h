#pragma once
// The cloud remote-configuration service: fetch, the last fetch's status, activation, values read
// by key as text. The stand-in's "server" is a local JSON file (named in the build settings, or set
// by a test): an object whose members are strings, numbers or booleans. A file that is missing,
// too large, deeply nested, not an object or holds other kinds of values is logged and fails the
// fetch, leaving the active values as they were. Answers come on the main thread.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };
enum class TaskStatus { Completed, Canceled, Faulted };

struct ConfigInfo {
    FetchStatus LastFetchStatus = FetchStatus::Pending;
    FetchFailureReason LastFetchFailureReason = FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point FetchTime{};
    std::chrono::system_clock::time_point ThrottledEndTime{};
};

class RemoteConfigService {
public:
    static constexpr size_t MaxSourceBytes = 64 * 1024;
    static constexpr int MaxDepth = 16;
    // Unscaled seconds from a fetch to its answer.
    static constexpr double FetchDelay = 0.3;

    static void SetSource(std::optional<std::filesystem::path> file);
    static void FetchAsync(double cacheSeconds, std::function<void(TaskStatus)> continuation);
    static const ConfigInfo& Info();
    static void ActivateAsync(std::function<void(bool changed)> continuation);
    // The active value as text; empty when there is none.
    static std::string GetValue(std::string_view key);

    // The source text as key and text value pairs, or nothing with the problem.
    static std::optional<std::map<std::string, std::string>> ParseSource(std::string_view text,
                                                                         std::string* problem = nullptr);
    static void Reset();
};

}  // namespace sdk
