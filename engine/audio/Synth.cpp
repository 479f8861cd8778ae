/*
 * Computes sounds as buffers of float samples, with no audio files involved. Tone, Chirp, Noise
 * and Chord each return a new buffer, the envelope, decay and filter functions reshape one in
 * place, and MixInto and MixLooped add one buffer to another. Melody and Drums place such sounds
 * on a beat grid, and RenderLoop filters, repeats and sums them into one loop. MelodySamples and
 * DrumsSamples also size the buffers that Melody and Drums fill, so a length asked for in advance
 * matches the rendered one.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine::Synth {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr int kTableSize = 2048;

// A sine table with linear interpolation: the synthesis budget is a few milliseconds for all the
// game's sounds, and std::sin per sample is the bulk of it otherwise.
const std::array<float, kTableSize + 1>& SineTable() {
    // Built on the first call and kept. The extra last entry holds the sine of a full turn, so
    // SineAt can read table[i + 1] even at i = 2047.
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[i] = std::sin(kTwoPi * static_cast<float>(i) / kTableSize);
        return t;
    }();
    return table;
}

// The phase must lie in [0, 1), or the index leaves the table. Phase 0.25 gives x = 512 and f = 0,
// which is the sine's peak of 1.
float SineAt(float phase) {
    const auto& table = SineTable();
    const float x = phase * kTableSize;
    const int i = static_cast<int>(x);
    const float f = x - static_cast<float>(i);
    return table[i] + (table[i + 1] - table[i]) * f;
}

// Runs `next(phase)` once per sample with the wave picked outside the loop; `next` returns the
// phase increment for the following sample (so sweeps can change it). Phase stays in [0, 1).
template <class Step>
void Oscillate(std::vector<float>& out, Wave wave, float amplitude, Step&& step) {
    auto run = [&](auto shape) {
        float phase = 0;
        for (float& s : out) {
            // The sample is written before the phase moves, so a buffer starts at phase 0: the
            // sine at 0, the square and triangle at full level, the saw at its lowest.
            s = amplitude * shape(phase);
            phase += step();
            // Taking off the floor rather than 1 copes with steps above a whole cycle: 2.25
            // becomes 0.25.
            if (phase >= 1.0f)
                phase -= std::floor(phase);
        }
    };
    switch (wave) {
        case Wave::Sine:
            run(SineAt);
            break;
        case Wave::Square:
            run([](float p) { return p < 0.5f ? 1.0f : -1.0f; });
            break;
        case Wave::Triangle:
            run([](float p) { return 4.0f * std::fabs(p - 0.5f) - 1.0f; });
            break;
        case Wave::Saw:
            run([](float p) { return 2.0f * p - 1.0f; });
            break;
    }
}

// An xorshift generator. A state of 0 would stay 0 for good, so Noise replaces seed 0 with 1.
struct Rng {
    uint32_t state;
    float Next() {  // uniform in [-1, 1]
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

}  // namespace

// Rounds to the nearest sample and turns negative times into 0, so callers can cast the result to
// size_t. At 44.1 kHz, 0.1 s is 4410 samples.
int Samples(float seconds) {
    return std::max(0, static_cast<int>(std::lround(seconds * SampleRate)));
}

float MidiToHz(int midiNote) {
    // Note 69 is 440 Hz and 12 notes make an octave, so 81 gives 880 Hz and 57 gives 220 Hz.
    return 440.0f * std::exp2((static_cast<float>(midiNote) - 69.0f) / 12.0f);
}

std::vector<float> Tone(float hz, float seconds, Wave wave, float amplitude) {
    std::vector<float> out(static_cast<size_t>(Samples(seconds)));
    // Cycles per sample: 441 Hz gives 0.01, a wave of 100 samples.
    const float step = hz / SampleRate;
    Oscillate(out, wave, amplitude, [step] { return step; });
    return out;
}

std::vector<float> Chirp(float fromHz, float toHz, float seconds, Wave wave, float amplitude) {
    std::vector<float> out(static_cast<size_t>(Samples(seconds)));
    // Keeps the ratio's exponent from dividing by zero. Both frequencies must be above 0 for the
    // ratio to make sense.
    if (out.empty())
        return out;
    // Frequency multiplies by the same ratio every sample.
    const float ratio = std::pow(toHz / fromHz, 1.0f / static_cast<float>(out.size()));
    float step = fromHz / SampleRate;
    Oscillate(out, wave, amplitude, [&step, ratio] {
        // Returns the step before scaling it, so the first increment is exactly fromHz. From 400
        // to 100 Hz over two samples the ratio is 0.5 and the steps stand for 400 and 200 Hz; toHz
        // is where the next one would be.
        const float current = step;
        step *= ratio;
        return current;
    });
    return out;
}

std::vector<float> Noise(float seconds, float amplitude, uint32_t seed) {
    std::vector<float> out(static_cast<size_t>(Samples(seconds)));
    Rng rng{seed ? seed : 1u};
    for (float& s : out) s = amplitude * rng.Next();
    return out;
}

std::vector<float> Chord(std::span<const float> hz, float seconds, Wave wave, float amplitude) {
    std::vector<float> out(static_cast<size_t>(Samples(seconds)));
    if (hz.empty())
        return out;
    // Sharing the amplitude keeps the sum within it even when all the peaks coincide: 0.6 over
    // three tones is 0.2 each.
    const float each = amplitude / static_cast<float>(hz.size());
    for (float f : hz) MixInto(out, Tone(f, seconds, wave, each));
    return out;
}

void ApplyEnvelope(std::vector<float>& samples, const Envelope& e) {
    const int n = static_cast<int>(samples.size());
    // The stages claim samples in order, each capped by what is left: with 100 samples, an attack
    // of 80 leaves a decay of 50 only 20 and the release none. A stage of length 0 is never
    // entered below, so its division by zero cannot happen.
    const int attack = std::min(n, Samples(e.attack));
    const int decay = std::min(n - attack, Samples(e.decay));
    const int release = std::min(n - attack - decay, Samples(e.release));
    const int releaseStart = n - release;
    for (int i = 0; i < n; ++i) {
        float level;
        if (i < attack)
            level = static_cast<float>(i) / static_cast<float>(attack);
        else if (i < attack + decay)
            level = 1.0f - (1.0f - e.sustain) * static_cast<float>(i - attack) / static_cast<float>(decay);
        else
            level = e.sustain;
        // The release multiplies the level already reached, so it can start from any sustain. Over
        // 4 samples it gives 1, 0.75, 0.5 and 0.25.
        if (i >= releaseStart)
            level *= static_cast<float>(n - i) / static_cast<float>(release);
        samples[i] *= level;
    }
}

void ApplyDecay(std::vector<float>& samples, float halfLife) {
    if (halfLife <= 0)
        return;
    // The per-sample factor that multiplies up to one half over halfLife: 0.01 s spreads the
    // halving over 441 samples.
    const float factor = std::exp2(-1.0f / (halfLife * SampleRate));
    float level = 1.0f;
    for (float& s : samples) {
        s *= level;
        level *= factor;
    }
}

// A one-pole filter: the output moves a fraction alpha of the way to each input, so fast changes
// are smoothed out. A cutoff of 6000 Hz gives an alpha of about 0.46, 900 Hz about 0.11.
void LowPass(std::vector<float>& samples, float cutoffHz) {
    const float rc = 1.0f / (kTwoPi * cutoffHz);
    const float dt = 1.0f / SampleRate;
    const float alpha = dt / (rc + dt);
    float y = 0;
    for (float& s : samples) {
        y += alpha * (s - y);
        s = y;
    }
}

// Passes on the changes between samples and lets a constant level die away.
void HighPass(std::vector<float>& samples, float cutoffHz) {
    const float rc = 1.0f / (kTwoPi * cutoffHz);
    const float dt = 1.0f / SampleRate;
    const float alpha = rc / (rc + dt);
    float y = 0, previous = 0;
    for (float& s : samples) {
        y = alpha * (y + s - previous);
        // The raw input has to be saved before the output overwrites it, as the next step needs
        // the difference between inputs.
        previous = s;
        s = y;
    }
}

// `sound` must not view `into` itself, since growing the vector can move its storage. A negative
// time starts at sample 0.
void MixInto(std::vector<float>& into, std::span<const float> sound, float atSeconds, float gain) {
    const size_t offset = static_cast<size_t>(Samples(atSeconds));
    if (into.size() < offset + sound.size())
        into.resize(offset + sound.size(), 0.0f);
    for (size_t i = 0; i < sound.size(); ++i) into[offset + i] += gain * sound[i];
}

void MixLooped(std::vector<float>& into, std::span<const float> sound, float atSeconds, float gain) {
    if (into.empty())
        return;
    // The start wraps as well: sample 250 in a buffer of 100 lands on 50. The empty check above
    // keeps this modulo from dividing by zero.
    size_t at = static_cast<size_t>(Samples(atSeconds)) % into.size();
    for (float s : sound) {
        into[at] += gain * s;
        if (++at == into.size())
            at = 0;
    }
}

void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::fabs(s));
    if (loudest <= 0)
        return;
    const float scale = peak / loudest;
    for (float& s : samples) s *= scale;
}

void Declick(std::vector<float>& samples, float seconds) {
    // At most half the buffer, so the two fades never overlap. The first and last samples become
    // exactly 0.
    const size_t n = std::min(samples.size() / 2, static_cast<size_t>(Samples(seconds)));
    for (size_t i = 0; i < n; ++i) {
        const float level = static_cast<float>(i) / static_cast<float>(n);
        samples[i] *= level;
        samples[samples.size() - 1 - i] *= level;
    }
}

std::vector<float> Melody(std::span<const Note> notes, float bpm, Wave wave, const Envelope& envelope,
                          float amplitude) {
    const float beat = 60.0f / bpm;
    // Sized up front and filled with MixLooped, which never grows it, so the length stays what
    // MelodySamples reports.
    std::vector<float> out(MelodySamples(notes, bpm));
    float at = 0;
    for (const Note& n : notes) {
        if (n.midi >= 0) {
            // Sounding for 90 % of the note leaves a breath between repeated notes.
            std::vector<float> note = Tone(MidiToHz(n.midi), 0.9f * n.beats * beat, wave, amplitude);
            ApplyEnvelope(note, envelope);
            MixLooped(out, note, at);
        }
        // Rests advance the time too. At 120 bpm a one-beat note sounds for 0.45 s and the next
        // starts after 0.5 s.
        at += n.beats * beat;
    }
    return out;
}

size_t MelodySamples(std::span<const Note> notes, float bpm) {
    float beats = 0;
    // Beats are summed before the single rounding, so rounding errors do not pile up note by note.
    for (const Note& n : notes) beats += n.beats;
    return static_cast<size_t>(Samples(beats * (60.0f / bpm)));
}

size_t DrumsSamples(std::string_view pattern, float bpm, float stepBeats) {
    return static_cast<size_t>(Samples(stepBeats * 60.0f / bpm * static_cast<float>(pattern.size())));
}

std::vector<float> Drums(std::string_view pattern, float bpm, float stepBeats, float amplitude) {
    const float step = stepBeats * 60.0f / bpm;
    std::vector<float> out(DrumsSamples(pattern, bpm, stepBeats));
    if (out.empty())
        return out;

    // Each drum is rendered once and reused for its hits; fixed noise seeds make them identical on
    // every call.
    std::vector<float> kick = Chirp(140, 42, 0.28f, Wave::Sine, 1.0f);
    ApplyDecay(kick, 0.07f);
    std::vector<float> snare = Noise(0.2f, 0.7f, 7);
    HighPass(snare, 1200);
    // The tonal body goes in after the high-pass, which would thin out its 220 to 160 Hz sweep,
    // and before the decay, so both layers fade together.
    MixInto(snare, Chirp(220, 160, 0.2f, Wave::Triangle, 0.5f));
    ApplyDecay(snare, 0.04f);
    std::vector<float> hat = Noise(0.05f, 0.4f, 11);
    HighPass(hat, 6000);
    ApplyDecay(hat, 0.01f);
    std::vector<float> openHat = Noise(0.25f, 0.35f, 13);
    HighPass(openHat, 5000);
    ApplyDecay(openHat, 0.06f);

    for (size_t i = 0; i < pattern.size(); ++i) {
        const float at = step * static_cast<float>(i);
        switch (pattern[i]) {
            case 'k':
                MixLooped(out, kick, at, amplitude);
                break;
            case 's':
                MixLooped(out, snare, at, amplitude);
                break;
            case 'h':
                MixLooped(out, hat, at, amplitude);
                break;
            case 'o':
                MixLooped(out, openHat, at, amplitude);
                break;
            // Any other character is a silent step that still takes its time.
            default:
                break;
        }
    }
    return out;
}

std::vector<float> RenderLoop(const MusicLoop& loop) {
    const Envelope leadEnvelope{0.01f, 0.12f, 0.55f, 0.06f};
    const Envelope bassEnvelope{0.005f, 0.08f, 0.7f, 0.03f};
    // Parts are rendered at full amplitude and balanced by their gains below. The final Normalize
    // sets the overall level, so only the proportions between the gains matter.
    std::vector<float> lead = Melody(loop.lead, loop.bpm, loop.leadWave, leadEnvelope, 1.0f);
    LowPass(lead, loop.leadCutoff);
    std::vector<float> bass = Melody(loop.bass, loop.bpm, loop.bassWave, bassEnvelope, 1.0f);
    LowPass(bass, loop.bassCutoff);
    std::vector<float> drums = Drums(loop.drums, loop.bpm, 0.5f, 1.0f);

    const size_t length = LoopSamples(loop);
    std::vector<float> out(length, 0.0f);
    for (auto [part, gain] :
         {std::pair{&lead, loop.leadGain}, {&bass, loop.bassGain}, {&drums, loop.drumGain}}) {
        // An empty part has no sample 0 to read, so it must be skipped.
        if (part->empty())
            continue;
        // j restarts whenever the part runs out: a 4 s part under an 8 s one plays twice. If the
        // lengths do not divide evenly, its last pass is cut short.
        for (size_t i = 0, j = 0; i < length; ++i, ++j) {
            if (j == part->size())
                j = 0;
            out[i] += gain * (*part)[j];
        }
    }
    Normalize(out, 0.6f);
    return out;
}

// The half-beat drum step must match the one RenderLoop passes to Drums, or the length and the
// rendered pattern disagree.
size_t LoopSamples(const MusicLoop& loop) {
    return std::max({MelodySamples(loop.lead, loop.bpm), MelodySamples(loop.bass, loop.bpm),
                     DrumsSamples(loop.drums, loop.bpm, 0.5f)});
}

}  // namespace engine::Synth
