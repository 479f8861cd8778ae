#include "game/ui/UiDriverEntries.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/DriverRegistry.h"
#include "engine/core/World.h"
#include "game/actors/BossController.h"
#include "game/actors/BossGun.h"
#include "game/actors/CarGiant.h"
#include "game/actors/EnemySuperGiantController.h"
#include "game/actors/LevelGiant.h"
#include "game/flow/BossMode.h"
#include "game/flow/GiantMode.h"
#include "game/flow/MenuManager.h"
#include "game/helicopter/HellicopterController.h"
#include "game/ui/PanelKill_UI.h"
#include "game/ui/PopupComingSoon.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupGiantMap.h"
#include "game/ui/PopupLose.h"
#include "game/ui/PopupPause.h"
#include "game/ui/PopupWin.h"

namespace UiDriverEntries {

namespace {

using engine::DriverRegistry;
using nlohmann::json;

template <class T, class Read>
void Value(const char* target, const char* field, Read read) {
    DriverRegistry::RegisterValue(target, field, [read]() -> std::optional<json> {
        T* live = T::Existing();
        if (!live)
            return std::nullopt;
        return read(*live);
    });
}

template <class T>
void Method(const char* target, const char* method, void (T::*handler)()) {
    DriverRegistry::RegisterMethod(
        target, method, [] { return T::Existing() != nullptr; },
        [handler](const json&) -> std::optional<std::string> {
            (T::Existing()->*handler)();
            return std::nullopt;
        });
}

template <class T>
void IsShow(const char* target) {
    Value<T>(target, "IsShow", [](const T& popup) { return json(popup.IsShow()); });
}

}  // namespace

void Register() {
    Method<PopupWin>("PopupWin", "OnClickNext", &PopupWin::OnClickNext);
    Method<PopupLose>("PopupLose", "OnClickReplay", &PopupLose::OnClickReplay);
    Method<PopupPause>("PopupPause", "Show", &PopupPause::Show);
    Method<PopupPause>("PopupPause", "Hide", &PopupPause::Hide);
    Method<PopupPause>("PopupPause", "OnClickHome", &PopupPause::OnClickHome);
    Method<PopupComingSoon>("PopupComingSoon", "Hide", &PopupComingSoon::Hide);

    IsShow<PopupWin>("PopupWin");
    IsShow<PopupLose>("PopupLose");
    IsShow<PopupPause>("PopupPause");
    IsShow<PopupComingSoon>("PopupComingSoon");
    Value<PopupConfirm>("PopupConfirm", "IsShow", [](const PopupConfirm& popup) {
        return json(popup.PopupBase && popup.PopupBase->IsShow());
    });
    Value<PopupWin>("PopupWin", "_totalMoney",
                    [](const PopupWin& popup) { return json(popup.TotalMoney()); });
    Value<PanelKill_UI>("PanelKill_UI", "TotalKill",
                        [](const PanelKill_UI& panel) { return json(panel.TotalKill()); });

    Value<GiantMode>("GiantMode", "_totalHostage",
                     [](const GiantMode& mode) { return json(mode.TotalHostage()); });
    Value<LevelGiant>("LevelGiant", "_totalEnemy",
                      [](const LevelGiant& level) { return json(level.TotalEnemy()); });
    DriverRegistry::RegisterComponentField<EnemySuperGiantController>(
        "EnemySuperGiantController", "IsDeath",
        [](const EnemySuperGiantController& giant) { return giant.IsDeath(); });
    DriverRegistry::RegisterComponentField<CarGiant>("CarGiant", "IsDeath",
                                                     [](const CarGiant& car) { return car.IsDeath(); });
    // Until the menu has the Giant map, its play button is reached while the menu is up.
    DriverRegistry::RegisterMethod(
        "PopupGiantMap", "OnClickPlay", [] { return MenuManager::Existing() != nullptr; },
        [](const json&) -> std::optional<std::string> {
            PopupGiantMap::Instance()->OnClickPlay();
            return std::nullopt;
        });

    DriverRegistry::RegisterValue("HellicopterController", "IsDeath", []() -> std::optional<json> {
        const HellicopterController* helicopter = engine::FindObjectOfType<HellicopterController>();
        if (!helicopter)
            return std::nullopt;
        return json(helicopter->IsDeath());
    });
    Value<BossMode>("BossMode", "_currentHealth",
                    [](const BossMode& mode) { return json(mode.CurrentHealth()); });
    auto boss = [](const char* field, bool (BossController::*read)() const) {
        DriverRegistry::RegisterValue("BossController", field, [read]() -> std::optional<json> {
            const BossController* live = engine::FindObjectOfType<BossController>();
            if (!live)
                return std::nullopt;
            return json((live->*read)());
        });
    };
    boss("IsDeath", &BossController::IsDeath);
    boss("IsStartAttack", &BossController::IsStartAttack);
    DriverRegistry::RegisterComponentField<BossGun>("BossGun", "IsDeath",
                                                    [](const BossGun& gun) { return gun.IsDeath(); });
}

}  // namespace UiDriverEntries
