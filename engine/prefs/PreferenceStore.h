#pragma once
// The key-value preference store of integers and strings. One store is current at a time
// (PlayerPrefs); the game reads and writes it through PlayerPrefs, tests install an in-memory one.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, std::string>;

class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    // The stored value of a key, or nothing when the key is absent.
    virtual std::optional<PrefValue> Get(std::string_view key) = 0;
    // Writes are durable when they return true; a false return has been logged with what failed.
    virtual bool Set(std::string_view key, const PrefValue& value) = 0;
    virtual bool Delete(std::string_view key) = 0;
    // Makes every write so far durable (a no-op for stores that commit each write).
    virtual void Flush() {}
};

// The current store, with the typed reads the game uses. An absent integer reads 0 and an absent
// string reads "" unless a default is given; a key of the other type reads as absent.
class PlayerPrefs {
public:
    // Installs the current store; nullptr goes back to a fresh in-memory one (the start-up default).
    static void SetStore(std::unique_ptr<PreferenceStore> store);
    static PreferenceStore& Store();

    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static bool SetInt(std::string_view key, int value);
    static bool SetString(std::string_view key, std::string_view value);
    static bool DeleteKey(std::string_view key);
    static void Save();
    // Counts every write, deletion and change of store made through this class, so that a reader
    // may keep what it read for as long as the count stands still.
    static unsigned long long Changes();
};

}  // namespace engine
