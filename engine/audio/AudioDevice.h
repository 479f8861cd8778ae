#pragma once
// The sound output. Open() starts SDL_mixer on the system's device; when asked for silence (headless
// runs), when SDL_AUDIODRIVER is "dummy", or when no device opens, it stays silent and says why in
// the log. Either way every AudioSource keeps its full state and timing, so the game behaves the
// same with or without sound.
//
// Playback runs on the unscaled clock (real time in a window, 1/60 s per frame headless), not on
// game time: slow motion neither stretches nor pitches sounds, and a clip that is 0.5 s long stops
// reporting isPlaying 0.5 unscaled seconds after it started. Game-time waits built around a clip's
// length (pooled players returned after length + 0.15 s) therefore keep a player a little longer
// under slow motion, never too short.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/FrameHooks.h"

namespace engine {

class AudioSource;

struct AudioDeviceOptions {
    bool silent = false;  // headless: no device at all
    int frequency = 44100;
    int bufferFrames = 1024;
    int mixChannels = 32;  // sounds that can be heard at once; more keep their state but stay quiet
};

class AudioDevice final : public FrameHooks {
public:
    static AudioDevice& Instance();

    // Opens the device (silent or real). True when real sound plays.
    static bool Open(const AudioDeviceOptions& options = {});
    static void Close();
    static bool isOpen();
    static bool isSilent();
    // The clock all playback runs on.
    static double Now();
    // Sounds the mixer is playing for sources right now (0 when silent).
    static int audibleVoices();

    // Starts delayed sounds, lets finished ones go and re-arms loops switched on mid-play.
    void OnEndOfFrame() override;

private:
    friend class AudioSource;
    friend class AudioClip;
    struct Mixer;
    AudioDevice();
    ~AudioDevice() override;

    // Voices are the mixer's side of a playing sound; id 0 means none (silent, or out of channels).
    int StartVoice(const AudioClipPtr& clip, float volume, bool loop);
    void StopVoice(int voice);     // cuts it off now
    void ReleaseVoice(int voice);  // forgets it and lets the mixer finish the tail
    void PauseVoice(int voice, bool paused);
    void SetVoiceVolume(int voice, float volume);
    void ForgetClip(const AudioClip* clip);
    void AddSource(AudioSource* source);
    void RemoveSource(AudioSource* source);

    std::unique_ptr<Mixer> _mixer;  // null while silent
    std::vector<AudioSource*> _sources;
    int _nextVoice = 1;  // kept across reopening so stale ids never name a new voice
    bool _open = false;
};

}  // namespace engine
