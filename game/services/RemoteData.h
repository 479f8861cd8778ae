#pragma once
// The remote values received in this run (memory only): the app-open switch (below 2 on, 2 or more
// off) and the Rescue level of the rating prompt (0 for none given).
struct RemoteData {
    int AdsOpenApp = 0;
    int RateLevel = 0;
};
