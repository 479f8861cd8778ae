#pragma once
// Builds the scene's navigation mesh from the city's ground and buildings when the city is created,
// so the zombies of the level can find their way through the streets from the first frame. A building
// that falls leaves physics at once and the mesh before the crowd's next step.
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshBuildSettings.h"
#include "game/foundation/MonoBase.h"

class CityNavigation : public MonoBase {
public:
    // Zombies are about a metre across; half a metre cells keep one-lane gaps between buildings open.
    static engine::NavMeshBuildSettings Settings();

    void Awake() override;

    // Takes a building out of the city: out of the physics world and the navigation build at once,
    // destroyed at the end of the frame, and the mesh built again for the tiles it stood on, so the
    // zombies and giants walk through its lot from then on.
    static void Demolish(engine::GameObject& building);

    bool Built() const { return _built; }

private:
    bool _built = false;
};
