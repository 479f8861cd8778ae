#pragma once
// The game scene's controller. When the scene opens it finds the player and the helicopter, puts the
// level of the chosen game type and progress into the scene and counts the seconds played; it carries
// the two outcomes of a level, Win and Lose, which it runs when the session raises LevelWon or
// LevelLost. The statics are the session's state (GameSession) under their own names and outlive the
// scene: GameType carries the menu's choice into the game scene and into replays; the others are set
// again each time the scene opens and must not be read before that.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/SingletonGame.h"
#include "game/models/GameData.h"
#include "game/session/GameSession.h"

class Character;
class HellicopterController;

class GameManager : public SingletonGame<GameManager> {
public:
    static inline GameEnum::GameType& GameType = GameSession::Current().GameType;
    static inline engine::Ref<Character>& Player = GameSession::Current().Player;
    static inline engine::Ref<HellicopterController>& Helicopter = GameSession::Current().Helicopter;
    static inline bool& IsBlood = GameSession::Current().IsBlood;
    // Set by the first end-of-level popup to open; the other then refuses to open.
    static inline bool& IsEndGame = GameSession::Current().IsEndGame;

    static constexpr float WinPopupDelay = 3.0f;

    void Awake() override;

    // Puts the level template of GameType and the stored progress into the scene, at the top level
    // and named after the template, and reports the start of play. A missing template leaves the
    // scene without a level.
    void LoadLevel();
    // Fade to black; at full black normal time, then the win popup at once for boss and giant
    // levels, else the helicopter's finishing flight and the win popup 3 s later.
    void Win();
    // The lose popup, the end of the time count and the death-time report.
    void Lose();

    // The pool name of the hit effect under the blood setting.
    static std::string_view GetBlood();
    // "Level_12", "G_Level_3", "M_Level_1": the template of a game type at the stored progress;
    // empty for a value outside the three types.
    static std::string LevelTemplateName(GameEnum::GameType type, const GameData& data);
    // Whether this build has that level (the campaign grows level by level).
    static bool LevelShipped(GameEnum::GameType type, const GameData& data);

    // Whole seconds of game time since the scene opened, until the level ended.
    int PlayedSeconds() const { return _time; }

private:
    engine::Routine TimeRoutine();
    engine::Routine WinRoutine();
    void StopTime();

    int _time = 0;
    GameSession::Subscription _onWon;
    GameSession::Subscription _onLost;
};
