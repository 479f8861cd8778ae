#pragma once
// The player's first-person character.
//
// Partial stand-in: only the type the game session finds in the scene. The player issue replaces it
// with the character and its weapon actions.
#include "game/foundation/MonoBase.h"

class Character : public MonoBase {};
