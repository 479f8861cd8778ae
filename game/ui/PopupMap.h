#pragma once
// The Rescue mission map: the mission's title, description and boss picture, and its ten levels
// with the won ones ticked and the next one pulsing. Play starts the next level through the
// level-start gate.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/LevelSlot.h"
#include "game/ui/PopupBase.h"

class PopupMap : public SingletonGame<PopupMap> {
public:
    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::Text> TxtMission;
    engine::Ref<engine::Text> TxtDescription;
    std::vector<engine::Ref<LevelSlot>> LevelSlotList;
    // One picture per mission, by mission index.
    std::vector<engine::Ref<engine::GameObject>> BossList;

    void Show();
    void Hide();
    void OnClickPlay();
    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }

private:
    void Fill();
};
