#pragma once
// A preference store that lives only in memory: the default before a file store is installed, and the
// store of unit tests.
#include <functional>
#include <map>
#include <string>

#include "engine/prefs/PreferenceStore.h"

namespace engine {

class MemoryPreferenceStore final : public PreferenceStore {
public:
    std::optional<PrefValue> Get(std::string_view key) override;
    bool Set(std::string_view key, const PrefValue& value) override;
    bool Delete(std::string_view key) override;

private:
    std::map<std::string, PrefValue, std::less<>> _values;
};

}  // namespace engine
