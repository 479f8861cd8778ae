#pragma once
// The calls the player's controls and blasts make into subsystems that are built elsewhere: sound
// cues and vibration, the no-capping interstitial, the tutorial hints, the aim panel and the pause.
// Each is a multicast callback that the owning subsystem subscribes to when it starts; without a
// subscriber the call is skipped, so the player works before (and without) those subsystems.
#include "engine/core/Event.h"

namespace OutsideCalls {

// SoundUtils.Grenade(), SoundUtils.ExplosionMedium(), SoundUtils.ExplosionBig().
inline engine::Event<> SoundGrenade;
inline engine::Event<> SoundExplosionMedium;
inline engine::Event<> SoundExplosionBig;
// SoundManager.PlayVibration().
inline engine::Event<> PlayVibration;
// AdsManager.ShowInterNoCapping().
inline engine::Event<> ShowInterNoCapping;
// Tutorial_UI.Hide(), Tutorial_Giant_UI.Hide().
inline engine::Event<> TutorialHide;
inline engine::Event<> TutorialGiantHide;
// PanelAim_UI.ChangeAim().
inline engine::Event<> ChangeAim;
// The pause button's click (desktop Esc and the controller's start button).
inline engine::Event<> Pause;

}  // namespace OutsideCalls
