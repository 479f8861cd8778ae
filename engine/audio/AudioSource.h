#pragma once
// Plays clips on a game object: one main clip (music, loops, footsteps) with play, delayed play,
// pause and stop, plus any number of overlapping one-shots. Its state is kept on the audio clock
// (see AudioDevice), so isPlaying and time read the same with a sound device or without one.
//
// isPlaying is true while the main clip or any one-shot is sounding (or waiting out a PlayDelayed
// delay), false while paused. A non-looping main clip ends by itself after its length. Stop, Pause
// and UnPause act on the one-shots too; disabling the behaviour or deactivating its object stops
// everything.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const AudioClipPtr& clip() const { return _clip; }
    // Changing the clip stops the main clip.
    void SetClip(AudioClipPtr clip);
    float volume() const { return _volume; }
    // Clamped to [0, 1]; applies at once to what is playing.
    void SetVolume(float volume);
    bool loop() const { return _loop; }
    // Switched off mid-play, the current pass still plays to its end.
    void SetLoop(bool loop);

    // Starts the main clip from the beginning (restarting it if it plays).
    void Play();
    void PlayDelayed(float delaySeconds);
    // Plays `clip` at volume × volumeScale over whatever plays; the main clip is left alone.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    bool isPlaying() const;
    // Seconds into the main clip; 0 when it is not playing, frozen while paused.
    float time() const;

    void OnDisable() override;

private:
    friend class AudioDevice;
    struct OneShot {
        AudioClipPtr clip;
        double start = 0;
        float volumeScale = 1;
        int voice = 0;
    };

    double Clock() const;
    bool MainSounding(double clock) const;
    void StopMain();
    void EndMainVoice();
    void StartMainVoice();
    void TrimOneShots(double clock);
    // Called by the device once a frame.
    void Sync(double now);

    AudioClipPtr _clip;
    float _volume = 1;
    bool _loop = false;

    bool _playing = false;  // Play or PlayDelayed was called and neither Stop nor the end came
    bool _paused = false;
    double _pausedAt = 0;
    double _start = 0;  // audio clock at which the main clip's first sample plays (later while delayed)
    int _voice = 0;
    bool _voiceLoops = false;
    bool _voicePending = false;  // a delayed start the mixer has not begun yet
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
