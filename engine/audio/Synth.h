#pragma once
// Building blocks for the game's procedural sounds: oscillators, noise, envelopes, filters and a
// small sequencer for looping music. Everything is mono float at 44.1 kHz and deterministic (noise
// has its own seed and never touches the game's random generator).
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::Synth {

inline constexpr int SampleRate = AudioClip::DefaultFrequency;

enum class Wave { Sine, Square, Triangle, Saw };

// Attack to full level, decay to the sustain level, hold, release to silence at the very end.
struct Envelope {
    float attack = 0.005f;  // seconds
    float decay = 0.05f;    // seconds
    float sustain = 0.7f;   // level 0..1
    float release = 0.05f;  // seconds
};

int Samples(float seconds);
float MidiToHz(int midiNote);

std::vector<float> Tone(float hz, float seconds, Wave wave = Wave::Sine, float amplitude = 0.5f);
// Exponential sweep from `fromHz` to `toHz` (a falling chirp is a thump, a rising one a whoosh).
std::vector<float> Chirp(float fromHz, float toHz, float seconds, Wave wave = Wave::Sine,
                         float amplitude = 0.5f);
std::vector<float> Noise(float seconds, float amplitude = 0.5f, uint32_t seed = 1);
// Several tones at once, each at `amplitude` / count (chords, metallic clangs).
std::vector<float> Chord(std::span<const float> hz, float seconds, Wave wave = Wave::Sine,
                         float amplitude = 0.5f);

void ApplyEnvelope(std::vector<float>& samples, const Envelope& envelope);
// Exponential fade: the level halves every `halfLife` seconds (struck and plucked sounds).
void ApplyDecay(std::vector<float>& samples, float halfLife);
void LowPass(std::vector<float>& samples, float cutoffHz);
void HighPass(std::vector<float>& samples, float cutoffHz);
// Adds `sound` × gain starting at `atSeconds`, growing `into` when the sound runs past its end.
void MixInto(std::vector<float>& into, std::span<const float> sound, float atSeconds = 0, float gain = 1);
// Same, but wraps what runs past the end round to the start (seamless loops).
void MixLooped(std::vector<float>& into, std::span<const float> sound, float atSeconds, float gain = 1);
// Scales so the loudest sample is `peak` (silence stays silent).
void Normalize(std::vector<float>& samples, float peak);
// Short fades at both ends so a one-shot never clicks.
void Declick(std::vector<float>& samples, float seconds = 0.003f);

struct Note {
    int midi = -1;  // below 0: a rest
    float beats = 1;
};

// Each note sounds for most of its length with `envelope`; the result is exactly the notes' beats long,
// MelodySamples long.
std::vector<float> Melody(std::span<const Note> notes, float bpm, Wave wave, const Envelope& envelope,
                          float amplitude = 0.5f);
size_t MelodySamples(std::span<const Note> notes, float bpm);
// One character per step of `stepBeats`: 'k' kick, 's' snare, 'h' closed hat, 'o' open hat, '.' rest.
// Tails that run past the end wrap round, so the pattern loops without a seam.
std::vector<float> Drums(std::string_view pattern, float bpm, float stepBeats = 0.5f, float amplitude = 0.5f);
size_t DrumsSamples(std::string_view pattern, float bpm, float stepBeats = 0.5f);

struct MusicLoop {
    float bpm = 120;
    std::vector<Note> lead, bass;  // the shorter part repeats to fill the longer
    std::string_view drums;        // repeats likewise, in eighth notes
    Wave leadWave = Wave::Triangle, bassWave = Wave::Saw;
    float leadGain = 0.5f, bassGain = 0.35f, drumGain = 0.45f;
    float leadCutoff = 6000, bassCutoff = 900;
};

// As long as its longest part, seamless when repeated, normalised to a comfortable music level.
std::vector<float> RenderLoop(const MusicLoop& loop);
// The length RenderLoop gives `loop`, without rendering it.
size_t LoopSamples(const MusicLoop& loop);

}  // namespace engine::Synth
