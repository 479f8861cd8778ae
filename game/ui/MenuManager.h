#pragma once
// The menu scene's controller: starts the menu music when created and routes the menu buttons to
// the popups. Starting a level always plays the Rescue type.
#include "game/foundation/SingletonGame.h"

class MenuManager : public SingletonGame<MenuManager> {
public:
    void Awake() override;

    void OnClickStartGame();
    void OnClickMap();
    void OnClickGiant();
    void OnClickMatrix();
    void OnClickGun();
    void OnClickHelicopter();
    void OnClickSetting();
};
