/*
 * Asks for a rating when the menu starts at the configured level. A tap on a star stores the
 * rating, lights the stars, thanks the player and closes the popup after CloseDelay.
 */
#include "game/ui/PopupRate.h"

#include "engine/core/Time.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "game/models/GameSave.h"
#include "game/services/RemoteConfigExecute.h"
#include "game/ui/Menu_UI.h"

namespace {

constexpr const char* HideRoutineName = "HideRoutine";
constexpr int StoreStars = 5;

void MenuFeatures(bool visible) {
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(visible);
}

}  // namespace

void PopupRate::Start() {
    // An exact match: with the level set to 5, neither 4 nor 6 opens it.
    if (GameModels::GetData().MaxLevelRescue == RemoteConfigExecute::GetRate())
        Show();
}

void PopupRate::Show() {
    if (GameSave::IsRate())
        return;
    if (PopupBase)
        PopupBase->Show();
    MenuFeatures(false);
}

void PopupRate::OnClickStar(int star) {
    // Stored for whatever number of stars, so one star also ends later requests.
    GameSave::Rate();
    // With `star` 3, indexes 0 to 2 go on and 3 and 4 off, which also corrects an earlier tap.
    for (size_t i = 0; i < StarList.size(); ++i)
        if (engine::GameObject* g = StarList[i].Get())
            g->SetActive(static_cast<int>(i) < star);
    if (PanelThank)
        PanelThank->SetActive(true);
    if (star == StoreStars)
        engine::Application::OpenURL(Constants::GameUrl().c_str());
    // Another tap starts the one-second wait again.
    StopRoutine(HideRoutineName);
    StartRoutine(HideRoutineName, HideRoutine());
}

engine::Routine PopupRate::HideRoutine() {
    co_await engine::WaitForSeconds{CloseDelay};
    Hide();
}

void PopupRate::Hide() {
    if (PopupBase)
        PopupBase->Hide();
    MenuFeatures(true);
}
