#pragma once
// Loads, completes and writes the save record. The record lives in VeskConfig for the whole program;
// every model change ends with SaveVeskConfig, which writes the whole record under Key at once.
#include <optional>
#include <string_view>

#include "game/models/VeskConfig.h"

class VeskSave {
public:
    static constexpr std::string_view Key = "veskConfig";
    // Where a stored text that could not be fully loaded is kept before anything overwrites it.
    static constexpr std::string_view UnreadableKey = "veskConfig.unreadable";

    static ::VeskConfig VeskConfig;

    // Loads the record from the current preference store and applies the first-run defaults when
    // they have not been applied yet. Each call reads the store afresh.
    static void Init();
    static void LoadVeskConfig();
    // Creates every absent sub-record, in record order; does not save.
    static void InitData();
    static void SaveVeskConfig();
    static void SetFirst();

    // The sub-record, created empty if absent, so models never reach into a missing one.
    template <class T>
    static T& SubRecord(std::optional<T>& sub) {
        return sub ? *sub : sub.emplace();
    }
};
