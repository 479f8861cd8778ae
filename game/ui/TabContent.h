#pragma once
// The content panel of a shop tab: it redraws itself from the save record every time it is shown.
#include "game/foundation/MonoBase.h"

class TabContent : public MonoBase {
public:
    void OnEnable() override { ShowContent(); }
    virtual void ShowContent() {}
};
