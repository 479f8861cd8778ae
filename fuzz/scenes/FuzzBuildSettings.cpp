// Any text read as the build settings gives settings or a reason, never a crash, and no problem ever
// quotes a value (keys are secrets).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/scenes/BuildSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BuildSettings::Parsed parsed = BuildSettings::Parse(text);
    if (!parsed.Settings && parsed.Problems.empty())
        __builtin_trap();
    // A problem names a member by its key or the text as a whole; it never carries text from the file
    // (a member's value could be a secret), so each is one of a few fixed sentences of bounded length.
    for (const auto& problem : parsed.Problems)
        if (problem.size() > 100 || (problem.front() != '"' && problem != "the text is not a JSON object"))
            __builtin_trap();
    return 0;
}
