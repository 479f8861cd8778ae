#include "game/helicopter/HelicoperDecor.h"

#include "game/sound/SoundManager.h"

void HelicoperDecor::Show() {
    if (Helicopter)
        Helicopter->CurrentHelicopterTexture();
    CheckSound();
}

void HelicoperDecor::CheckSound() {
    if (!AudioPlay)
        return;
    if (!SoundManager::IsSoundOn())
        AudioPlay->Pause();
    else if (!AudioPlay->isPlaying()) {
        // From a pause the loop goes on where it stopped; from a stop it starts.
        AudioPlay->UnPause();
        if (!AudioPlay->isPlaying())
            AudioPlay->Play();
    }
}
