/*
 * Holds the tables through which the driver reaches game classes by name. Registration fills three
 * maps, and the Find functions return pointers into them, or null for an unknown name. Map entries
 * keep their address when others are added, so such a pointer stays usable.
 */
#include "engine/app/DriverRegistry.h"

namespace engine {

namespace {
using Key = std::pair<std::string, std::string>;
// A function-local static is built on first use, so registering works even during static
// initialisation.
std::map<Key, DriverRegistry::Getter>& Values() {
    static std::map<Key, DriverRegistry::Getter> v;
    return v;
}
std::map<Key, DriverRegistry::MethodEntry>& Methods() {
    static std::map<Key, DriverRegistry::MethodEntry> m;
    return m;
}
std::map<std::string, DriverRegistry::ComponentEntry, std::less<>>& Components() {
    static std::map<std::string, DriverRegistry::ComponentEntry, std::less<>> c;
    return c;
}
}  // namespace

// Registering the same pair again replaces the earlier getter.
void DriverRegistry::RegisterValue(std::string target, std::string field, Getter getter) {
    Values()[{std::move(target), std::move(field)}] = std::move(getter);
}

void DriverRegistry::RegisterMethod(std::string target, std::string method, Live live, Method call) {
    Methods()[{std::move(target), std::move(method)}] = MethodEntry{std::move(live), std::move(call)};
}

void DriverRegistry::RegisterComponentCheck(std::string name, Carries carries) {
    Components()[std::move(name)].carries = std::move(carries);
}

// May run before the check is registered, as operator[] creates the entry.
void DriverRegistry::RegisterComponentReader(std::string name, std::string field, FieldOf read) {
    Components()[std::move(name)].fields[std::move(field)] = std::move(read);
}

const DriverRegistry::Getter* DriverRegistry::FindValue(std::string_view target, std::string_view field) {
    auto it = Values().find({std::string(target), std::string(field)});
    return it == Values().end() ? nullptr : &it->second;
}

const DriverRegistry::MethodEntry* DriverRegistry::FindMethod(std::string_view target, std::string_view method) {
    auto it = Methods().find({std::string(target), std::string(method)});
    return it == Methods().end() ? nullptr : &it->second;
}

bool DriverRegistry::HasTarget(std::string_view target) {
    for (auto& [k, v] : Values())
        if (k.first == target) return true;
    for (auto& [k, v] : Methods())
        if (k.first == target) return true;
    return false;
}

const DriverRegistry::ComponentEntry* DriverRegistry::FindComponent(std::string_view name) {
    auto it = Components().find(name);
    // An entry with readers but no carries function counts as unknown, because findAll calls
    // carries on the objects it visits.
    return it == Components().end() || !it->second.carries ? nullptr : &it->second;
}

}  // namespace engine
