#pragma once
// Reads a level file (format in content/levels/README.md). Strict: a missing required member, a
// value of the wrong type or range, an unknown member or enumeration name, a trigger naming a spawner
// that does not exist, all fail with the file and the member named, and no level comes back.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/flow/LevelData.h"

class LevelFile {
public:
    static constexpr int Format = 1;
    // Level files are a few kilobytes; anything larger is refused before it is read.
    static constexpr std::uintmax_t MaxBytes = std::uintmax_t{1} << 20;

    struct Error {
        std::string File;
        std::string Member;  // "spawners[2].NumberSpawn"; empty for the file as a whole
        std::string Message;
        std::string ToString() const;
    };

    struct Result {
        std::optional<LevelData> Level;
        std::optional<Error> Failure;
        explicit operator bool() const { return Level.has_value(); }
    };

    // `fileName` names the file in errors; its stem must equal the level's "name".
    static Result Parse(std::string_view text, std::string_view fileName);
    static Result Read(const std::filesystem::path& file);
};
