/*
 * Turns a JSON text into a configuration, or into nothing plus a reason as soon as one check
 * fails. The checks run from cheap to costly: size and nesting on the raw text, then the parse,
 * then the two members.
 */
#include "game/services/AppOpenAdsConfig.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "game/foundation/JsonUtils.h"

namespace {

// Callers who don't want the reason may pass null.
void Fail(std::string* problem, std::string what) {
    if (problem)
        *problem = std::move(what);
}

// An integer member that fits in 32 bits, or 0 when absent; false for any other value.
bool ReadInt(const nlohmann::json& doc, const char* name, int& out) {
    auto it = doc.find(name);
    // `out` is left as it was, so the configuration's initial value stands.
    if (it == doc.end())
        return true;
    // Unsigned values are tested first because a huge one would wrap when read as signed:
    // 18446744073709551615 would become -1 and pass the range check below.
    if (it->is_number_unsigned()) {
        if (it->get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<int>::max()))
            return false;
        out = static_cast<int>(it->get<unsigned long long>());
        return true;
    }
    // Fractions, strings and an explicit null end here; even 1.0 is refused.
    if (!it->is_number_integer())
        return false;
    const long long v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<AppOpenAdsConfig> AppOpenAdsConfig::Parse(std::string_view text, std::string* problem) {
    if (text.size() > MaxTextSize) {
        Fail(problem, "it is larger than " + std::to_string(MaxTextSize) + " bytes");
        return std::nullopt;
    }
    if (!JsonUtils::Detail::WithinDepth(text, JsonUtils::MaxDepth)) {
        Fail(problem, "it nests too deeply");
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Fail(problem, "it is not a JSON object");
        return std::nullopt;
    }
    AppOpenAdsConfig config;
    if (!ReadInt(doc, "AppOpenAds", config.AppOpenAds)) {
        Fail(problem, "\"AppOpenAds\" is not a whole number");
        return std::nullopt;
    }
    if (!ReadInt(doc, "Rate", config.Rate)) {
        Fail(problem, "\"Rate\" is not a whole number");
        return std::nullopt;
    }
    return config;
}
