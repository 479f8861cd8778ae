#pragma once
// The ownership rules the item models share: a sub-record with EquipId, Owners and Opens, and a
// catalogue of rows with an Id (and, for shop items, the mission that offers them).
#include <algorithm>
#include <vector>

namespace OwnedItems {

inline bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Buying again appends again: the lists are histories and keep duplicates.
template <class Data>
void Buy(Data& data, int id) {
    data.Owners.push_back(id);
    data.EquipId = id;
}

// Some unlocked item is not owned yet (the menu's notification badge).
template <class Data>
bool HasUnownedOpen(const Data& data) {
    return std::any_of(data.Opens.begin(), data.Opens.end(),
                       [&](int id) { return !Contains(data.Owners, id); });
}

template <class Row>
const Row* FindById(const std::vector<Row>& rows, int id) {
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const Row& row) { return row.Id == id; });
    return found != rows.end() ? &*found : nullptr;
}

// Rows offered in the given mission that are not owned, in catalogue order. A negative MissionShow
// means never offered, even to a record whose mission index has gone negative.
template <class Row, class Data>
std::vector<Row> OfferedInMission(const std::vector<Row>& rows, const Data& data, int missionIndex) {
    std::vector<Row> offered;
    for (const Row& row : rows) {
        if (row.MissionShow >= 0 && row.MissionShow == missionIndex && !Contains(data.Owners, row.Id)) {
            offered.push_back(row);
        }
    }
    return offered;
}

}  // namespace OwnedItems
