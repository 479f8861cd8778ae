/*
 * Publishes UI and level state and actions to the engine's DriverRegistry under target and field
 * or method names. Register fills the registry; the Value, Method, MethodInt and IsShow templates
 * cover objects reached through T::Existing(), which they look up when the entry is used. Other
 * objects are found by a world search or registered per component. A value whose object is missing
 * comes back as an empty optional. A method entry pairs a condition with a handler, whose returned
 * text is an error and whose empty optional means success.
 */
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
#include "game/actors/FloatText.h"
#include "game/actors/LevelGiant.h"
#include "game/flow/EnviromentManager.h"
#include "game/helicopter/HelicopterTexture.h"
#include "game/helicopter/HellicopterController.h"
#include "game/services/RemoteConfigExecute.h"
#include "game/ui/BossMode.h"
#include "game/ui/GiantMode.h"
#include "game/ui/GripSlot.h"
#include "game/ui/GunSlot.h"
#include "game/ui/HelicopterSlot.h"
#include "game/ui/LevelSlot.h"
#include "game/ui/MenuManager.h"
#include "game/ui/PanelAim_UI.h"
#include "game/ui/PanelKill_UI.h"
#include "game/ui/PopupComingSoon.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupGiantMap.h"
#include "game/ui/PopupHelicopter.h"
#include "game/ui/PopupLose.h"
#include "game/ui/PopupMap.h"
#include "game/ui/PopupMatrixMap.h"
#include "game/ui/PopupOutFit.h"
#include "game/ui/PopupPause.h"
#include "game/ui/PopupRate.h"
#include "game/ui/PopupSetting.h"
#include "game/ui/PopupTryGun.h"
#include "game/ui/PopupWeapon.h"
#include "game/ui/PopupWin.h"
#include "game/ui/ScopeSlot.h"
#include "game/ui/TabManager.h"

