#pragma once
// The platform log: every subsystem writes through these, never to stdout (the driver owns stdout).
#include <spdlog/spdlog.h>

namespace engine::Log {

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
