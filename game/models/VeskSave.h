#pragma once
// Loads, completes, repairs and writes the save record. The record lives in VeskConfig for the whole
// program; every model change ends with SaveVeskConfig, which writes the whole record under Key at once.
//
// What a load does with a stored record that is not as this build writes it:
// - text that cannot be read at all (or a key of the wrong type) starts a new record;
// - a member of the wrong type keeps its starting value; a whole number beyond 32 bits is clamped;
// - in a record that has been through its first run, a missing member takes its first-run value, and
//   values the game cannot play with are brought back to the nearest playable one (Repair);
// - members this build does not know are kept and written back unchanged.
// Each of these is logged, and the stored original is kept aside first under a numbered key of its
// own (KeepAside), so nothing the player had is ever lost to a load.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/models/VeskConfig.h"

class VeskSave {
public:
    static constexpr std::string_view Key = "veskConfig";
    // The first original kept aside; later ones add ".2", ".3", ...
    static constexpr std::string_view UnreadableKey = "veskConfig.unreadable";
    // How many originals have been kept aside so far (an integer key).
    static constexpr std::string_view UnreadableCountKey = "veskConfig.unreadable.count";
    // The first copy and the newest ones, up to this many in all, stay in the store.
    static constexpr int KeptCopies = 10;

    static ::VeskConfig VeskConfig;

    // Loads the record from the current preference store and applies the first-run defaults when
    // they have not been applied yet. Each call reads the store afresh.
    static void Init();
    static void LoadVeskConfig();
    // Creates every absent sub-record, in record order; does not save.
    static void InitData();
    static void SaveVeskConfig();
    static void SetFirst();

    // The record exactly as the first-run defaults leave a new one.
    static ::VeskConfig FirstRunRecord();
    // Brings a record that has been through its first run back to one the game can play: levels at
    // least 1, currencies not negative, equipped items owned and in their catalogues (else the first
    // owned one, else the starting gun and helicopter), a lent gun that exists or none. Returns one
    // line per change made.
    static std::vector<std::string> Repair(::VeskConfig& record);
    // Stores `text` under the next key for kept originals and returns that key (nothing if the store
    // refused the write).
    static std::optional<std::string> KeepAside(std::string_view text);
    // The key the n-th kept original (from 1) is stored under.
    static std::string KeptCopyKey(int n);

    // The sub-record, created empty if absent, so models never reach into a missing one.
    template <class T>
    static T& SubRecord(std::optional<T>& sub) {
        return sub ? *sub : sub.emplace();
    }
};
