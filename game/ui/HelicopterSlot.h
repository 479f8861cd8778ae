#pragma once
// One helicopter of the hangar: owned (equipped or not), declined once and waiting for a rewarded
// advertisement, or locked until its progress bar offers it.
#include "game/models/HelicopterConfig.h"
#include "game/ui/AdItemSlot.h"

class HelicopterSlot : public AdItemSlot {
public:
    HelicopterSlot();

    const ::HelicopterConfig& HelicopterConfig() const { return _row; }
    void Config(const ::HelicopterConfig& row);

protected:
    void UnEquipOthers() override;
    void Redraw() override { Config(_row); }
    void ShowEquipped() override;

private:
    ::HelicopterConfig _row;
};
