#include "game/models/VeskSave.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/JsonUtils.h"
#include "game/models/GameModels.h"
#include "game/models/GameSave.h"
#include "game/models/HelicopterModels.h"
#include "game/models/WeaponModels.h"
#include "game/sound/SoundSwitches.h"

::VeskConfig VeskSave::VeskConfig;

void VeskSave::Init() {
    LoadVeskConfig();
    if (VeskConfig.IsFirst) {
        return;
    }
    SoundSwitches::MusicOn();
    SoundSwitches::SoundOn();
    SoundSwitches::VibrationOn();
    GameSave::BloodOn();
    GameSave::AimLeft();
    WeaponModels::Buy(1);
    WeaponModels::SetTryGun(-1);
    HelicopterModels::Buy(0);
    GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    GameModels::SetMaxLevel(GameEnum::GameType::Giant);
    GameModels::SetMaxLevel(GameEnum::GameType::Matrix);
    SetFirst();
}

void VeskSave::LoadVeskConfig() {
    const std::string text = engine::PlayerPrefs::GetString(Key);
    ::VeskConfig record;
    if (!text.empty()) {
        JsonUtils::ReadIssues issues;
        record = JsonUtils::ParserDataFromJsonString<::VeskConfig>(text, &issues);
        if (!issues.Unreadable.empty()) {
            engine::Log::Error("Save record \"{}\" is unreadable ({}); starting a new record", Key,
                               issues.Unreadable);
        }
        for (const auto& member : issues.Members) {
            if (member.starts_with("IsFirst:")) {
                // A stored record whose flag cannot be read has been through a first run: running the
                // first-run defaults again would grant items twice and skip a level of every type.
                record.IsFirst = true;
                engine::Log::Error("Save record \"{}\": {}; taking the first run as done", Key, member);
                continue;
            }
            engine::Log::Error("Save record \"{}\": {}; keeping its new-record value", Key, member);
        }
        // The next save replaces the stored text, so whatever could not be loaded is kept aside first.
        if (issues.Any()) {
            if (engine::PlayerPrefs::SetString(UnreadableKey, text)) {
                engine::Log::Warn("Kept the stored text of \"{}\" under \"{}\"", Key, UnreadableKey);
            }
        }
    }
    VeskConfig = std::move(record);
    InitData();
}

void VeskSave::InitData() {
    SubRecord(VeskConfig.GameData);
    SubRecord(VeskConfig.WeaponData);
    SubRecord(VeskConfig.ScopeData);
    SubRecord(VeskConfig.GripData);
    SubRecord(VeskConfig.HelicopterData);
    SubRecord(VeskConfig.OutFitData);
    SubRecord(VeskConfig.MissionData);
}

void VeskSave::SaveVeskConfig() {
    engine::PlayerPrefs::SetString(Key, JsonUtils::ExportDataString(VeskConfig));
}

void VeskSave::SetFirst() {
    VeskConfig.IsFirst = true;
    SaveVeskConfig();
}
