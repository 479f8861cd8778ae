/*
 * Builds the game's effects and music from code as a table of recipes, each with a name, a length
 * in samples and a function that renders the samples. The helpers layer noise, sweeps, tones and
 * chords, filter and shape them, and set the final level. The length is worked out apart from the
 * rendering, so it can be known without making the sound, and a change to a sound's timing must be
 * made in both places. All builds the table once, Register hands it to the synth bank, and Names
 * lists it for the sound manager to look the clips up.
 */
#include "game/sound/SoundRecipes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "engine/audio/Synth.h"

namespace SoundRecipes {

namespace {

using namespace engine::Synth;
using Sound = std::vector<float>;
using Recipe = engine::SynthBank::Recipe;

// Sets the level first and treats the ends last. Mixes of finished parts pass through here again,
// because adding layers changes the peak. The looping effects call Normalize alone, since treated
// ends would be heard at each repeat.
Sound Finish(Sound s, float peak = 0.8f) {
    Normalize(s, peak);
    Declick(s);
    return s;
}

// A short bang: a falling thump under a burst of filtered noise.
Sound Shot(float thumpHz, float seconds, float noiseCutoff, float decay, uint32_t seed) {
    // The noise fills the whole length and the thump only part of it: for 220 Hz and 0.22 s the
    // thump falls from 220 to 77 Hz within 0.132 s.
    Sound s = Noise(seconds, 0.9f, seed);
    LowPass(s, noiseCutoff);
    MixInto(s, Chirp(thumpHz, thumpHz * 0.35f, seconds * 0.6f, Wave::Sine, 0.8f));
    // Applied after the mix, so that thump and noise die away together.
    ApplyDecay(s, decay);
    return Finish(s, 0.9f);
}

// Filters the noise twice and only then adds the rumble, which therefore keeps its full weight.
// For 0.9 s, a cutoff of 1400 and a rumble of 85 Hz, the filters sit at 1400 and 2100 Hz and the
// rumble sinks from 85 to 25.5 Hz over 0.63 s.
Sound Explosion(float seconds, float cutoff, float rumbleHz, uint32_t seed) {
    Sound s = Noise(seconds, 1.0f, seed);
    LowPass(s, cutoff);
    LowPass(s, cutoff * 1.5f);
    MixInto(s, Chirp(rumbleHz, rumbleHz * 0.3f, seconds * 0.7f, Wave::Sine, 0.9f));
    ApplyEnvelope(s, {0.004f, seconds * 0.15f, 0.6f, seconds * 0.6f});
    ApplyDecay(s, seconds * 0.3f);
    return Finish(s, 0.95f);
}

// A metallic click: two high partials and a speck of noise.
Sound Click(float hz, float seconds, uint32_t seed) {
    // The second partial is not a whole multiple of the first, which makes the ring metallic
    // instead of a clear note: 1800 Hz is paired with 4968 Hz.
    const float partials[] = {hz, hz * 2.76f};
    Sound s = Chord(partials, seconds, Wave::Sine, 0.8f);
    // The noise covers only the first 30 percent, 15 ms of a 50 ms click, so it marks the strike
    // and leaves the partials to ring.
    MixInto(s, Noise(seconds * 0.3f, 0.4f, seed));
    ApplyDecay(s, seconds * 0.15f);
    return Finish(s, 0.7f);
}

// A voiced grunt or groan: a falling saw through a dull filter, with breath.
Sound Voice(float fromHz, float toHz, float seconds, uint32_t seed) {
    Sound s = Chirp(fromHz, toHz, seconds, Wave::Saw, 0.7f);
    // A quieter second voice moves in parallel a fifth above the first: a fall from 200 to 100 Hz
    // is joined by one from 300 to 150 Hz.
    MixInto(s, Chirp(fromHz * 1.5f, toHz * 1.5f, seconds, Wave::Triangle, 0.25f));
    Sound breath = Noise(seconds, 0.25f, seed);
    LowPass(breath, 1500);
    MixInto(s, breath);
    LowPass(s, 1400);
    ApplyEnvelope(s, {0.02f, seconds * 0.3f, 0.6f, seconds * 0.4f});
    return Finish(s, 0.75f);
}

// Each note lasts two note times but the next begins after one, so neighbours overlap. Two notes
// of 0.07 s start at 0 and 0.07 and end at 0.21 s. ArpeggioLength repeats this timing and must
// change with it.
Sound Arpeggio(std::initializer_list<int> notes, float noteSeconds, Wave wave, float peak) {
    Sound s;
    float at = 0;
    for (int n : notes) {
        Sound note = Tone(MidiToHz(n), noteSeconds * 2.0f, wave, 0.6f);
        ApplyEnvelope(note, {0.003f, 0.03f, 0.5f, noteSeconds});
        ApplyDecay(note, noteSeconds);
        MixInto(s, note, at);
        at += noteSeconds;
    }
    LowPass(s, 7000);
    return Finish(s, peak);
}

// The two filters keep the noise roughly between 300 and 2500 Hz, and the quiet sweep gives it a
// direction. The envelope rises for half the time and falls for the other half, so a whoosh of
// 0.35 s is loudest at 0.175 s.
Sound Whoosh(float fromHz, float toHz, float seconds, uint32_t seed) {
    Sound s = Noise(seconds, 0.8f, seed);
    LowPass(s, 2500);
    HighPass(s, 300);
    MixInto(s, Chirp(fromHz, toHz, seconds, Wave::Sine, 0.2f));
    ApplyEnvelope(s, {seconds * 0.5f, 0.0f, 1.0f, seconds * 0.5f});
    return Finish(s, 0.6f);
}

// Joins the parts end to end with no overlap, so the result has exactly the sum of their sample
// counts.
Sound Concat(std::initializer_list<Sound> parts) {
    Sound s;
    for (const Sound& p : parts) s.insert(s.end(), p.begin(), p.end());
    return s;
}

// Serves both as a gap between joined parts and as a blank loop of fixed length for MixLooped to
// add to.
Sound Silence(float seconds) {
    return Sound(static_cast<size_t>(Samples(seconds)), 0.0f);
}

// A hovering helicopter's rotor, made to loop: a dull thump at each blade pass over a low hum of a
// whole number of cycles, each thump's tail wrapped round to the start so the loop has no seam.
Sound Rotor(float seconds, float passesPerSecond, uint32_t seed) {
    Sound s = Silence(seconds);
    // Rounds to whole passes and derives the spacing from them, so the last gap is as long as the
    // others when the loop repeats: 2 s at 9 passes a second gives 18 passes 0.111 s apart. The
    // product must round to at least 1, or the period would divide by zero.
    const int passes = static_cast<int>(std::lround(seconds * passesPerSecond));
    const float period = seconds / static_cast<float>(passes);
    for (int i = 0; i < passes; ++i) {
        // Each pass has its own seed, so the thumps are not copies of one another.
        Sound thump = Noise(period * 0.9f, 0.9f, seed + static_cast<uint32_t>(i));
        LowPass(thump, 260);
        LowPass(thump, 260);
        MixInto(thump, Chirp(68, 46, period * 0.5f, Wave::Sine, 0.5f));
        ApplyEnvelope(thump, {0.006f, period * 0.2f, 0.35f, period * 0.6f});
        // Odd passes are softer, which gives a strong and weak beat. An even number of passes,
        // such as 18, keeps that alternation across the loop point.
        MixLooped(s, thump, static_cast<float>(i) * period, i % 2 ? 0.8f : 1.0f);
    }
    // Moves the hum to the nearest frequency that completes whole cycles, so its wave ends where
    // it began. In 2 s it stays at 36 Hz with 72 cycles; in 2.1 s it would become 36.19 Hz with
    // 76.
    const float hum = std::round(36.0f * seconds) / seconds;
    MixInto(s, Tone(hum, seconds, Wave::Triangle, 0.12f));
    Normalize(s, 0.55f);
    return s;
}

// Makes a stationary sound (noise, a hum) loop without a seam: the part past `seconds` is faded in
// over the start, so the last sample runs on into the first as it did into the next.
Sound Seamless(const Sound& s, float seconds, float overlap) {
    const size_t n = static_cast<size_t>(Samples(seconds));
    // The fade uses no more than what s has beyond the loop length, so s[n + i] stays inside it.
    // If s is no longer than the loop, the fade is zero and the resize below pads any shortfall
    // with silence. The overlap must not be longer than the loop, as out holds only n samples.
    const size_t fade = std::min(static_cast<size_t>(Samples(overlap)), s.size() - std::min(s.size(), n));
    Sound out(s.begin(), s.begin() + static_cast<std::ptrdiff_t>(std::min(n, s.size())));
    out.resize(n, 0.0f);
    for (size_t i = 0; i < fade; ++i) {
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        // At i = 0 the weight is 0 and the output is s[n], the sample that followed s[n - 1],
        // which is now the last of the loop. By the end of the fade the weight is close to 1 and
        // the output has gone over to s[i], which meets the untouched rest.
        out[i] = s[i] * w + s[n + i] * (1.0f - w);
    }
    return out;
}

// A struck bell: a few inharmonic partials dying away.
Sound Bell(float hz, float seconds, float halfLife) {
    // For 1046 Hz the upper partials lie near 2531, 3243 and 5178 Hz. The stroke is returned
    // without a final level, because the caller sets one after mixing its strokes together.
    const float partials[] = {hz, hz * 2.42f, hz * 3.1f, hz * 4.95f};
    Sound s = Chord(partials, seconds, Wave::Sine, 0.9f);
    ApplyEnvelope(s, {0.002f, 0.02f, 0.8f, 0.0f});
    ApplyDecay(s, halfLife);
    return s;
}

// Uses the same seconds-to-samples conversion as Silence and Seamless, so a length stated in the
// table rounds the way the rendered sound does.
size_t Length(float seconds) {
    return static_cast<size_t>(Samples(seconds));
}

// How long Arpeggio makes `notes` notes of `noteSeconds`: the last one starts where the others end
// and rings for two notes' time.
size_t ArpeggioLength(int notes, float noteSeconds) {
    // Adds step by step instead of multiplying, to gather the same float rounding as the running
    // start time in Arpeggio. Five notes of 0.08 s give a last start at 0.32 s plus a ring of 0.16
    // s, 0.48 s in all.
    float at = 0;
    for (int i = 1; i < notes; ++i) at += noteSeconds;
    // Start and ring are converted apart and then added, as a note is placed at a sample position
    // and has its own sample count.
    return Length(at) + Length(noteSeconds * 2.0f);
}

// The lambda keeps its own copy of the loop, since rendering may happen long after the caller's
// object is gone. Only the length is worked out here.
Recipe Music(std::string name, const MusicLoop& loop) {
    return {std::move(name), LoopSamples(loop), [loop] { return RenderLoop(loop); }};
}

}  // namespace

// The table is built on the first call and the same one is returned afterwards. The order of the
// entries here is the order of Names. Entries hold functions, so building the table renders no
// sound.
const std::vector<Recipe>& All() {
    static const std::vector<Recipe> recipes = [] {
        std::vector<Recipe> r;
        // Interface.
        r.push_back({"sfx_click", Length(0.05f), [] { return Click(1800, 0.05f, 3); }});
        r.push_back({"sfx_popup_show", Length(0.16f), [] {
                         Sound s = Chirp(420, 900, 0.16f, Wave::Sine, 0.6f);
                         MixInto(s, Chirp(630, 1350, 0.16f, Wave::Triangle, 0.2f));
                         ApplyEnvelope(s, {0.01f, 0.05f, 0.6f, 0.08f});
                         return Finish(s, 0.55f);
                     }});
        // The three lengths are converted one by one, as Concat adds parts that were each rounded
        // to samples; converting 0.17 s at once could differ by a sample.
        r.push_back(
            {"sfx_equip", Length(0.05f) + Length(0.04f) + Length(0.08f), [] {
                 return Finish(Concat({Click(2400, 0.05f, 5), Silence(0.04f), Click(1500, 0.08f, 6)}), 0.7f);
             }});
        r.push_back({"sfx_rotor_loop", Length(2.0f), [] { return Rotor(2.0f, 9.0f, 71); }});
        r.push_back({"sfx_coin", ArpeggioLength(2, 0.07f), [] {
                         return Arpeggio({83, 88}, 0.07f, Wave::Square, 0.45f);
                     }});
        // The longer layer decides the length: the notes end at 0.48 s, but the sparkle starts at
        // 0.3 s and lasts until 0.8 s.
        r.push_back({"sfx_prize_open", std::max(ArpeggioLength(5, 0.08f), Length(0.3f) + Length(0.5f)), [] {
                         Sound s = Arpeggio({72, 76, 79, 84, 88}, 0.08f, Wave::Triangle, 0.6f);
                         Sound sparkle = Noise(0.5f, 0.15f, 21);
                         HighPass(sparkle, 7000);
                         ApplyDecay(sparkle, 0.12f);
                         MixInto(s, sparkle, 0.3f);
                         return Finish(s, 0.65f);
                     }});
        // The player.
        r.push_back({"sfx_death", std::max(ArpeggioLength(4, 0.22f), Length(1.2f)), [] {
                         // The four notes end at 1.1 s and the rumble at 1.2 s, so here the rumble
                         // sets the length. The notes are dulled before it is mixed in.
                         Sound s = Arpeggio({67, 63, 60, 55}, 0.22f, Wave::Square, 0.5f);
                         LowPass(s, 2000);
                         Sound rumble = Noise(1.2f, 0.5f, 31);
                         LowPass(rumble, 300);
                         ApplyDecay(rumble, 0.35f);
                         MixInto(s, rumble);
                         return Finish(s, 0.7f);
                     }});
        r.push_back({"sfx_grenade", Length(0.04f) + Length(0.06f) + Length(0.3f), [] {
                         return Finish(
                             Concat({Click(3200, 0.04f, 41), Silence(0.06f), Whoosh(200, 600, 0.3f, 42)}),
                             0.65f);
                     }});
        r.push_back({"sfx_grenade_throw", Length(0.35f), [] { return Whoosh(180, 520, 0.35f, 43); }});
        r.push_back({"sfx_melee", Length(0.18f), [] { return Whoosh(900, 300, 0.18f, 44); }});
        // Guns.
        r.push_back({"sfx_gun_pistol", Length(0.22f), [] { return Shot(220, 0.22f, 3500, 0.04f, 51); }});
        r.push_back({"sfx_gun_rifle", Length(0.18f), [] { return Shot(180, 0.18f, 5000, 0.03f, 52); }});
        r.push_back({"sfx_gun_shotgun", Length(0.45f), [] { return Shot(120, 0.45f, 2500, 0.08f, 53); }});
        r.push_back({"sfx_gun_sniper", Length(0.12f) + Length(0.7f), [] {
                         // The echo is the same thump with duller noise, 0.12 s later and at 0.35
                         // of the level, which stretches the 0.7 s shot to 0.82 s.
                         Sound s = Shot(150, 0.7f, 4500, 0.09f, 54);
                         Sound echo = Shot(150, 0.7f, 1500, 0.12f, 55);
                         MixInto(s, echo, 0.12f, 0.35f);
                         return Finish(s, 0.9f);
                     }});
        r.push_back({"sfx_gun_rocket", Length(0.5f), [] {
                         Sound s = Whoosh(300, 120, 0.5f, 56);
                         // At 0.4 s the shot ends inside the 0.5 s whoosh, so the whoosh alone
                         // sets the length.
                         MixInto(s, Shot(90, 0.4f, 1800, 0.1f, 57), 0.0f, 0.8f);
                         return Finish(s, 0.85f);
                     }});
        r.push_back({"sfx_gun_empty", Length(0.04f), [] { return Click(2600, 0.04f, 58); }});
        r.push_back(
            {"sfx_gun_reload", Length(0.07f) + Length(0.25f) + Length(0.09f), [] {
                 return Finish(Concat({Click(900, 0.07f, 59), Silence(0.25f), Click(1400, 0.09f, 60)}), 0.7f);
             }});
        r.push_back({"sfx_gun_bolt", Length(0.06f) + Length(0.12f) + Length(0.06f), [] {
                         return Finish(
                             Concat({Click(1100, 0.06f, 61), Silence(0.12f), Click(1700, 0.06f, 62)}), 0.7f);
                     }});
        r.push_back({"sfx_gun_holster", Length(0.2f), [] { return Whoosh(500, 250, 0.2f, 63); }});
        // Three variants with thumps starting at 400, 550 and 700 Hz and a seed each. The index is
        // captured by value, because the function is called after the loop variable has gone.
        for (int i = 0; i < 3; ++i)
            r.push_back(
                {"sfx_impact_" + std::to_string(i), Length(0.12f),
                 [i] { return Shot(400.0f + 150.0f * static_cast<float>(i), 0.12f, 6000, 0.02f, 70u + i); }});
        // Zombies and giants.
        for (int i = 0; i < 5; ++i)
            r.push_back({"sfx_hurt_" + std::to_string(i), Length(0.18f + 0.02f * static_cast<float>(i)), [i] {
                             // Later variants are higher and longer: the voice starts at 210 Hz
                             // for index 0 and at 285.6 Hz for index 4, and lasts 0.18 to 0.26 s.
                             // The same duration expression stands in the entry's length.
                             const float pitch = 1.0f + 0.09f * static_cast<float>(i);
                             return Voice(210 * pitch, 140 * pitch, 0.18f + 0.02f * static_cast<float>(i),
                                          80u + i);
                         }});
        for (int i = 0; i < 7; ++i)
            r.push_back(
                {"sfx_man_death_" + std::to_string(i), Length(0.5f + 0.03f * static_cast<float>(i)), [i] {
                     // Index 0 starts at 161.5 Hz and lasts 0.5 s, index 6 at 229.9 Hz and lasts
                     // 0.68 s.
                     const float pitch = 0.85f + 0.06f * static_cast<float>(i);
                     return Voice(190 * pitch, 65 * pitch, 0.5f + 0.03f * static_cast<float>(i), 90u + i);
                 }});
        // The blast runs from 0.35 to 1.15 s, within the 1.3 s voice, so the voice wins the
        // maximum; the second term matters once the blast is made later or longer.
        r.push_back({"sfx_giant_death", std::max(Length(1.3f), Length(0.35f) + Length(0.8f)), [] {
                         Sound s = Voice(95, 32, 1.3f, 99);
                         MixInto(s, Explosion(0.8f, 500, 60, 98), 0.35f, 0.6f);
                         return Finish(s, 0.85f);
                     }});
        // Explosions.
        r.push_back({"sfx_explosion_small", Length(0.45f), [] { return Explosion(0.45f, 2200, 110, 101); }});
        r.push_back({"sfx_explosion_medium", Length(0.9f), [] { return Explosion(0.9f, 1400, 85, 102); }});
        r.push_back({"sfx_explosion_big", Length(1.6f), [] { return Explosion(1.6f, 900, 60, 103); }});

        // Street life: the cannon's dial and shot, the shell's burst, the level crossing and its trains.
        r.push_back({"sfx_cannon_tick", Length(0.06f), [] { return Click(1250, 0.06f, 111); }});
        // The echo ends at 0.88 s, before the 1.1 s shot does, so the shot gives the length.
        r.push_back({"sfx_cannon_shot", std::max(Length(1.1f), Length(0.18f) + Length(0.7f)), [] {
                         Sound s = Shot(70, 1.1f, 1600, 0.16f, 112);
                         MixInto(s, Shot(70, 0.7f, 700, 0.2f, 113), 0.18f, 0.3f);
                         return Finish(s, 0.9f);
                     }});
        r.push_back({"sfx_shell_burst", Length(0.8f), [] { return Explosion(0.8f, 2600, 130, 114); }});
        r.push_back({"sfx_crossing_bell_loop", Length(1.0f), [] {
                         // Two strokes a second; each stroke's ring wraps round, so it loops cleanly.
                         Sound s = Silence(1.0f);
                         // The stroke rings for 0.9 s, longer than the half second between
                         // strokes. The one placed at 0.5 s would end at 1.4 s, so its last 0.4 s
                         // lands on the start of the loop.
                         const Sound stroke = Bell(1046, 0.9f, 0.09f);
                         MixLooped(s, stroke, 0.0f);
                         MixLooped(s, stroke, 0.5f);
                         LowPass(s, 6000);
                         Normalize(s, 0.6f);
                         return s;
                     }});
        r.push_back({"sfx_train_rumble_loop", Length(2.0f), [] {
                         // A low roll of wheels on rails and the clack of each bogie over a joint.
                         Sound roll = Noise(2.3f, 0.8f, 115);
                         // The noise is 2.3 s long to give Seamless its 2 s loop and the 0.3 s it
                         // folds over the start.
                         LowPass(roll, 220);
                         LowPass(roll, 220);
                         Sound s = Seamless(roll, 2.0f, 0.3f);
                         // 55 Hz makes exactly 110 cycles in 2 s, so the hum needs no fold;
                         // another frequency or length must also come out at whole cycles.
                         MixInto(s, Tone(55, 2.0f, Wave::Triangle, 0.1f));
                         // Two pairs of clacks, 0.12 s apart within a pair and a second between
                         // pairs, so the even rhythm carries on over the repeat of the 2 s loop.
                         for (float at : {0.3f, 0.42f, 1.3f, 1.42f}) {
                             Sound clack = Noise(0.09f, 0.8f, 116 + static_cast<uint32_t>(at * 10));
                             LowPass(clack, 1200);
                             MixInto(clack, Chirp(160, 90, 0.09f, Wave::Sine, 0.5f));
                             ApplyDecay(clack, 0.015f);
                             MixLooped(s, clack, at, 0.6f);
                         }
                         Normalize(s, 0.6f);
                         return s;
                     }});
        r.push_back({"sfx_train_horn", Length(1.3f), [] {
                         // The three notes form a major triad on C sharp, and the two filters in a
                         // row take the edge off the saw waves.
                         const float notes[] = {277.2f, 349.2f, 415.3f};
                         Sound s = Chord(notes, 1.3f, Wave::Saw, 0.8f);
                         LowPass(s, 1800);
                         LowPass(s, 2400);
                         ApplyEnvelope(s, {0.06f, 0.1f, 0.85f, 0.35f});
                         return Finish(s, 0.7f);
                     }});

        // Music: one loop per cue, each with its own key, tempo and colour.
        r.push_back(Music("mfx_menu", [] {
            // The builder runs at once and only fills in data. Each note is a pitch and a length
            // in beats, and in all five pieces lead and bass both add up to 16 beats, with a drum
            // pattern of 16 characters. Keep the two sums equal when editing. At 100 beats a
            // minute this loop lasts 9.6 s.
            MusicLoop m;
            m.bpm = 100;
            m.lead = {{76, 1}, {79, 1}, {81, 2}, {79, 1}, {76, 1}, {74, 2},
                      {72, 1}, {74, 1}, {76, 1}, {79, 1}, {74, 4}};
            m.bass = {{48, 4}, {45, 4}, {41, 4}, {43, 4}};
            m.drums = "k...h...s...h...";
            m.leadWave = Wave::Triangle;
            m.drumGain = 0.3f;
            return m;
        }()));
        r.push_back(Music("mfx_hostage", [] {
            MusicLoop m;
            m.bpm = 118;
            m.lead = {{69, 0.5f}, {72, 0.5f}, {76, 1},    {74, 0.5f}, {72, 0.5f}, {71, 1},    {69, 0.5f},
                      {72, 0.5f}, {76, 0.5f}, {79, 0.5f}, {77, 2},    {76, 1},    {74, 0.5f}, {72, 0.5f},
                      {71, 1},    {69, 0.5f}, {71, 0.5f}, {72, 1},    {71, 1},    {69, 2}};
            // Each root fills four beats with eight half-beat notes that jump between it and the
            // octave above: 45, 57, 45, 57 and so on.
            for (int root : {45, 41, 48, 40})
                for (int i = 0; i < 8; ++i) m.bass.push_back({i % 2 ? root + 12 : root, 0.5f});
            m.drums = "k.h.s.h.k.k.s.h.";
            m.leadWave = Wave::Square;
            m.leadCutoff = 2500;
            return m;
        }()));
        r.push_back(Music("mfx_ace", [] {
            MusicLoop m;
            m.bpm = 132;
            m.lead = {{64, 0.5f}, {67, 0.5f}, {71, 0.5f}, {74, 0.5f}, {76, 1},    {74, 0.5f}, {71, 0.5f},
                      {72, 1},    {71, 0.5f}, {67, 0.5f}, {69, 2},    {64, 0.5f}, {67, 0.5f}, {71, 0.5f},
                      {76, 0.5f}, {79, 1},    {78, 0.5f}, {76, 0.5f}, {74, 1},    {71, 1},    {64, 2}};
            // Eight half-beat notes on each root give four beats, so the four roots cover the
            // lead's 16 beats.
            for (int root : {40, 40, 36, 38})
                for (int i = 0; i < 8; ++i) m.bass.push_back({root, 0.5f});
            m.drums = "k.hhs.hhk.hhs.hk";
            m.leadWave = Wave::Saw;
            m.leadCutoff = 3000;
            m.leadGain = 0.4f;
            return m;
        }()));
        r.push_back(Music("mfx_boss", [] {
            MusicLoop m;
            m.bpm = 92;
            // Nine long notes again total 16 beats, about 10.4 s at this tempo.
            m.lead = {{62, 2}, {65, 2}, {64, 1}, {62, 1}, {61, 2}, {62, 2}, {69, 2}, {68, 2}, {65, 2}};
            for (int root : {38, 38, 34, 37})
                for (int i = 0; i < 4; ++i) m.bass.push_back({root, 1});
            m.drums = "k.k.s..kk.k.s.o.";
            m.leadWave = Wave::Square;
            m.leadCutoff = 1800;
            m.bassGain = 0.5f;
            m.drumGain = 0.55f;
            return m;
        }()));
        r.push_back(Music("mfx_kill_all", [] {
            MusicLoop m;
            m.bpm = 150;
            // Each chord runs up and down a minor triad with its octave: 67 gives 67, 70, 74, 79,
            // 74, 70, 67, 74. Eight half-beat notes make four beats a chord, the same as its bass
            // root.
            for (int chord : {67, 70, 65, 62})
                for (int step : {0, 3, 7, 12, 7, 3, 0, 7}) m.lead.push_back({chord + step, 0.5f});
            // These roots lie two octaves below the lead's chords in the same order, so a change
            // to one list needs the same change in the other.
            for (int root : {43, 46, 41, 38})
                for (int i = 0; i < 4; ++i) m.bass.push_back({root, 1});
            m.drums = "k.hsk.hsk.hskkhs";
            m.leadWave = Wave::Triangle;
            return m;
        }()));
        return r;
    }();
    return recipes;
}

// Has to run before a clip is looked up by name, as UseDefaultClips does.
int Register() { return engine::SynthBank::Register(All()); }

// Copies the names once, in table order, which is also the order in which the sound manager fills
// its clip lists.
const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Recipe& recipe : All()) out.push_back(recipe.name);
        return out;
    }();
    return names;
}

}  // namespace SoundRecipes