namespace UiDriverEntries {

namespace {

using engine::DriverRegistry;
using nlohmann::json;

// The getter is captured by value because the lambda outlives this function. T::Existing() runs at
// each read, not at registration, so an entry follows the object across scene changes and keeps no
// pointer that could go stale. With no live T the result is empty, which differs from a real false
// or 0.
template <class T, class Read>
void Value(const char* target, const char* field, Read read) {
    DriverRegistry::RegisterValue(target, field, [read]() -> std::optional<json> {
        T* live = T::Existing();
        if (!live)
            return std::nullopt;
        return read(*live);
    });
}

// Two lambdas go to the registry: the first tells whether a T is live, the second calls the
// handler on it. The second dereferences Existing() without a test of its own, so it relies on the
// first having answered true. T is spelled out at each call, which lets a member pointer from a
// base class of T convert to the parameter's type.
template <class T>
void Method(const char* target, const char* method, void (T::*handler)()) {
    DriverRegistry::RegisterMethod(
        target, method, [] { return T::Existing() != nullptr; },
        [handler](const json&) -> std::optional<std::string> {
            (T::Existing()->*handler)();
            return std::nullopt;
        });
}

// A handler taking one integer, given as the command's args [n].
template <class T>
void MethodInt(const char* target, const char* method, void (T::*handler)(int)) {
    DriverRegistry::RegisterMethod(
        target, method, [] { return T::Existing() != nullptr; },
        [handler](const json& args) -> std::optional<std::string> {
            // Checks shape and type but not range: [3] passes, while 3, [], [1, 2], [1.5] and
            // ["3"] are refused. The indexing and get<int>() below depend on it, as they need an
            // array with a number in its first place.
            if (!args.is_array() || args.size() != 1 || !args[0].is_number_integer())
                return "args must be [integer]";
            (T::Existing()->*handler)(args[0].get<int>());
            return std::nullopt;
        });
}

// Needs a const IsShow() on T and fixes the field name to match; the explicit json makes the
// lambda return what Value hands on.
template <class T>
void IsShow(const char* target) {
    Value<T>(target, "IsShow", [](const T& popup) { return json(popup.IsShow()); });
}

}  // namespace

// Only stores lambdas and member pointers, so none of the popups has to exist when this runs. The
// target and name strings are the keys an entry is reached by, so renaming one breaks its callers
// though the C++ still compiles.
void Register() {
    Method<PopupWin>("PopupWin", "OnClickNext", &PopupWin::OnClickNext);
    Method<PopupLose>("PopupLose", "OnClickReplay", &PopupLose::OnClickReplay);
    Method<PopupPause>("PopupPause", "Show", &PopupPause::Show);
    Method<PopupPause>("PopupPause", "Hide", &PopupPause::Hide);
    Method<PopupPause>("PopupPause", "OnClickHome", &PopupPause::OnClickHome);
    Method<PopupComingSoon>("PopupComingSoon", "Hide", &PopupComingSoon::Hide);

    Method<PopupWeapon>("PopupWeapon", "Show", &PopupWeapon::Show);
    Method<PopupWeapon>("PopupWeapon", "Hide", &PopupWeapon::Hide);
    Method<PopupWeapon>("PopupWeapon", "Exit", &PopupWeapon::Exit);
    // TabManager is a plain Behaviour without Existing(), so the templates above don't fit; it is
    // searched for by type, once for the condition and again for the call.
    DriverRegistry::RegisterMethod(
        "TabManager", "ActiveTab", [] { return engine::FindObjectOfType<TabManager>() != nullptr; },
        [](const json& args) -> std::optional<std::string> {
            if (!args.is_array() || args.size() != 1 || !args[0].is_number_integer())
                return "args must be [integer]";
            // An index outside the row passes the check above; ActiveTab then hides the contents
            // and activates none, so [-1] clears the tabs.
            engine::FindObjectOfType<TabManager>()->ActiveTab(args[0].get<int>());
            return std::nullopt;
        });
    Method<PopupTryGun>("PopupTryGun", "OnClickNoThanks", &PopupTryGun::OnClickNoThanks);
    MethodInt<PopupTryGun>("PopupTryGun", "ShowById", &PopupTryGun::ShowById);

    Method<PopupMap>("PopupMap", "Show", &PopupMap::Show);
    Method<PopupMap>("PopupMap", "Hide", &PopupMap::Hide);
    Method<PopupMap>("PopupMap", "OnClickPlay", &PopupMap::OnClickPlay);
    Method<PopupGiantMap>("PopupGiantMap", "Show", &PopupGiantMap::Show);
    Method<PopupGiantMap>("PopupGiantMap", "Hide", &PopupGiantMap::Hide);
    Method<PopupGiantMap>("PopupGiantMap", "OnClickPlay", &PopupGiantMap::OnClickPlay);
    Method<PopupMatrixMap>("PopupMatrixMap", "Show", &PopupMatrixMap::Show);
    Method<PopupMatrixMap>("PopupMatrixMap", "Hide", &PopupMatrixMap::Hide);
    Method<PopupMatrixMap>("PopupMatrixMap", "OnClickPlay", &PopupMatrixMap::OnClickPlay);
    // Published as text through ToString; the explicit std::string makes the json hold its own
    // copy of the name.
    Value<EnviromentManager>("EnviromentManager", "Current", [](const EnviromentManager& looks) {
        return json(std::string(GameEnum::ToString(looks.Current())));
    });
    IsShow<PopupMap>("PopupMap");
    IsShow<PopupGiantMap>("PopupGiantMap");
    IsShow<PopupMatrixMap>("PopupMatrixMap");
    // Several slots can be live at once, so the getter receives the component itself in place of a
    // singleton lookup. This one publishes Level() under the name Id, where the other slots
    // publish Id().
    DriverRegistry::RegisterComponentField<LevelSlot>("LevelSlot", "Id",
                                                      [](const LevelSlot& s) { return s.Level(); });
    DriverRegistry::RegisterComponentField<GunSlot>("GunSlot", "Id", [](const GunSlot& s) { return s.Id(); });
    DriverRegistry::RegisterComponentField<ScopeSlot>("ScopeSlot", "Id",
                                                      [](const ScopeSlot& s) { return s.Id(); });
    DriverRegistry::RegisterComponentField<GripSlot>("GripSlot", "Id",
                                                     [](const GripSlot& s) { return s.Id(); });
    Method<PopupHelicopter>("PopupHelicopter", "Show", &PopupHelicopter::Show);
    Method<PopupHelicopter>("PopupHelicopter", "Hide", &PopupHelicopter::Hide);
    IsShow<PopupHelicopter>("PopupHelicopter");
    DriverRegistry::RegisterComponentField<HelicopterSlot>("HelicopterSlot", "Id",
                                                           [](const HelicopterSlot& s) { return s.Id(); });
    // The paint on a helicopter model: the menu's and the level's.
    DriverRegistry::RegisterComponentField<HelicopterTexture>(
        "HelicopterTexture", "PaintedId", [](const HelicopterTexture& paint) { return paint.PaintedId(); });
    Method<PopupOutFit>("PopupOutFit", "Show", &PopupOutFit::Show);
    Method<PopupOutFit>("PopupOutFit", "Hide", &PopupOutFit::Hide);
    IsShow<PopupOutFit>("PopupOutFit");
    DriverRegistry::RegisterComponentField<OutFitSlot>("OutFitSlot", "Id",
                                                       [](const OutFitSlot& s) { return s.Id(); });
    Method<PopupSetting>("PopupSetting", "Show", &PopupSetting::Show);
    Method<PopupSetting>("PopupSetting", "Hide", &PopupSetting::Hide);
    // Registered by hand because the IsShow helper cannot give the field this name.
    Value<PopupSetting>("PopupSetting", "_isShow",
                        [](const PopupSetting& panel) { return json(panel.IsShow()); });
    Method<PopupRate>("PopupRate", "Show", &PopupRate::Show);
    Method<PopupRate>("PopupRate", "Hide", &PopupRate::Hide);
    MethodInt<PopupRate>("PopupRate", "OnClickStar", &PopupRate::OnClickStar);
    IsShow<PopupRate>("PopupRate");
    // GetRate is called without an object, so this value does not depend on one being live.
    DriverRegistry::RegisterValue("RemoteConfigExecute", "GetRate",
                                  []() -> std::optional<json> { return RemoteConfigExecute::GetRate(); });
    IsShow<PopupWeapon>("PopupWeapon");
    IsShow<PopupTryGun>("PopupTryGun");
    Value<PopupTryGun>("PopupTryGun", "_type", [](const PopupTryGun& popup) { return json(popup.Type()); });
    IsShow<PopupWin>("PopupWin");
    IsShow<PopupLose>("PopupLose");
    IsShow<PopupPause>("PopupPause");
    IsShow<PopupComingSoon>("PopupComingSoon");
    // Visibility belongs to the PopupBase it refers to. A missing base reads as false, whereas a
    // missing PopupConfirm gives no value at all.
    Value<PopupConfirm>("PopupConfirm", "IsShow", [](const PopupConfirm& popup) {
        return json(popup.PopupBase && popup.PopupBase->IsShow());
    });
    Value<PopupWin>("PopupWin", "_totalMoney",
                    [](const PopupWin& popup) { return json(popup.TotalMoney()); });
    Value<PanelAim_UI>("PanelAim_UI", "IsLeft",
                       [](const PanelAim_UI& panel) { return json(panel.IsLeft()); });
    Value<PanelKill_UI>("PanelKill_UI", "TotalKill",
                        [](const PanelKill_UI& panel) { return json(panel.TotalKill()); });

    Value<GiantMode>("GiantMode", "_totalHostage",
                     [](const GiantMode& mode) { return json(mode.TotalHostage()); });
    Value<LevelGiant>("LevelGiant", "_totalEnemy",
                      [](const LevelGiant& level) { return json(level.TotalEnemy()); });
    DriverRegistry::RegisterComponentField<EnemySuperGiantController>(
        "EnemySuperGiantController", "IsDeath",
        [](const EnemySuperGiantController& giant) { return giant.IsDeath(); });
    // The floating labels ("HELP", "HEADSHOT", "+1"): active while one shows.
    DriverRegistry::RegisterComponent<FloatText>("FloatText");
    DriverRegistry::RegisterComponentField<CarGiant>("CarGiant", "IsDeath",
                                                     [](const CarGiant& car) { return car.IsDeath(); });
    // Until the menu has the Giant map, its play button is reached while the menu is up.
    DriverRegistry::RegisterMethod(
        "PopupGiantMap", "OnClickPlay", [] { return MenuManager::Existing() != nullptr; },
        [](const json&) -> std::optional<std::string> {
            PopupGiantMap::Instance()->OnClickPlay();
            return std::nullopt;
        });

    // Searches the world at each read. With no helicopter the value is empty, so a reader can tell
    // absence from a living one's false.
    DriverRegistry::RegisterValue("HellicopterController", "IsDeath", []() -> std::optional<json> {
        const HellicopterController* helicopter = engine::FindObjectOfType<HellicopterController>();
        if (!helicopter)
            return std::nullopt;
        return json(helicopter->IsDeath());
    });
    Value<BossMode>("BossMode", "_currentHealth",
                    [](const BossMode& mode) { return json(mode.CurrentHealth()); });
    // Both boss flags share this search-and-read path. The inner lambda copies the member pointer
    // because this helper's arguments are gone when the value is read, and the getter is applied
    // to whichever BossController the search finds at that moment.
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
