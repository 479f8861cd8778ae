#pragma once
// The win popup's offer of a helicopter whose unlock progress is complete.
//
// Partial stand-in: until the rewarded offers land, the offer is declined at once, as a player
// tapping "no thanks" would: the helicopter becomes available in the hangar, the progress starts
// again and the win popup goes on to its prize.
#include "game/foundation/MonoBase.h"
#include "game/models/HelicopterConfig.h"

class Ads_HelicopterClaim : public MonoBase {
public:
    void Show(const HelicopterConfig& row);
    void OnClickNoThanks();

private:
    HelicopterConfig _c;
};
