/*
 * Keeps preferences in a map that lasts as long as the store object; Set and Delete always return
 * true, even when the deleted key was absent.
 */
#include "engine/prefs/MemoryPreferenceStore.h"

namespace engine {

std::optional<PrefValue> MemoryPreferenceStore::Get(std::string_view key) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        return std::nullopt;
    }
    return found->second;
}

bool MemoryPreferenceStore::Set(std::string_view key, const PrefValue& value) {
    auto found = _values.find(key);
    if (found == _values.end()) {
        // A string is built only for a new key; lookups compare the view directly.
        _values.emplace(std::string(key), value);
    } else {
        found->second = value;
    }
    return true;
}

bool MemoryPreferenceStore::Delete(std::string_view key) {
    auto found = _values.find(key);
    if (found != _values.end()) {
        _values.erase(found);
    }
    return true;
}

}  // namespace engine
