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
// Reading starts from a new record (or a given base record) and is forgiving member by member: a
// member the text lacks keeps its starting value, and so does a member of the wrong JSON type, which
// is reported; a whole number beyond 32 bits is clamped to the nearest 32-bit value and reported. Text
// that is not a JSON object, is larger than MaxTextSize or nests deeper than MaxDepth is unreadable as
// a whole; the depth is checked by a scan before the text reaches the parser. Members the record does
// not list (written by a newer build) can be collected on reading and put back on writing, so they
// survive a round trip unchanged.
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
    // One entry per member that kept its starting value, e.g. "GameData.Money: expected ...".
    std::vector<std::string> Members;
    // One entry per whole number brought into the 32-bit range, e.g. "GameData.Money: 2147483648 ...".
    std::vector<std::string> Clamped;

    bool Any() const { return !Unreadable.empty() || !Members.empty() || !Clamped.empty(); }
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
                // Members the text lacks keep the starting record's values, when it has this sub-record.
                typename Field::value_type read = field ? *field : typename Field::value_type{};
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
        if (json.is_number_integer()) {
            // A count past the limit (coins saturate there) is the nearest value, not a reason to drop it.
            const bool high = json.is_number_unsigned() || json.get<std::int64_t>() > 0;
            out = high ? max : min;
            issues.Clamped.push_back(path + ": " + json.dump() + " is beyond 32 bits; clamped to " +
                                     std::to_string(out));
            return true;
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

// The members of `json` that record type V does not list, at every level of nested records (lists
// are taken whole by their record, so nothing inside them is collected); an empty object if none.
template <class V>
Json UnknownMembers(const Json& json) {
    Json unknown = Json::object();
    if constexpr (Record<V>) {
        if (!json.is_object()) {
            return unknown;
        }
        for (auto it = json.begin(); it != json.end(); ++it) {
            bool listed = false;
            V::Fields([&](const char* name, auto member) {
                if (it.key() != name) {
                    return;
                }
                listed = true;
                using Field = std::remove_cvref_t<decltype(std::declval<V&>().*member)>;
                using Inner = typename std::conditional_t<IsOptional<Field>::value, Field,
                                                          std::optional<Field>>::value_type;
                if constexpr (Record<Inner>) {
                    Json inner = UnknownMembers<Inner>(it.value());
                    if (!inner.empty()) {
                        unknown[it.key()] = std::move(inner);
                    }
                }
            });
            if (!listed) {
                unknown[it.key()] = it.value();
            }
        }
    }
    return unknown;
}

// Puts members of `extra` into `into` where `into` has no member of that name, object by object.
inline void MergeMissing(Json& into, const Json& extra) {
    for (auto it = extra.begin(); it != extra.end(); ++it) {
        const auto found = into.find(it.key());
        if (found == into.end()) {
            into[it.key()] = it.value();
        } else if (found->is_object() && it->is_object()) {
            MergeMissing(*found, *it);
        }
    }
}

}  // namespace Detail

// The record as one JSON object, members by name in their listed order, followed by the members of
// `unknown` (as ParserDataFromJsonString collected them) that the record does not write itself.
template <class T>
std::string ExportDataString(const T& inputDataObj, const Json& unknown = Json::object()) {
    Json json = Detail::ToJson(inputDataObj);
    if (unknown.is_object()) {
        Detail::MergeMissing(json, unknown);
    }
    // Replacing invalid UTF-8 keeps a bad string from failing the whole write.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// `base` filled from the text. Problems go into *issues when given; otherwise they are logged.
// Unreadable text yields `base`. Members the record does not list go into *unknown when given.
template <class T>
T ParserDataFromJsonString(std::string_view json, ReadIssues* issues, Json* unknown, const T& base) {
    ReadIssues local;
    ReadIssues& found = issues != nullptr ? *issues : local;
    T record = base;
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
                if (unknown != nullptr) {
                    *unknown = Detail::UnknownMembers<T>(root);
                }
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
        for (const auto& member : found.Clamped) {
            engine::Log::Warn("JSON member clamped: {}", member);
        }
    }
    return record;
}

// A new record filled from the text (see above).
template <class T>
T ParserDataFromJsonString(std::string_view json, ReadIssues* issues = nullptr) {
    return ParserDataFromJsonString<T>(json, issues, nullptr, T{});
}

}  // namespace JsonUtils
