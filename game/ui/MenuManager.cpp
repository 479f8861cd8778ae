/*
 * Each button handler opens one popup through its singleton and leaves the rest to it. Only the
 * start button also sets the game type, which is static in GameManager and so needs no GameManager
 * object in the menu.
 */
#include "game/ui/MenuManager.h"

#include "game/sound/SoundUtils.h"
#include "game/ui/GameManager.h"
#include "game/ui/PopupGiantMap.h"
#include "game/ui/PopupHelicopter.h"
#include "game/ui/PopupMap.h"
#include "game/ui/PopupMatrixMap.h"
#include "game/ui/PopupSetting.h"
#include "game/ui/PopupTryGun.h"
#include "game/ui/PopupWeapon.h"

void MenuManager::Awake() {
    SingletonGame::Awake();
    SoundUtils::Menu();
}

void MenuManager::OnClickStartGame() {
    // Set before the popup opens, replacing whatever type was chosen earlier.
    GameManager::GameType = GameEnum::GameType::Rescue;
    PopupTryGun::Instance()->Show();
}

void MenuManager::OnClickMap() {
    PopupMap::Instance()->Show();
}

void MenuManager::OnClickGiant() {
    PopupGiantMap::Instance()->Show();
}

void MenuManager::OnClickMatrix() {
    PopupMatrixMap::Instance()->Show();
}

void MenuManager::OnClickGun() {
    PopupWeapon::Instance()->Show();
}

void MenuManager::OnClickHelicopter() {
    PopupHelicopter::Instance()->Show();
}

void MenuManager::OnClickSetting() {
    PopupSetting::Instance()->Show();
}
