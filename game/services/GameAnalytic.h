#pragma once
// The game's analytics events: the one place where their names and parameters are formed. Level
// numbers are the stored next level of the current game type (GameManager::GameType) at the moment of
// sending. Every operation sends inside a guard: a failing analytics service is logged and the game
// goes on; nothing is retried or queued.
class GameAnalytic {
public:
    // A level is put into the game scene: the funnel event, the play event, the equipped gun.
    static void PlayLevelFunnel();
    static void PlayLevel();
    static void WeaponEquip(int id);

    static void PlayLevelWin();
    static void PlayLevelLose();
    static void PlayLoseLevelFunnel();
    // Seconds played before the loss, as decimal text; the Giant type sends nothing.
    static void TimeDie(int time);

    static void ThrowGrenade(int number);
    static void WatchAds(int id);

    static void InterClick();
    // "i_inter", then the ads funnel event of the game type and level in force.
    static void InterAds();
    static void InterShowError();
    static void InterLoadError();
    static void RewardAds();
    static void InterRewardAds();
    static void OpenAds();

private:
    static void PlayAdsLevelFunnel();
};
