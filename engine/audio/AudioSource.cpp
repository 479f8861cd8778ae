/*
 * Keeps a source's playback state by the clock and steers mixer voices to follow it. What
 * isPlaying and time report comes from start times and clip lengths, not from the mixer, so a
 * source whose voice is 0 behaves the same. The play, pause and stop calls act at once; Sync, run
 * at the end of each frame while the device is open, starts delayed sounds, retires finished ones
 * and swaps in looping voices.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
AudioDevice& Device() {
    return AudioDevice::Instance();
}
}  // namespace

AudioSource::AudioSource() {
    Device().AddSource(this);
}

AudioSource::~AudioSource() {
    Stop();
    Device().RemoveSource(this);
}

// Stands still while paused, so positions hold.
double AudioSource::Clock() const {
    return _paused ? _pausedAt : AudioDevice::Now();
}

// Also true during a delay: a 0.5 s clip delayed by 1 s counts as sounding for 1.5 s.
bool AudioSource::MainSounding(double clock) const {
    if (!_playing || !_clip || _clip->sampleCount() == 0)
        return false;
    return _loop || clock < _start + _clip->lengthAsDouble();
}

// Setting the same clip again leaves it playing; another one stops the main sound and waits for
// Play.
void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == _clip)
        return;
    StopMain();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    Device().SetVoiceVolume(_voice, _volume);
    for (const OneShot& shot : _oneShots) Device().SetVoiceVolume(shot.voice, _volume * shot.volumeScale);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop)
        return;
    const double clock = Clock();
    if (!loop && MainSounding(clock) && _clip) {
        // Let the pass in progress finish: move the start to the beginning of the current pass.
        const double length = _clip->lengthAsDouble();
        const double position = clock - _start;
        // With a 2 s clip started at 10 and the clock at 15, two full passes move the start to 14,
        // so the sound ends at 16.
        if (position > 0)
            _start += std::floor(position / length) * length;
    }
    _loop = loop;
}

void AudioSource::Play() {
    UnPause();
    StopMain();
    if (!_clip)
        return;
    _playing = true;
    _start = AudioDevice::Now();
    StartMainVoice();
}

void AudioSource::PlayDelayed(float delaySeconds) {
    UnPause();
    StopMain();
    if (!_clip)
        return;
    _playing = true;
    _start = AudioDevice::Now() + std::max(0.0f, delaySeconds);
    // Sync starts the voice at the first end of frame on or after _start; with no delay it starts
    // right here.
    _voicePending = true;
    if (delaySeconds <= 0)
        StartMainVoice();
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip)
        return;
    // While paused this is the moment of the pause. A shot added at 12 to a source paused at 10
    // starts at 10, and resuming at 15 shifts it to 15, so it plays in full.
    const double clock = Clock();
    TrimOneShots(clock);
    OneShot shot{std::move(clip), clock, std::max(0.0f, volumeScale), 0};
    shot.voice = Device().StartVoice(shot.clip, _volume * shot.volumeScale, false);
    if (_paused)
        Device().PauseVoice(shot.voice, true);  // a paused source holds its new one-shot too
    // Kept even when its voice is 0, so isPlaying still covers its length.
    _oneShots.push_back(std::move(shot));
}

void AudioSource::Pause() {
    if (_paused)
        return;
    _pausedAt = AudioDevice::Now();
    _paused = true;
    Device().PauseVoice(_voice, true);
    for (const OneShot& shot : _oneShots) Device().PauseVoice(shot.voice, true);
}

void AudioSource::UnPause() {
    if (!_paused)
        return;
    // Moving the starts by the length of the pause keeps positions: started at 10, paused at 12,
    // resumed at 15, the start becomes 13 and 2 s still count as played.
    const double shift = AudioDevice::Now() - _pausedAt;
    _start += shift;
    for (OneShot& shot : _oneShots) shot.start += shift;
    _paused = false;
    Device().PauseVoice(_voice, false);
    for (const OneShot& shot : _oneShots) Device().PauseVoice(shot.voice, false);
}

// Clears the pause as well, so the source is not left paused for a later sound.
void AudioSource::Stop() {
    StopMain();
    for (const OneShot& shot : _oneShots) Device().StopVoice(shot.voice);
    _oneShots.clear();
    _paused = false;
}

bool AudioSource::isPlaying() const {
    if (_paused)
        return false;
    const double clock = Clock();
    if (MainSounding(clock))
        return true;
    return std::any_of(_oneShots.begin(), _oneShots.end(),
                       [clock](const OneShot& s) { return clock < s.start + s.clip->lengthAsDouble(); });
}

// Covers the main clip only, and stays 0 until a delayed start is reached.
float AudioSource::time() const {
    const double clock = Clock();
    if (!MainSounding(clock))
        return 0.0f;
    const double position = clock - _start;
    if (position <= 0)
        return 0.0f;
    return static_cast<float>(_loop ? std::fmod(position, _clip->lengthAsDouble()) : position);
}

void AudioSource::OnDisable() {
    Stop();
}

// Drops a pending delayed start too, but leaves one-shots playing.
void AudioSource::StopMain() {
    Device().StopVoice(_voice);
    _voice = 0;
    _playing = false;
    _voicePending = false;
}

void AudioSource::EndMainVoice() {
    // A looping voice never ends by itself; a one-pass voice may still be finishing its last buffer.
    if (_voiceLoops)
        Device().StopVoice(_voice);
    else
        Device().ReleaseVoice(_voice);
    _voice = 0;
}

void AudioSource::StartMainVoice() {
    _voicePending = false;
    _voice = Device().StartVoice(_clip, _volume, _loop);
    // Remembers how this voice was started, since _loop can change while it plays.
    _voiceLoops = _loop;
}

void AudioSource::TrimOneShots(double clock) {
    std::erase_if(_oneShots, [clock](const OneShot& s) {
        if (clock < s.start + s.clip->lengthAsDouble())
            return false;
        Device().ReleaseVoice(s.voice);
        return true;
    });
}

void AudioSource::Sync(double now) {
    if (_paused)
        return;
    TrimOneShots(now);
    if (!_playing || !_clip)
        return;
    if (_voicePending && now >= _start)
        StartMainVoice();
    const double end = _start + _clip->lengthAsDouble();
    // A voice started as looping is halted here once SetLoop(false) has let its last pass run out.
    if (!_loop && now >= end) {
        EndMainVoice();
        _playing = false;
    } else if (_loop && !_voiceLoops && !_voicePending && now >= end) {
        // Looping was switched on during a single pass: carry on from the top, looping.
        EndMainVoice();
        StartMainVoice();
    }
}

}  // namespace engine
