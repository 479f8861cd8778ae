#pragma once
// Starts the social platform service once per run and reports the app's activation to it. The
// first copy survives scene changes; a copy in a later scene does nothing.
#include "game/foundation/SingletonGame.h"

class VeskExecute : public SingletonGame<VeskExecute> {
public:
    static inline bool IsInit = false;

    void Awake() override;
};
