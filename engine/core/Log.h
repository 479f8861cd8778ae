#pragma once
// The platform log: every subsystem writes through these, never to stdout (the driver owns stdout).
#include <spdlog/spdlog.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Log {

// Outside text made fit for a log line: control characters, quotes, backslashes and bytes that are
// not valid UTF-8 as escapes, cut to about `maxBytes` with "..." when longer. Whatever a log line
// quotes from a file, the network or the driver goes through this.
std::string Printable(std::string_view text, std::size_t maxBytes = 120);

// Sends log output to stderr with a short pattern; called once by the app, idempotent.
void Init(spdlog::level::level_enum level = spdlog::level::info);

template <class... Args>
void Debug(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::debug(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Info(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::info(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Warn(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::warn(fmt, std::forward<Args>(args)...);
}
template <class... Args>
void Error(spdlog::format_string_t<Args...> fmt, Args&&... args) {
    spdlog::error(fmt, std::forward<Args>(args)...);
}

}  // namespace engine::Log
