/*
 * Passes log lines to spdlog's default logger and escapes outside text before a line quotes it.
 * The templates in the header ask Enabled first and hand Write a line already formatted, so a
 * suppressed level costs no formatting. Init puts a logger on stderr in place of spdlog's default
 * one. Printable does not touch the logger; it asks Utf8Length which high bytes may pass as they
 * are.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace engine::Log {

namespace {

// The length of the UTF-8 sequence starting at text[i], or 0 when the bytes there are not one.
std::size_t Utf8Length(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // 0x80 to 0xc1 cannot start a sequence: they are continuation bytes or leads of overlong
    // two-byte forms.
    if (lead >= 0xc2 && lead <= 0xdf)
        length = 2;
    else if (lead >= 0xe0 && lead <= 0xef)
        length = 3;
    else if (lead >= 0xf0 && lead <= 0xf4)
        length = 4;
    else
        return 0;
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xc0) != 0x80)
            return 0;
    // Overlong three- and four-byte forms, surrogates and code points past U+10FFFF.
    if ((lead == 0xe0 && byte(i + 1) < 0xa0) || (lead == 0xed && byte(i + 1) > 0x9f) ||
        (lead == 0xf0 && byte(i + 1) < 0x90) || (lead == 0xf4 && byte(i + 1) > 0x8f))
        return 0;
    return length;
}

}  // namespace

// Enabled and Write cast Level straight to spdlog's enum, so the numbers must match.
static_assert(static_cast<int>(Level::Debug) == spdlog::level::debug &&
              static_cast<int>(Level::Info) == spdlog::level::info &&
              static_cast<int>(Level::Warn) == spdlog::level::warn &&
              static_cast<int>(Level::Error) == spdlog::level::err);

bool Enabled(Level level) {
    return spdlog::default_logger_raw()->should_log(static_cast<spdlog::level::level_enum>(level));
}

void Write(Level level, std::string_view line) {
    // Goes in as a plain message, not a format string, so braces in the line are printed as they
    // stand.
    spdlog::default_logger_raw()->log(static_cast<spdlog::level::level_enum>(level),
                                      spdlog::string_view_t(line.data(), line.size()));
}

void Init() {
    Init(spdlog::level::info);
}

void Init(spdlog::level::level_enum level) {
    // spdlog throws when a logger name is registered twice, so creation runs once; later calls
    // still apply their level.
    static bool done = false;
    if (!done) {
        auto logger = spdlog::stderr_color_mt("rotorfall");
        logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        spdlog::set_default_logger(logger);
        done = true;
    }
    spdlog::set_level(level);
}

std::string Printable(std::string_view text, std::size_t maxBytes) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    std::size_t i = 0;
    // The limit is tested before each item, so no escape is cut in half; the output may pass
    // maxBytes by up to three bytes, plus the dots.
    while (i < text.size() && out.size() < maxBytes) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\\' || c == '"') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c == '\n') {
            out += "\\n";
            ++i;
        } else if (c == '\t') {
            out += "\\t";
            ++i;
        } else if (c >= 0x20 && c < 0x7f) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t length = c >= 0x80 ? Utf8Length(text, i) : 0; length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // One bad byte is escaped alone and reading resumes at the next: 0x0d becomes \x0d.
            out += "\\x";
            out += Hex[c >> 4];
            out += Hex[c & 0xf];
            ++i;
        }
    }
    if (i < text.size())
        out += "...";
    return out;
}

}  // namespace engine::Log
