#pragma once
// What the crash writer stores, shared with the test that checks it. Write number n stores n under
// the integer key of slot n % SlotCount, then a text of about 4 KB wholly determined by n under the
// text key of that slot; so any value read back either is exactly one that was written, or is torn.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace crash_payload {

constexpr int SlotCount = 10;

inline std::string IntKey(int slot) {
    return "k" + std::to_string(slot);
}
inline std::string TextKey(int slot) {
    return "s" + std::to_string(slot);
}

inline std::string Text(uint32_t n) {
    std::string text = "n=" + std::to_string(n) + ";";
    uint32_t state = n * 2654435761u + 1;
    while (text.size() < 4096) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Mostly ASCII with some two-byte UTF-8, like a save record.
        if (state % 16 == 0) {
            text += "ü";
        } else {
            text += static_cast<char>('a' + state % 26);
        }
    }
    return text + ";end=" + std::to_string(n);
}

// The write number a stored text carries, or nothing when it is not exactly Text(n) for that n.
inline std::optional<uint32_t> ParseText(std::string_view text) {
    if (!text.starts_with("n=")) {
        return std::nullopt;
    }
    uint32_t n = 0;
    size_t at = 2;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        n = n * 10 + static_cast<uint32_t>(text[at] - '0');
    }
    if (at == 2 || text != Text(n)) {
        return std::nullopt;
    }
    return n;
}

// One committed write, sent by the writer once Set has returned true.
struct Report {
    uint32_t IsText;
    uint32_t N;
};

}  // namespace crash_payload
