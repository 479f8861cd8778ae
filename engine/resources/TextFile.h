#pragma once
// Whole-file reads of text that comes from outside the program (level files, build settings).
//
// The reader never throws and never blocks: it refuses anything but a regular file (a directory, a
// FIFO nobody writes, a device, a socket, a symlink loop) before opening it, opens without blocking,
// checks the size against the caller's cap before reading, and reads at most that many bytes even if
// the file grows meanwhile. Every refusal comes back as a sentence naming what was wrong, for the
// caller to log with the file's name.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct TextFileRead {
    std::optional<std::string> Text;
    // Why there is no text ("is a directory", "is 104857600 bytes, over the limit of 16777216").
    std::string Error;
    explicit operator bool() const { return Text.has_value(); }
};

TextFileRead ReadTextFile(const std::filesystem::path& file, std::uintmax_t maxBytes);

}  // namespace engine
