#pragma once
// A row of tabs over their content panels: one tab and its content active at a time, tab 0 on the
// first frame.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class TabButton;

class TabManager : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> ContentList;
    std::vector<engine::Ref<TabButton>> TabButtonList;

    void Start() override;

    // Hides every content and resets every tab, then activates tab `index`; out of range only hides.
    void ActiveTab(int index);
    void HideContent();
};
