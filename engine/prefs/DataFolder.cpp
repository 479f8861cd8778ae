#include "engine/prefs/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* Organisation = "Rotorfall";
constexpr const char* Application = "Rotorfall";

std::optional<std::filesystem::path> UserDataHome() {
    // Like SDL: $XDG_DATA_HOME first, then the home folder from $HOME or the password database.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg);
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    if (!home || !*home) {
        return std::nullopt;
    }
    return std::filesystem::path(home) / ".local" / "share";
}

}  // namespace

std::optional<std::filesystem::path> DataFolder(const std::optional<std::filesystem::path>& override) {
    std::filesystem::path folder;
    if (override) {
        folder = *override;
    } else if (std::optional<std::filesystem::path> base = UserDataHome()) {
        folder = *base / Organisation / Application;
    } else {
        Log::Error("prefs: no data folder: neither XDG_DATA_HOME nor a home folder is known");
        return std::nullopt;
    }
    std::error_code error;
    // Absolute and without dot segments, so every store in it opens the same file whatever the
    // working folder, a name like "file:x" is never read as an SQLite URI, and ".." past the root
    // stays at the root.
    folder = std::filesystem::absolute(folder, error).lexically_normal();
    if (error) {
        Log::Error("prefs: no data folder: {}: {}", Log::Printable(override ? override->string() : ""),
                   error.message());
        return std::nullopt;
    }
    std::filesystem::create_directories(folder, error);
    if (error || !std::filesystem::is_directory(folder, error)) {
        Log::Error("prefs: cannot make the data folder {}: {}", folder.string(),
                   error ? error.message() : "a file of that name is in the way");
        return std::nullopt;
    }
    return folder;
}

}  // namespace engine
