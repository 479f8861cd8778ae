#pragma once
// Switches the scene's render settings between the environment sets and tells listeners which set
// is in force. On its first frame it picks the set of the scene: Standard in the menu; in the game
// scene Standard for Rescue, Matrix for Matrix, and for Giant the scene keeps its own settings.
// Each set is its look at noon; the level's time of day grades it (TimeOfDayLook) as it is applied.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "game/flow/Enviroment.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/SingletonGame.h"

class EnviromentManager : public SingletonGame<EnviromentManager> {
public:
    std::vector<Enviroment> EnviromentList;  // at most one per Id
    engine::Event<GameEnum::EnviromentType> EnviromentCallback;

    void Start() override;

    // Applies the set of `type` and notifies the listeners; a type without a set changes nothing and
    // notifies no one.
    void Change(GameEnum::EnviromentType type);
    // The set applied last (Standard before any).
    GameEnum::EnviromentType Current() const { return _current; }

    // The time of day the sets are graded by (noon until a level sets its own); a set already
    // applied is applied again under the new light.
    void SetTimeOfDay(GameEnum::TimeOfDay time);
    GameEnum::TimeOfDay TimeOfDay() const { return _time; }

private:
    GameEnum::EnviromentType _current = GameEnum::EnviromentType::Standard;
    GameEnum::TimeOfDay _time = GameEnum::TimeOfDay::Noon;
    bool _applied = false;
    // The light's own rotation, where the noon sets leave it.
    std::optional<engine::Quaternion> _sunRotation;
};
