#pragma once
// The Giant and the Matrix wave maps, one rule set apart (WaveMapRules): locked under their Rescue
// progress, else the wave track "WAVE n/10" and play, which needs one energy or phone. The Matrix
// map shows the Matrix look while open, locked or not, and gives the menu its own look back when
// it closes.
//
//   Show  frame, cue, fill, menu hidden; play hidden once every wave is won
//   fill  locked: the notice only; open: track, play, label, slots 1..n
//   Play  no entry: the tooltip, the map stays; else the game type and the loading scene
//   Hide  menu shown, frame hidden, then the standard look again where the map changed it
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/flow/EnviromentManager.h"
#include "game/foundation/Constants.h"
#include "game/foundation/SingletonGame.h"
#include "game/models/GameModels.h"
#include "game/sound/SoundUtils.h"
#include "game/ui/GameManager.h"
#include "game/ui/Menu_UI.h"
#include "game/ui/PopupBase.h"
#include "game/ui/TooltipUI.h"
#include "game/ui/WaveMapRules.h"

template <class Self, class Slot>
class PopupWaveMap : public SingletonGame<Self> {
public:
    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::GameObject> PanelRequire;
    engine::Ref<engine::GameObject> PanelLevel;
    engine::Ref<engine::GameObject> ButtonPlay;
    engine::Ref<engine::Text> TxtWave;
    std::vector<engine::Ref<Slot>> LevelSlotList;

    void Show() {
        if (PopupBase)
            PopupBase->Show();
        SoundUtils::PopupShow();
        Fill();
        MenuFeatures(false);
        if (MapRules().Progress(GameModels::GetData()) > MapRules().Waves && ButtonPlay)
            ButtonPlay->SetActive(false);
    }

    void Hide() {
        MenuFeatures(true);
        if (PopupBase)
            PopupBase->Hide();
        if (MapRules().Look != GameEnum::EnviromentType::Standard)
            if (EnviromentManager* looks = EnviromentManager::Existing())
                looks->Change(GameEnum::EnviromentType::Standard);
    }

    void OnClickPlay() {
        // The button is hidden then; a call from elsewhere starts nothing either.
        const GameData& data = GameModels::GetData();
        if (!MapRules().IsOpen(data) || MapRules().Progress(data) > MapRules().Waves)
            return;
        if (GameSession::Balance(MapRules().Entry) <= 0) {
            if (TooltipUI* tooltip = TooltipUI::Existing())
                tooltip->Show(MapRules().NoEntryText);
            return;
        }
        if (PopupBase)
            PopupBase->Exit();
        GameManager::GameType = MapRules().Type;
        engine::SceneManager::LoadScene(Constants::LoadingScene);
    }

    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }

private:
    static const WaveMapRules& MapRules() { return Self::Rules; }

    static void MenuFeatures(bool visible) {
        if (Menu_UI* menu = Menu_UI::Existing())
            menu->VisibleUIWhenOpenFeature(visible);
    }

    void Fill() {
        for (const auto& part : {PanelRequire, PanelLevel, ButtonPlay})
            if (engine::GameObject* g = part.Get())
                g->SetActive(false);
        const GameData& data = GameModels::GetData();
        if (!MapRules().IsOpen(data)) {
            if (PanelRequire)
                PanelRequire->SetActive(true);
        } else {
            if (PanelLevel)
                PanelLevel->SetActive(true);
            if (ButtonPlay)
                ButtonPlay->SetActive(true);
            if (TxtWave)
                TxtWave->SetText("WAVE " + std::to_string(MapRules().Progress(data)) + "/" +
                                 std::to_string(MapRules().Waves));
            for (size_t i = 0; i < LevelSlotList.size(); ++i)
                if (Slot* slot = LevelSlotList[i].Get())
                    slot->Config(static_cast<int>(i) + 1);
        }
        if (MapRules().Look != GameEnum::EnviromentType::Standard)
            if (EnviromentManager* looks = EnviromentManager::Existing())
                looks->Change(MapRules().Look);
    }
};
