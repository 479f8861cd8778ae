#pragma once
// The bot's run through the game when it plays on its own (--autoplay without the driver): it starts
// the next level from the menu, lets the bot play it, reports the outcome on standard output, and
// moves on from the end-of-level popup (the next level after a win, a replay after a loss), through
// the same handlers the driver's "call" reaches. In the menu it first buys and equips the best gun
// its coins pay for, through the shop's slots. Once the Rescue campaign is over (the coming-soon
// notice answers the play button) it closes the notice and plays the Giant waves, then the Matrix
// waves, from their maps' play buttons, while it has the energy or phones they cost. After the asked
// number of levels, or when nothing is left to play, it ends the run.
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"

class AutoplayRun final : public engine::FrameHooks {
public:
    struct Outcome {
        std::string Level;  // "Level_1"
        std::string Mode;   // the level's sub-mode: "Hostage", "KillAll", ...
        bool Won = false;
        int Seconds = 0;
        int Kills = 0;
    };

    // One of the game's frame services (GameSetup lists it); it does nothing until started.
    static AutoplayRun& Instance();
    // Starts the run; `levels` of 0 or less plays on until stopped.
    static void Start(int levels);

    const std::vector<Outcome>& outcomes() const { return _outcomes; }
    // The run has ended: its levels are played, or nothing is left to play.
    bool finished() const { return _finished; }
    // "Level_1 Hostage: won in 64 s, 23 kills"
    static std::string Describe(const Outcome& outcome);

    void OnEndOfFrame() override;
    // The clock went back to zero: the run is dropped.
    void OnReset() override;

private:
    AutoplayRun() = default;
    void InMenu();
    // Between levels the bot spends its coins through the shop's gun slots; true once done.
    bool Shop();
    // After the campaign: opens the next wave map with waves left and entry to pay, and taps its
    // play button; ends the run when there is none.
    void PlayWaves();
    void InGame();
    void Finish(bool won);
    // Prints the run's totals (levels, wins, simulated and wall time) and ends the process.
    void End();

    bool _started = false;
    bool _finished = false;
    std::chrono::steady_clock::time_point _wallStart;
    int _levels = 0;
    std::string _scene;
    double _sceneSince = 0;
    double _endedAt = -1;
    bool _startAsked = false;
    bool _shopped = false;
    bool _reported = false;
    // The campaign's notice has been seen: the run goes on in the wave maps.
    bool _campaignOver = false;
    double _mapOpenedAt = -1;
    Outcome _current;
    std::vector<Outcome> _outcomes;
};
