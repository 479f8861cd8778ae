#pragma once
// Which kind of request leads AdsShow to an interstitial.
#include <cstdint>

enum class AdsShowType : int32_t { Direct = 0, Event = 1, Interspersed = 2 };
