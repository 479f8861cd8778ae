#pragma once
// The house advertisements the stand-in networks show, taken in turn so that one run always shows
// the same sequence.
#include "sdk/AdCreative.h"

namespace sdk {

class AdCreatives {
public:
    static AdCreative Next(bool rewarded);
    static AdCreative AppOpen();
    static void Reset();
};

}  // namespace sdk
