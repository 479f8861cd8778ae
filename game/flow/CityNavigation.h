#pragma once
// Builds the scene's navigation mesh from the city's ground and buildings when the city is created,
// so the zombies of the level can find their way through the streets from the first frame.
#include "engine/nav/NavMeshBuildSettings.h"
#include "game/foundation/MonoBase.h"

class CityNavigation : public MonoBase {
public:
    // Zombies are about a metre across; half a metre cells keep one-lane gaps between buildings open.
    static engine::NavMeshBuildSettings Settings();

    void Awake() override;

    bool Built() const { return _built; }

private:
    bool _built = false;
};
