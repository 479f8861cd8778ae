/*
 * Turns the command line into an AppOptions in one left-to-right pass. Each argument is compared
 * with the known option names, and options that take a value pull in the argument after them.
 * Fields are written as they are read, so after an Error or Exit result the options may be only
 * partly filled. Combinations that exclude each other are tested after the loop, which makes them
 * independent of argument order.
 */
#include "engine/app/AppOptions.h"

#include <charconv>

namespace engine {

namespace {
// Succeeds only when the whole string is one decimal number that fits 64 bits. from_chars takes no
// leading blank or sign, so " 5" and "-5" fail, and the end check refuses "12x", where parsing
// stops after two characters.
bool ParseUint(const std::string& s, uint64_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because "720x2"
// is no number. Both sides must lie within 64 to 16384, which also makes the casts to int
// lossless. w and h are written only on success.
bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find('x');
    if (x == std::string::npos) return false;
    uint64_t a = 0, b = 0;
    if (!ParseUint(s.substr(0, x), a) || !ParseUint(s.substr(x + 1), b)) return false;
    if (a < 64 || b < 64 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}
}  // namespace

// The text is kept apart from the comparisons in ParseOptions, so a new option needs both a branch
// there and a line here.
std::string UsageText() {
    return "usage: rotorfall [options]\n"
           "  --headless          no window and no sound, simulated clock (a bot run unless --driver)\n"
           "  --offscreen         draw every frame into an offscreen window (no X server)\n"
           "  --driver            read JSON commands on stdin, answer on stdout\n"
           "  --autoplay          let the bot play\n"
           "  --levels N          with --headless --autoplay: levels to play, then quit\n"
           "  --seconds S         with --headless: stop after S simulated seconds\n"
           "  --windowed WxH      window size (default 1280x720)\n"
           "  --fullscreen        start in fullscreen (F11 toggles)\n"
           "  --data-dir DIR      folder of the preference store and the event log\n"
           "  --seed N            seed of the game's random numbers\n"
           "  --settings FILE     build settings (JSON) instead of config/settings.json\n"
           "  --events FILE       also write analytics events as JSON lines to FILE\n"
           "  --debug-overlay     show the debug overlay (F3)\n"
           "  --showcase          open the model showcase instead of the game\n"
           "  --frame-times       in a window: print each scene's frame times at exit\n"
           "  --help, --version\n";
}

// Stops at the first problem, or at the first --help or --version, and leaves later arguments
// unread. A repeated value option overwrites the earlier value.
ParseResult ParseOptions(const std::vector<std::string>& args, AppOptions& out) {
    auto error = [](std::string m) { return ParseResult{ParseResult::Kind::Error, std::move(m)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Advances the loop's own index past the value: for "--levels 5 --autoplay" i goes from 0
        // to 1, and the loop resumes at 2. Call it once per value.
        auto value = [&](std::string& v) {
            if (i + 1 >= args.size()) return false;
            v = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") return {ParseResult::Kind::Exit, UsageText()};
        if (a == "--version") return {ParseResult::Kind::Exit, "rotorfall 0.1.0\n"};
        if (a == "--headless") {
            out.headless = true;
        } else if (a == "--offscreen") {
            out.offscreen = true;
        } else if (a == "--driver") {
            out.driver = true;
        } else if (a == "--autoplay") {
            out.autoplay = true;
        } else if (a == "--fullscreen") {
            out.fullscreen = true;
        } else if (a == "--debug-overlay") {
            out.debugOverlay = true;
        } else if (a == "--showcase") {
            out.showcase = true;
        } else if (a == "--frame-times") {
            out.frameTimes = true;
        } else if (a == "--windowed") {
            if (!value(v) || !ParseSize(v, out.windowWidth, out.windowHeight))
                return error("--windowed needs a size like 1280x720");
        } else if (a == "--levels") {
            uint64_t n = 0;
            // Zero is refused because levels == 0 already means that the option was not given.
            if (!value(v) || !ParseUint(v, n) || n < 1 || n > 1000) return error("--levels needs a number from 1 to 1000");
            out.levels = static_cast<int>(n);
        } else if (a == "--seconds") {
            uint64_t n = 0;
            if (!value(v) || !ParseUint(v, n) || n < 1 || n > 10'000'000) return error("--seconds needs a number of seconds");
            out.seconds = static_cast<double>(n);
        } else if (a == "--seed") {
            if (!value(v) || !ParseUint(v, out.seed)) return error("--seed needs a non-negative integer");
        } else if (a == "--data-dir") {
            if (!value(v) || v.empty()) return error("--data-dir needs a folder");
            out.dataDir = v;
        } else if (a == "--settings") {
            if (!value(v) || v.empty()) return error("--settings needs a file");
            out.settings = v;
        } else if (a == "--events") {
            if (!value(v) || v.empty()) return error("--events needs a file");
            out.events = v;
        } else {
            return error("unknown option '" + a + "'");
        }
    }
    if (out.headless && out.offscreen) return error("--headless and --offscreen exclude each other");
    if (out.showcase && out.autoplay)
        return error("--showcase and --autoplay exclude each other");
    return {};
}

}  // namespace engine
