#pragma once
// One tab of a TabManager (the nearest one among its parents): a tap shows its content alone.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Image.h"

class TabManager;

class TabButton : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> TabImage;
    std::shared_ptr<engine::Sprite> TabActiveSprite;
    std::shared_ptr<engine::Sprite> TabDeActiveSprite;
    engine::Ref<engine::GameObject> TabContent;

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    void Set();
    void DeActiveTab();

private:
    engine::Ref<TabManager> _tabManager;
};
