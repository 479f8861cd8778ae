#pragma once
// A follow-up offer of the win popup.
//
// Partial stand-in: offers nothing until the rewarded offers land with the advertising issue.
#include "game/foundation/MonoBase.h"

class Ads_Prize : public MonoBase {
public:
    void Show() {}
};
