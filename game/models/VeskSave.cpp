/*
 * Loads, repairs and writes the save record, one static VeskConfig stored as JSON text in the
 * preferences. Init calls LoadVeskConfig, which parses the text, repairs a record that has had its
 * first run, and keeps a copy of text it could not load whole or had to change. A record without
 * IsFirst then goes through the first-run defaults, ending in SetFirst. Members unknown to this
 * build wait in UnknownMembers and go out again with each SaveVeskConfig, so a save made before
 * the load would drop them.
 */
#include "game/models/VeskSave.h"

#include <algorithm>
#include <string>
#include <variant>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/JsonUtils.h"
#include "game/models/GameModels.h"
#include "game/models/GameSave.h"
#include "game/models/GripModels.h"
#include "game/models/HelicopterModels.h"
#include "game/models/MissionModels.h"
#include "game/models/ScopeModels.h"
#include "game/models/SoundSwitches.h"
#include "game/models/WeaponModels.h"

::VeskConfig VeskSave::VeskConfig;

namespace {

using engine::Log::Printable;

// Members of the stored record this build does not know, written back on every save.
JsonUtils::Json& UnknownMembers() {
    static JsonUtils::Json unknown = JsonUtils::Json::object();
    return unknown;
}

constexpr int StartingGun = 1;
constexpr int StartingHelicopter = 0;

bool Owns(const std::vector<int>& owners, int id) {
    return std::find(owners.begin(), owners.end(), id) != owners.end();
}

// An equipped id must be owned and in its catalogue; otherwise the first owned id that is, else
// `fallback` (which the record then owns). `none` is an id meaning "nothing equipped", if any.
template <class Model, class Data>
void RepairEquip(Data& data, const char* what, std::optional<int> none, std::optional<int> fallback,
                 std::vector<std::string>& repairs) {
    // The "nothing equipped" id passes without being owned, so a scope EquipId of 0 is left alone.
    if (none && data.EquipId == *none)
        return;
    // Both tests are needed: a stored Owners list can name ids that have no catalogue row.
    if (Owns(data.Owners, data.EquipId) && Model::GetConfig(data.EquipId) != nullptr)
        return;
    const int was = data.EquipId;
    // For scopes, EquipId 7 with Owners {99, 3} becomes 3, because 99 has no row.
    const auto owned = std::find_if(data.Owners.begin(), data.Owners.end(),
                                    [](int id) { return Model::GetConfig(id) != nullptr; });
    if (owned != data.Owners.end()) {
        data.EquipId = *owned;
    } else if (fallback) {
        // The fallback is added to Owners as well, so the repaired record passes the ownership
        // test at the next load.
        data.Owners.push_back(*fallback);
        data.EquipId = *fallback;
    } else {
        // Reads `none` without a test, so a caller must pass at least one of `none` and
        // `fallback`.
        data.EquipId = *none;
    }
    repairs.push_back(std::string(what) + ".EquipId " + std::to_string(was) + " is not an owned " +
                      "item of its catalogue; now " + std::to_string(data.EquipId));
}

void AtLeast(int& value, int least, const char* what, std::vector<std::string>& repairs) {
    if (value >= least)
        return;
    // The message is built before the assignment because it quotes the old value.
    repairs.push_back(std::string(what) + " " + std::to_string(value) + " is below " + std::to_string(least) +
                      "; now " + std::to_string(least));
    value = least;
}

void AtMost(int& value, int most, const char* what, std::vector<std::string>& repairs) {
    if (value <= most)
        return;
    repairs.push_back(std::string(what) + " " + std::to_string(value) + " is above " + std::to_string(most) +
                      "; now " + std::to_string(most));
    value = most;
}

// "Season, GameData.Gems": where the members this build does not know sit in the record.
std::string MemberNames(const JsonUtils::Json& unknown) {
    std::vector<std::string> known;
    ::VeskConfig::Fields([&](const char* name, auto) { known.emplace_back(name); });
    std::string names;
    const auto add = [&](const std::string& name) {
        names += (names.empty() ? "" : ", ") + Printable(name, 60);
    };
    for (auto it = unknown.begin(); it != unknown.end(); ++it) {
        // Only an object under a known member name is opened up, to name the strangers inside it.
        // A wholly unknown object is named once, without its contents.
        if (it->is_object() && std::find(known.begin(), known.end(), it.key()) != known.end()) {
            for (auto inner = it->begin(); inner != it->end(); ++inner) add(it.key() + "." + inner.key());
        } else {
            add(it.key());
        }
    }
    return names;
}

// The returned references are dropped; the calls are made only to create the sub-records that are
// absent.
void CreateSubRecords(::VeskConfig& record) {
    VeskSave::SubRecord(record.GameData);
    VeskSave::SubRecord(record.WeaponData);
    VeskSave::SubRecord(record.ScopeData);
    VeskSave::SubRecord(record.GripData);
    VeskSave::SubRecord(record.HelicopterData);
    VeskSave::SubRecord(record.OutFitData);
    VeskSave::SubRecord(record.MissionData);
}

}  // namespace

