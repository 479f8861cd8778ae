#pragma once
// The platform log: every subsystem writes through these, never to stdout (the driver owns stdout).
// Only fmt's core and spdlog's forward declarations here: this header is in most of the project's
// files, and the whole of spdlog would double what each of them costs to compile.
#include <fmt/core.h>
#include <spdlog/fwd.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Log {

// Outside text made fit for a log line: control characters, quotes, backslashes and bytes that are
// not valid UTF-8 as escapes, cut to about `maxBytes` with "..." when longer. Whatever a log line
// quotes from a file, the network or the driver goes through this.
std::string Printable(std::string_view text, std::size_t maxBytes = 120);

// Sends log output to stderr with a short pattern at the given level (info without one); called once
// by the app, idempotent.
void Init();
void Init(spdlog::level::level_enum level);

// The four levels the project writes at, in spdlog's order.
enum class Level { Debug = 1, Info = 2, Warn = 3, Error = 4 };

// Whether the default logger writes lines of `level`, and writing one already formatted.
bool Enabled(Level level);
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> fmt, Args&&... args) {
    if (Enabled(Level::Debug))
        Write(Level::Debug, fmt::vformat(fmt, fmt::make_format_args(args...)));
}
template <class... Args>
void Info(fmt::format_string<Args...> fmt, Args&&... args) {
    if (Enabled(Level::Info))
        Write(Level::Info, fmt::vformat(fmt, fmt::make_format_args(args...)));
}
template <class... Args>
void Warn(fmt::format_string<Args...> fmt, Args&&... args) {
    if (Enabled(Level::Warn))
        Write(Level::Warn, fmt::vformat(fmt, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> fmt, Args&&... args) {
    if (Enabled(Level::Error))
        Write(Level::Error, fmt::vformat(fmt, fmt::make_format_args(args...)));
}

}  // namespace engine::Log
