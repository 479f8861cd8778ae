#pragma once
// A generic yes/no dialog any screen may open. Show returns the popup so the adjusters chain:
//
//     PopupConfirm::Instance()->Show("Reset", "Start over?", onYes, {})->HideNo()->EditTextYes("OK");
//
// An empty action keeps the one stored by an earlier Show; Hide (after any answer) empties both.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/PopupBase.h"

class PopupConfirm : public SingletonGame<PopupConfirm> {
public:
    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::Text> TxtMessage;
    engine::Ref<engine::Text> TxtTitle;
    engine::Ref<engine::Text> TxtNo;
    engine::Ref<engine::Text> TxtYes;
    engine::Ref<engine::GameObject> ButtonYes;
    engine::Ref<engine::GameObject> ButtonNo;
    std::function<void()> YesCallback;
    std::function<void()> NoCallback;

    PopupConfirm* Show(const std::string& title, const std::string& text, std::function<void()> yes,
                       std::function<void()> no);
    PopupConfirm* HideYes();
    PopupConfirm* HideNo();
    PopupConfirm* EditTextYes(const std::string& text);
    PopupConfirm* EditTextNo(const std::string& text);

    void OnClickYes();
    void OnClickNo();
    void OnClickExit();
    void Hide();
};