void VeskSave::Init() {
    LoadVeskConfig();
    // True means the first run is over, so the starting items are not granted a second time.
    if (VeskConfig.IsFirst) {
        return;
    }
    SoundSwitches::MusicOn();
    SoundSwitches::SoundOn();
    SoundSwitches::VibrationOn();
    GameSave::BloodOn();
    GameSave::AimLeft();
    WeaponModels::Buy(StartingGun);
    WeaponModels::SetTryGun(-1);
    // Buy saves while IsFirst is still false. A start cut short before SetFirst therefore runs
    // these defaults again next time, on top of what was already stored.
    HelicopterModels::Buy(StartingHelicopter);
    GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    GameModels::SetMaxLevel(GameEnum::GameType::Giant);
    GameModels::SetMaxLevel(GameEnum::GameType::Matrix);
    // The defaults build on what an unfinished record held (a map index of -7 is still -6 after
    // them), so the record is brought to a playable one here too.
    for (const std::string& repair : Repair(VeskConfig))
        engine::Log::Warn("Save record \"{}\" repaired: {}", Key, repair);
    // Comes last because it marks the defaults as done and saves them together with the repairs.
    SetFirst();
}

::VeskConfig VeskSave::FirstRunRecord() {
    ::VeskConfig record;
    // These values stand for what the calls in Init give a new record, so a change to the defaults
    // there has to be made here too.
    record.GameData.emplace();
    record.GameData->MaxLevelRescue = 1;
    record.GameData->MaxLevelGiant = 1;
    record.GameData->MaxLevelMatrix = 1;
    record.WeaponData.emplace();
    record.WeaponData->Owners = {StartingGun};
    record.WeaponData->EquipId = StartingGun;
    record.WeaponData->TryGunId = -1;
    record.ScopeData.emplace();
    record.GripData.emplace();
    record.HelicopterData.emplace();
    record.HelicopterData->Owners = {StartingHelicopter};
    record.HelicopterData->EquipId = StartingHelicopter;
    record.OutFitData.emplace();
    record.MissionData.emplace();
    record.MissionData->MapIndex = 1;
    record.IsFirst = true;
    return record;
}

