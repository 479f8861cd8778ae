// Any text read as a level file gives either a level or an error naming the file, never a crash; a
// level read once reads the same again.
#include <spdlog/spdlog.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/flow/LevelFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    spdlog::set_level(spdlog::level::off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LevelFile::Result first = LevelFile::Parse(text, "Level_1.json");
    if (first.Level.has_value() == first.Failure.has_value())
        __builtin_trap();
    if (first.Failure && first.Failure->File != "Level_1.json")
        __builtin_trap();
    const LevelFile::Result again = LevelFile::Parse(text, "Level_1.json");
    if (first.Level.has_value() != again.Level.has_value())
        __builtin_trap();
    return 0;
}
