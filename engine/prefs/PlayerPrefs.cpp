/*
 * Passes typed reads and writes to one store shared by the whole process, a memory store until
 * SetStore installs another. A counter rises with writes, deletes and store changes, so comparing
 * two readings of Changes shows whether values may differ.
 */
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"

namespace engine {

namespace {

std::unique_ptr<PreferenceStore>& Current() {
    // Built on first use, so callers during static initialisation find a store too.
    static std::unique_ptr<PreferenceStore> store = std::make_unique<MemoryPreferenceStore>();
    return store;
}

unsigned long long changes = 0;

}  // namespace

void PlayerPrefs::SetStore(std::unique_ptr<PreferenceStore> store) {
    ++changes;
    // Null installs a new, empty memory store, so Store can always dereference.
    Current() = store ? std::move(store) : std::make_unique<MemoryPreferenceStore>();
}

PreferenceStore& PlayerPrefs::Store() {
    return *Current();
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().Get(key).has_value();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto value = Store().Get(key);
    // A value of another type counts as missing: a stored string gives the default.
    if (value && std::holds_alternative<int>(*value)) {
        return std::get<int>(*value);
    }
    return defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto value = Store().Get(key);
    if (value && std::holds_alternative<std::string>(*value)) {
        return std::get<std::string>(std::move(*value));
    }
    return std::string(defaultValue);
}

bool PlayerPrefs::SetInt(std::string_view key, int value) {
    // Raised even if the store then reports failure.
    ++changes;
    return Store().Set(key, PrefValue(value));
}

bool PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    ++changes;
    return Store().Set(key, PrefValue(std::string(value)));
}

bool PlayerPrefs::DeleteKey(std::string_view key) {
    ++changes;
    return Store().Delete(key);
}

void PlayerPrefs::Save() {
    Store().Flush();
}

unsigned long long PlayerPrefs::Changes() {
    return changes;
}

}  // namespace engine
