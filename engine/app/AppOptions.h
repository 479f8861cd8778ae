#pragma once
// Command-line options of the rotorfall executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    bool driver = false;
    bool autoplay = false;
    bool offscreen = false;
    bool fullscreen = false;
    bool debugOverlay = false;
    bool showcase = false;  // open the game's model showcase instead of the game
    bool frameTimes = false;  // in a window: print a summary of the frame times at exit
    int windowWidth = 1280;
    int windowHeight = 720;
    int levels = 0;  // headless autoplay: levels to play before quitting (0: the default set)
    double seconds = 0;  // headless without the driver: stop after this much simulated time (0: never)
    uint64_t seed = 1;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> settings;
    std::optional<std::filesystem::path> events;
};

struct ParseResult {
    enum class Kind { Run, Exit, Error } kind = Kind::Run;
    std::string message;  // help or version text for Exit, the problem for Error
};

ParseResult ParseOptions(const std::vector<std::string>& args, AppOptions& out);
std::string UsageText();

}  // namespace engine
