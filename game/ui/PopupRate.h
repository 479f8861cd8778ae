#pragma once
// The rating request: opens on the menu once, when the Rescue progress reaches the remotely set
// level, and never after a rating. Five stars open the game's store page.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/PopupBase.h"

class PopupRate : public SingletonGame<PopupRate> {
public:
    static constexpr float CloseDelay = 1.0f;

    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::GameObject> PanelThank;
    // The five stars in order.
    std::vector<engine::Ref<engine::GameObject>> StarList;

    void Start() override;

    void Show();
    // `star` is 1 to 5.
    void OnClickStar(int star);
    void Hide();
    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }

private:
    engine::Routine HideRoutine();
};
