#pragma once
// The operations every item model shares: a sub-record of the save record with EquipId, Owners and
// Opens, and a catalogue of rows looked up by Id. A model derives from this with itself as Self and
// gives its catalogue through a private static Rows(); every change is saved at once.
#include <algorithm>
#include <optional>
#include <vector>

#include "game/models/MissionModels.h"
#include "game/models/VeskSave.h"

template <class Self, class Data, class Config, std::optional<Data> VeskConfig::*Sub>
class ItemModels {
public:
    static const Data& GetData() { return MutableData(); }

    static const Config* GetConfig(int id) {
        const auto& rows = Self::Rows();
        const auto found =
            std::find_if(rows.begin(), rows.end(), [&](const Config& row) { return row.Id == id; });
        return found != rows.end() ? &*found : nullptr;
    }

    // Takes no coins (the shop checks and takes the price first). Buying again appends again: the
    // lists are histories and keep duplicates.
    static void Buy(int id) {
        Data& data = MutableData();
        data.Owners.push_back(id);
        data.EquipId = id;
        VeskSave::SaveVeskConfig();
    }
    static bool IsBuy(int id) { return Contains(GetData().Owners, id); }

    static void Open(int id) {
        MutableData().Opens.push_back(id);
        VeskSave::SaveVeskConfig();
    }
    static bool IsOpen(int id) { return Contains(GetData().Opens, id); }

    static void Equip(int id) {
        MutableData().EquipId = id;
        VeskSave::SaveVeskConfig();
    }

protected:
    static Data& MutableData() { return VeskSave::SubRecord(VeskSave::VeskConfig.*Sub); }

    // Some unlocked item is not owned yet (the menu's notification badge).
    static bool HasUnownedOpen() {
        const Data& data = GetData();
        return std::any_of(data.Opens.begin(), data.Opens.end(),
                           [&](int id) { return !Contains(data.Owners, id); });
    }

    // Unowned rows offered in the current mission, in catalogue order. A negative MissionShow means
    // never offered, even to a record whose mission index has gone negative.
    static std::vector<Config> OfferedInCurrentMission() {
        const int mission = MissionModels::GetData().MissionIndex;
        std::vector<Config> offered;
        for (const Config& row : Self::Rows()) {
            if (row.MissionShow >= 0 && row.MissionShow == mission && !IsBuy(row.Id)) {
                offered.push_back(row);
            }
        }
        return offered;
    }

private:
    static bool Contains(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};
