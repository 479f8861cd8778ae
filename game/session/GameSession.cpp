/*
 * Holds the one session and routes balance changes through the saved models before listeners hear
 * of them.
 */
#include "game/session/GameSession.h"

#include "game/foundation/PoolConstants.h"
#include "game/models/GameModels.h"

GameSession& GameSession::Current() {
    // Never destroyed: scene objects that listen may outlive static destruction order at exit.
    static GameSession* session = new GameSession();
    return *session;
}

// The models' setters take the signed change, not a new total. The event carries the balance read
// back afterwards, so with 30 in hand a change of -50 reports 0, not -20.
void GameSession::ChangeCurrency(Currency currency, int delta) {
    switch (currency) {
        case Currency::Money:
            GameModels::SetMoney(delta);
            break;
        case Currency::Energy:
            GameModels::SetEnergy(delta);
            break;
        case Currency::MatrixPhone:
            GameModels::SetMatrixPhone(delta);
            break;
    }
    CurrencyChanged.Invoke(currency, Balance(currency));
}

std::string_view GameSession::BloodEffect() const {
    return IsBlood ? PoolConstants::FX_Blood : PoolConstants::FX_No_Blood;
}

int GameSession::Balance(Currency currency) {
    const GameData& data = GameModels::GetData();
    switch (currency) {
        case Currency::Money:
            return data.Money;
        case Currency::Energy:
            return data.Energy;
        case Currency::MatrixPhone:
            return data.MatrixPhone;
    }
    // Reached only with a value outside the enum.
    return 0;
}

// Works in place, so references obtained from Current() stay valid.
void GameSession::Reset() {
    GameType = GameEnum::GameType::Rescue;
    Player = {};
    Helicopter = {};
    IsBlood = false;
    IsEndGame = false;
    LevelStarted.Clear();
    LevelWon.Clear();
    LevelLost.Clear();
    EnemyDied.Clear();
    ShotLanded.Clear();
    Blasted.Clear();
    ShotStruck.Clear();
    CurrencyChanged.Clear();
}
