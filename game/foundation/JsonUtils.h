#pragma once
// Records to JSON text and back, for the save record and the remote settings text.
//
// A record lists its members once, in their stored order, through a static visitor:
//
//     struct MissionData {
//         int MapIndex = 0;
//         int MissionIndex = 0;
//         template <class Visit>
//         static void Fields(Visit&& visit) {
//             visit("MapIndex", &MissionData::MapIndex);
//             visit("MissionIndex", &MissionData::MissionIndex);
//         }
//     };
//
// Members may be bool, int (32-bit), float, double, std::string, nested records, std::vector and
// std::array of those, and std::optional of those (an absent optional is left out of the text).
//
// Reading starts from a new record and is forgiving member by member: a member the text lacks keeps
// its new-record value, and so does a member of the wrong JSON type, which is reported. Text that is
// not a JSON object, is larger than MaxTextSize or nests deeper than MaxDepth is unreadable as a whole;
// the depth is checked by a scan before the text reaches the parser.
#include <array>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Log.h"

namespace JsonUtils {

using Json = nlohmann::ordered_json;

inline constexpr std::size_t MaxTextSize = std::size_t{1} << 20;
inline constexpr int MaxDepth = 64;

// What a read could not use.
struct ReadIssues {
    // Why the text as a whole could not be read; empty when it was read.
    std::string Unreadable;
    // One entry per member that kept its new-record value, e.g. "GameData.Money: expected ...".
    std::vector<std::string> Members;

    bool Any() const { return !Unreadable.empty() || !Members.empty(); }
};

namespace Detail {

static_assert(sizeof(int) == 4, "stored integers are 32-bit");

struct FieldProbe {
    template <class Member>
    void operator()(const char*, Member) const {}
};

template <class T>
concept Record = requires {
    T::Fields(FieldProbe{});
};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};

// Deepest bracket nesting outside strings stays within maxDepth. Unbalanced text passes here and is
// left to the parser to reject.
inline bool WithinDepth(std::string_view text, int maxDepth) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) {
                return false;
            }
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
    }
    return true;
}

inline std::string Join(const std::string& path, const char* name) {
    return path.empty() ? std::string{name} : path + "." + name;
}

template <class V>
Json ToJson(const V& value) {
    if constexpr (Record<V>) {
        Json object = Json::object();
        V::Fields([&](const char* name, auto member) {
            const auto& field = value.*member;
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (IsOptional<Field>::value) {
                if (field) {
                    object[name] = ToJson(*field);
                }
            } else {
                object[name] = ToJson(field);
            }
        });
        return object;
    } else if constexpr (IsVector<V>::value || IsArray<V>::value) {
        Json array = Json::array();
        for (const auto& element : value) {
            array.push_back(ToJson(element));
        }
        return array;
    } else {
        return Json(value);
    }
}

// Reads one value into out; on a type mismatch records it under path and leaves out as it was.
template <class V>
bool FromJson(const Json& json, V& out, const std::string& path, ReadIssues& issues) {
    auto mismatch = [&](std::string_view expected) {
        issues.Members.push_back(path + ": expected " + std::string{expected} + ", got " + json.type_name());
        return false;
    };
    if constexpr (Record<V>) {
        if (!json.is_object()) {
            return mismatch("an object");
        }
        V::Fields([&](const char* name, auto member) {
            const auto found = json.find(name);
            if (found == json.end()) {
                return;
            }
            auto& field = out.*member;
            using Field = std::remove_cvref_t<decltype(field)>;
            if constexpr (IsOptional<Field>::value) {
                typename Field::value_type read{};
                if (FromJson(*found, read, Join(path, name), issues)) {
                    field = std::move(read);
                }
            } else if constexpr (IsVector<Field>::value || IsArray<Field>::value) {
                // A list is taken whole or not at all, so a bad element never shifts the others.
                Field read{};
                if (FromJson(*found, read, Join(path, name), issues)) {
                    field = std::move(read);
                }
            } else {
                FromJson(*found, field, Join(path, name), issues);
            }
        });
        return true;
    } else if constexpr (IsVector<V>::value) {
        if (!json.is_array()) {
            return mismatch("an array");
        }
        V read;
        read.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename V::value_type element{};
            if (!FromJson(json[i], element, path + "[" + std::to_string(i) + "]", issues)) {
                return false;
            }
            read.push_back(std::move(element));
        }
        out = std::move(read);
        return true;
    } else if constexpr (IsArray<V>::value) {
        if (!json.is_array() || json.size() != std::tuple_size_v<V>) {
            return mismatch("an array of " + std::to_string(std::tuple_size_v<V>));
        }
        V read{};
        for (std::size_t i = 0; i < read.size(); ++i) {
            if (!FromJson(json[i], read[i], path + "[" + std::to_string(i) + "]", issues)) {
                return false;
            }
        }
        out = read;
        return true;
    } else if constexpr (std::is_same_v<V, bool>) {
        if (!json.is_boolean()) {
            return mismatch("a boolean");
        }
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_same_v<V, int>) {
        constexpr auto max = std::numeric_limits<int>::max();
        constexpr auto min = std::numeric_limits<int>::min();
        if (json.is_number_unsigned() && json.get<std::uint64_t>() <= static_cast<std::uint64_t>(max)) {
            out = static_cast<int>(json.get<std::uint64_t>());
            return true;
        }
        if (json.is_number_integer() && !json.is_number_unsigned()) {
            const auto value = json.get<std::int64_t>();
            if (value >= min && value <= max) {
                out = static_cast<int>(value);
                return true;
            }
        }
        return mismatch("a 32-bit integer");
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!json.is_number()) {
            return mismatch("a number");
        }
        out = json.get<V>();
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!json.is_string()) {
            return mismatch("a string");
        }
        out = json.get<std::string>();
        return true;
    } else {
        static_assert(!sizeof(V), "member type has no JSON form");
    }
}

}  // namespace Detail

// The record as one JSON object, members by name in their listed order.
template <class T>
std::string ExportDataString(const T& inputDataObj) {
    // Replacing invalid UTF-8 keeps a bad string from failing the whole write.
    return Detail::ToJson(inputDataObj).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A new record filled from the text. Problems go into *issues when given; otherwise they are logged.
// Unreadable text yields a new record.
template <class T>
T ParserDataFromJsonString(std::string_view json, ReadIssues* issues = nullptr) {
    ReadIssues local;
    ReadIssues& found = issues != nullptr ? *issues : local;
    T record{};
    if (json.size() > MaxTextSize) {
        found.Unreadable = "text of " + std::to_string(json.size()) + " bytes is over the limit of " +
                           std::to_string(MaxTextSize);
    } else if (!Detail::WithinDepth(json, MaxDepth)) {
        found.Unreadable = "nesting is deeper than " + std::to_string(MaxDepth);
    } else {
        Json root;
        try {
            root = Json::parse(json);
        } catch (const Json::exception& e) {
            found.Unreadable = e.what();
        }
        if (found.Unreadable.empty()) {
            if (root.is_object()) {
                Detail::FromJson(root, record, "", found);
            } else {
                found.Unreadable = std::string{"root is "} + root.type_name() + ", not an object";
            }
        }
    }
    if (issues == nullptr) {
        if (!found.Unreadable.empty()) {
            engine::Log::Error("JSON text unreadable, using a new record: {}", found.Unreadable);
        }
        for (const auto& member : found.Members) {
            engine::Log::Error("JSON member skipped, keeping its new-record value: {}", member);
        }
    }
    return record;
}

}  // namespace JsonUtils
