#pragma once
// Readable names for parameterised tests, so that `ctest -R` can pick one case: any text becomes a
// test name by turning each run of characters GoogleTest does not allow into one '_'.
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

namespace engine::test {

inline std::string ParamName(std::string_view text) {
    std::string name;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name.empty() ? "Empty" : name;
}

// A number as a name piece: "0_5" for 0.5, "m3" for -3.
inline std::string NumberName(double value) {
    std::string text = std::to_string(std::round(value * 1000.0) / 1000.0);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    if (text.front() == '-') text.replace(0, 1, "m");
    for (char& c : text)
        if (c == '.') c = '_';
    return text;
}

}  // namespace engine::test