// Changes the record in place and returns one message per change. LoadVeskConfig takes an empty
// list to mean that the stored text needs no copy.
std::vector<std::string> VeskSave::Repair(::VeskConfig& record) {
    std::vector<std::string> repairs;
    ::GameData& game = SubRecord(record.GameData);
    AtLeast(game.MaxLevelRescue, 1, "GameData.MaxLevelRescue", repairs);
    AtLeast(game.MaxLevelGiant, 1, "GameData.MaxLevelGiant", repairs);
    AtLeast(game.MaxLevelMatrix, 1, "GameData.MaxLevelMatrix", repairs);
    AtLeast(game.Money, 0, "GameData.Money", repairs);
    AtLeast(game.Energy, 0, "GameData.Energy", repairs);
    AtLeast(game.MatrixPhone, 0, "GameData.MatrixPhone", repairs);
    AtLeast(game.BestPrize, 0, "GameData.BestPrize", repairs);
    AtLeast(game.BestPrizeBoss, 0, "GameData.BestPrizeBoss", repairs);

    ::MissionData& mission = SubRecord(record.MissionData);
    AtLeast(mission.MissionIndex, 0, "MissionData.MissionIndex", repairs);
    // The list size itself is allowed, since index 5 is the state after the last mission is won. A
    // stored 9 becomes 5.
    AtMost(mission.MissionIndex, static_cast<int>(MissionModels::MissionList().size()),
           "MissionData.MissionIndex", repairs);
    AtLeast(mission.MapIndex, 1, "MissionData.MapIndex", repairs);
    AtMost(mission.MapIndex, MissionModels::MapsPerMission, "MissionData.MapIndex", repairs);

    ::WeaponData& weapons = SubRecord(record.WeaponData);
    // Guns and helicopters have no "nothing equipped" id, so they pass a fallback item; scopes and
    // grips may be absent, so they pass 0 as `none` instead.
    RepairEquip<WeaponModels>(weapons, "WeaponData", std::nullopt, StartingGun, repairs);
    // A gun on trial has to be in the catalogue but need not be owned.
    if (weapons.TryGunId != -1 && WeaponModels::GetConfig(weapons.TryGunId) == nullptr) {
        repairs.push_back("WeaponData.TryGunId " + std::to_string(weapons.TryGunId) +
                          " is not a gun of the catalogue; now -1 (none)");
        weapons.TryGunId = -1;
    }
    RepairEquip<ScopeModels>(SubRecord(record.ScopeData), "ScopeData", 0, std::nullopt, repairs);
    RepairEquip<GripModels>(SubRecord(record.GripData), "GripData", 0, std::nullopt, repairs);
    RepairEquip<HelicopterModels>(SubRecord(record.HelicopterData), "HelicopterData", std::nullopt,
                                  StartingHelicopter, repairs);
    return repairs;
}

std::string VeskSave::KeptCopyKey(int n) {
    // The first copy has the bare key and later ones add their number, so n = 3 ends in ".3".
    return n <= 1 ? std::string(UnreadableKey) : std::string(UnreadableKey) + "." + std::to_string(n);
}

std::optional<std::string> VeskSave::KeepAside(std::string_view text) {
    using engine::PlayerPrefs;
    // Counts the copies ever made, not those still held: dropping one below does not lower it, so
    // later copies get fresh numbers.
    int kept = PlayerPrefs::GetInt(UnreadableCountKey, 0);
    // A store from before the count was kept may already hold the first copy.
    if (kept < 1 && PlayerPrefs::HasKey(UnreadableKey))
        kept = 1;
    const int n = kept + 1;
    const std::string key = KeptCopyKey(n);
    // The count is written after the copy, so it does not include a copy that failed to store.
    // Either failure gives nullopt, which stops LoadVeskConfig from writing over the original
    // straight away.
    if (!PlayerPrefs::SetString(key, text) || !PlayerPrefs::SetInt(UnreadableCountKey, n))
        return std::nullopt;
    // The first copy holds the record as it was before anything went wrong; of the rest, the newest.
    if (const int dropped = n - KeptCopies + 1; dropped >= 2) {
        // If KeptCopies were 5, the seventh copy would drop number 3, leaving 1 and 4 to 7. Number
        // 1 is spared by the test for 2 or more.
        PlayerPrefs::DeleteKey(KeptCopyKey(dropped));
    }
    return key;
}

