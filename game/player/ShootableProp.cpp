/*
 * Raises the hit flag before OnHit, and repeats OnHit on later hits.
 */
#include "game/player/ShootableProp.h"

void ShootableProp::MarkHit() {
    isHit = true;
    OnHit();
}
