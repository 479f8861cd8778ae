#pragma once
// What sets the Giant and the Matrix map apart: when it opens, whose progress it tracks, what one
// start needs, and the environment it shows while open.
#include "game/foundation/GameEnum.h"
#include "game/models/GameData.h"
#include "game/session/GameSession.h"

struct WaveMapRules {
    GameEnum::GameType Type;
    // The map opens once the Rescue progress is above this.
    int OpensAfterRescue;
    int Waves;
    Currency Entry;
    const char* NoEntryText;
    // The environment the menu switches to while the map is open; Standard keeps the menu's own.
    GameEnum::EnviromentType Look;

    int Progress(const GameData& data) const {
        return Type == GameEnum::GameType::Giant ? data.MaxLevelGiant : data.MaxLevelMatrix;
    }
    bool IsOpen(const GameData& data) const { return data.MaxLevelRescue > OpensAfterRescue; }
};

inline constexpr WaveMapRules GiantMapRules{
    GameEnum::GameType::Giant,         10, 10, Currency::Energy, "Not enough energy.",
    GameEnum::EnviromentType::Standard};
inline constexpr WaveMapRules MatrixMapRules{
    GameEnum::GameType::Matrix,      20, 10, Currency::MatrixPhone, "Not enough phone.",
    GameEnum::EnviromentType::Matrix};