void VeskSave::LoadVeskConfig() {
    // Emptied first, so that members from an earlier load are not written into this record.
    UnknownMembers() = JsonUtils::Json::object();
    const std::optional<engine::PrefValue> stored = engine::PlayerPrefs::Store().Get(Key);
    ::VeskConfig record;
    if (stored && std::holds_alternative<int>(*stored)) {
        const std::string number = std::to_string(std::get<int>(*stored));
        engine::Log::Error(
            "Save record \"{}\" is stored as the integer {}, not a record; starting a new record", Key,
            number);
        if (auto key = KeepAside(number))
            engine::Log::Warn("Kept the stored value of \"{}\" under \"{}\"", Key, *key);
    } else if (stored && !std::get<std::string>(*stored).empty()) {
        const std::string& text = std::get<std::string>(*stored);
        JsonUtils::ReadIssues issues;
        // The first pass starts from an empty record, because only the text can tell whether the
        // first run is over and so which defaults suit its missing members.
        record = JsonUtils::ParserDataFromJsonString<::VeskConfig>(text, &issues, &UnknownMembers(), {});
        // An unreadable flag shows only in its issue message, so this test depends on the message
        // starting with the member name and a colon.
        const bool flagUnreadable =
            std::any_of(issues.Members.begin(), issues.Members.end(),
                        [](const std::string& m) { return m.starts_with("IsFirst:"); });
        std::vector<std::string> repairs;
        // A record still short of its first run is not repaired here; Init does that after
        // applying the defaults.
        if (issues.Unreadable.empty() && (record.IsFirst || flagUnreadable)) {
            // Through its first run: what the text lacks is what the first run gave.
            ::VeskConfig asStored = std::move(record);
            // Lets absent sub-records compare fairly below. A missing ScopeData equals the empty
            // one of FirstRunRecord and is no repair, while a missing WeaponData differs by its
            // starting gun.
            CreateSubRecords(asStored);
            // The second pass reads the same text, so issues left from the first would be reported
            // twice.
            issues = {};
            record = JsonUtils::ParserDataFromJsonString<::VeskConfig>(text, &issues, &UnknownMembers(),
                                                                       FirstRunRecord());
            // A stored record whose flag cannot be read has been through a first run: running the
            // first-run defaults again would grant items twice and skip a level of every type.
            record.IsFirst = asStored.IsFirst = true;
            // Compared before Repair touches the record, so a difference comes only from the two
            // sets of defaults.
            if (!(record == asStored))
                repairs.push_back("members missing from the record took their first-run values");
            for (std::string& r : Repair(record)) repairs.push_back(std::move(r));
        }
        if (!issues.Unreadable.empty()) {
            engine::Log::Error("Save record \"{}\" is unreadable ({}); starting a new record", Key,
                               Printable(issues.Unreadable));
        }
        for (const auto& member : issues.Members) {
            // Logged apart from the rest because the flag was forced to true above instead of
            // keeping a starting value.
            if (member.starts_with("IsFirst:")) {
                engine::Log::Error("Save record \"{}\": {}; taking the first run as done", Key, member);
                continue;
            }
            engine::Log::Error("Save record \"{}\": {}; keeping its starting value", Key, member);
        }
        for (const auto& member : issues.Clamped) engine::Log::Warn("Save record \"{}\": {}", Key, member);
        for (const auto& repair : repairs) engine::Log::Warn("Save record \"{}\" repaired: {}", Key, repair);
        if (!UnknownMembers().empty())
            engine::Log::Warn(
                "Save record \"{}\" has members this build does not know ({}); they are kept as "
                "they are",
                Key, MemberNames(UnknownMembers()));
        // The next save replaces the stored text, so whatever could not be loaded is kept aside first.
        if (issues.Any() || !repairs.empty()) {
            const std::optional<std::string> key = KeepAside(text);
            if (key)
                engine::Log::Warn("Kept the stored text of \"{}\" under \"{}\"", Key, *key);
            // The loaded record is used even when no copy could be stored; the old text then stays
            // in place until some later change saves.
            VeskConfig = std::move(record);
            InitData();
            // Written at once, so the next start does not find, repair and keep the same text again;
            // never before the original is safe.
            if (key && issues.Unreadable.empty())
                SaveVeskConfig();
            return;
        }
    }
    // Also reached when nothing usable was stored. The record is then still empty with IsFirst
    // false, which sends Init on to the first-run defaults.
    VeskConfig = std::move(record);
    InitData();
}

void VeskSave::InitData() {
    CreateSubRecords(VeskConfig);
}

void VeskSave::SaveVeskConfig() {
    // The whole record is exported even for a change to one field, with the unknown members passed
    // along so that they survive.
    engine::PlayerPrefs::SetString(Key, JsonUtils::ExportDataString(VeskConfig, UnknownMembers()));
}

void VeskSave::SetFirst() {
    // Set before the save; otherwise the stored record would send the next Init through the
    // defaults again.
    VeskConfig.IsFirst = true;
    SaveVeskConfig();
}
