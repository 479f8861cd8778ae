#pragma once
// One outfit of the outfit locker: owned (equipped or not), open and had for a rewarded
// advertisement, or locked.
#include "game/models/OutFitConfig.h"
#include "game/ui/AdItemSlot.h"

class OutFitSlot : public AdItemSlot {
public:
    ::OutFitConfig OutFitConfig;

    OutFitSlot();
    void Config(const ::OutFitConfig& row);

protected:
    void UnEquipOthers() override;
    void Redraw() override { Config(OutFitConfig); }
};
