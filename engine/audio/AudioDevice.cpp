/*
 * Plays clips through SDL_mixer, loaded at run time, and hands callers voice ids in place of
 * channels. StartVoice converts the clip once, plays it on a free channel and records which voice
 * owns that channel; the other voice calls act only while that ownership holds. Without a mixer,
 * voices are 0 and voice calls do nothing, while OnEndOfFrame still steps the sources, so their
 * timing runs on. Close must free chunks before it closes the mixer.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SharedLibrary.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// The SDL_mixer functions the device calls, taken from SDL_mixer when a sound device is first opened.
struct MixerLibrary {
    // decltype takes just the type from the header, so nothing here needs linking against
    // SDL_mixer.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuickLoad_RAW) QuickLoadRaw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;

    // Opened once; null when SDL_mixer or one of its functions is missing, with `error` saying why.
    static const MixerLibrary* Load(std::string& error) {
        return SharedLibrary::OpenOnce<MixerLibrary>(
            "libSDL2_mixer-2.0.so.0",
            [](SharedLibrary& l, MixerLibrary& t) {
                // The chain stops at the first function that fails to bind, so a partly filled
                // table counts as a failure.
                return l.Bind(t.OpenAudio, "Mix_OpenAudio") && l.Bind(t.QuerySpec, "Mix_QuerySpec") &&
                       l.Bind(t.AllocateChannels, "Mix_AllocateChannels") &&
                       l.Bind(t.CloseAudio, "Mix_CloseAudio") &&
                       l.Bind(t.QuickLoadRaw, "Mix_QuickLoad_RAW") && l.Bind(t.FreeChunk, "Mix_FreeChunk") &&
                       l.Bind(t.PlayChannelTimed, "Mix_PlayChannelTimed") &&
                       l.Bind(t.HaltChannel, "Mix_HaltChannel") && l.Bind(t.Playing, "Mix_Playing") &&
                       l.Bind(t.GetChunk, "Mix_GetChunk") && l.Bind(t.Volume, "Mix_Volume") &&
                       l.Bind(t.Pause, "Mix_Pause") && l.Bind(t.Resume, "Mix_Resume");
            },
            error);
    }
};

}  // namespace

// What exists only while a real device is open: converted clips, live voices and channel
// ownership.
struct AudioDevice::Mixer {
    explicit Mixer(const MixerLibrary& library) : mix(library) {}

    const MixerLibrary& mix;
    // The format the device actually opened with, which may differ from the one requested; clips
    // are converted to it.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;

    struct Chunk {
        std::vector<Uint8> data;  // the clip in the device's format; the chunk points into it
        Mix_Chunk* chunk = nullptr;
    };
    struct Voice {
        int channel = -1;
        AudioClipPtr clip;
    };
    // Keyed by address, so an entry has to go before its clip's memory does; ForgetClip sees to
    // that.
    std::unordered_map<const AudioClip*, Chunk> chunks;
    // Each voice holds its clip, which keeps the clip and its chunk alive until the voice is
    // stopped or released.
    std::unordered_map<int, Voice> voices;
    // The voice last started on each channel: a channel freed by a finished sound may already play
    // another voice, which an old id must never cut off.
    std::vector<int> channelOwner;

    // Returns the cached chunk, or converts the clip from mono float to the device's format and
    // caches the result. Reading samples() here is also what makes a made-on-use clip.
    Mix_Chunk* ChunkFor(const AudioClip& clip) {
        if (auto it = chunks.find(&clip); it != chunks.end())
            return it->second.chunk;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip.frequency(), format, channels, frequency) < 0) {
            Log::Warn("audio: cannot convert clip '{}': {}", clip.name(), SDL_GetError());
            return nullptr;
        }
        const size_t bytes = clip.sampleCount() * sizeof(float);
        Chunk& entry = chunks[&clip];
        // SDL converts in place and needs len * len_mult bytes to work in. A clip of 22050 samples
        // is 88200 bytes going in; as 16-bit stereo at the same rate it is also 88200 coming out,
        // but the steps between may take more.
        entry.data.resize(bytes * static_cast<size_t>(cvt.len_mult));
        std::memcpy(entry.data.data(), clip.samples().data(), bytes);
        cvt.buf = entry.data.data();
        cvt.len = static_cast<int>(bytes);
        if (cvt.needed) {
            if (SDL_ConvertAudio(&cvt) != 0) {
                Log::Warn("audio: cannot convert clip '{}': {}", clip.name(), SDL_GetError());
                // Leaves no half-built entry for the next call to find, so that call tries the
                // conversion again.
                chunks.erase(&clip);
                return nullptr;
            }
            entry.data.resize(static_cast<size_t>(cvt.len_cvt));
        }
        // The chunk points at this buffer without copying it, so the buffer is cut to its final
        // size first and must not be resized afterwards.
        entry.chunk = mix.QuickLoadRaw(entry.data.data(), static_cast<Uint32>(entry.data.size()));
        return entry.chunk;
    }

    // Finds a voice only if it was the last one started on its channel. Say voice 5 ends on
    // channel 3 and voice 9 starts there: channelOwner[3] is now 9, and Owned(5) gives null
    // although voice 5 is still in the map.
    const Voice* Owned(int id) const {
        auto it = voices.find(id);
        if (it == voices.end())
            return nullptr;
        const int ch = it->second.channel;
        return ch >= 0 && ch < static_cast<int>(channelOwner.size()) && channelOwner[ch] == id ? &it->second
                                                                                               : nullptr;
    }

    void HaltAndFreeAll() {
        // Channel -1 means all of them. They go quiet first because the mixer's thread reads the
        // chunk buffers.
        mix.HaltChannel(-1);
        for (auto& [clip, entry] : chunks) mix.FreeChunk(entry.chunk);
        chunks.clear();
        // This may destroy the last reference to a clip, whose destructor calls ForgetClip; the
        // chunks are already gone, so it finds nothing to free.
        voices.clear();
    }
};

// Both are defined here because destroying the unique_ptr needs the complete Mixer type.
AudioDevice::AudioDevice() = default;
AudioDevice::~AudioDevice() = default;

AudioDevice& AudioDevice::Instance() {
    // Never destroyed: clips released during static destruction still reach it.
    static AudioDevice* device = new AudioDevice();
    return *device;
}

bool AudioDevice::Open(const AudioDeviceOptions& options) {
    AudioDevice& d = Instance();
    if (d._open)
        return d._mixer != nullptr;
    // Set before anything can fail: a silent device counts as open too. A second Open therefore
    // ignores its options and repeats the first result until Close is called.
    d._open = true;

    const char* driver = std::getenv("SDL_AUDIODRIVER");
    if (options.silent || (driver && std::string_view(driver) == "dummy")) {
        Log::Info("audio: silent (no sound device wanted)");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warn("audio: no sound device ({}); playing silently", SDL_GetError());
        return false;
    }
    std::string missing;
    const MixerLibrary* mix = MixerLibrary::Load(missing);
    if (!mix) {
        Log::Warn("audio: no mixer library ({}); playing silently", missing);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (mix->OpenAudio(options.frequency, AUDIO_S16SYS, 2, options.bufferFrames) != 0) {
        // SDL_mixer reports through SDL's error.
        Log::Warn("audio: cannot open the sound device ({}); playing silently", SDL_GetError());
        // Balances SDL_InitSubSystem, which SDL counts per subsystem.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    auto mixer = std::make_unique<Mixer>(*mix);
    mix->QuerySpec(&mixer->frequency, &mixer->format, &mixer->channels);
    // AllocateChannels returns the number it really set up. Owner 0 means nobody, as voice ids
    // start at 1.
    mixer->channelOwner.assign(static_cast<size_t>(mix->AllocateChannels(options.mixChannels)), 0);
    Log::Info("audio: {} Hz, {} channels, {} voices on '{}'", mixer->frequency, mixer->channels,
              mixer->channelOwner.size(), SDL_GetCurrentAudioDriver());
    d._mixer = std::move(mixer);
    return true;
}

void AudioDevice::Close() {
    AudioDevice& d = Instance();
    if (!d._open)
        return;
    if (d._mixer) {
        d._mixer->HaltAndFreeAll();
        // Refers to the function table, not to the Mixer, so it still works after the reset below.
        const MixerLibrary& mix = d._mixer->mix;
        d._mixer.reset();
        mix.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    d._open = false;
}

bool AudioDevice::isOpen() {
    return Instance()._open;
}
// Also true before Open and after Close.
bool AudioDevice::isSilent() {
    return Instance()._mixer == nullptr;
}
double AudioDevice::Now() {
    return Time::unscaledTimeAsDouble();
}

// Skips voices whose sound has ended or whose channel was taken over, since those stay in the map
// until their source lets go. Released tails are not counted either.
int AudioDevice::audibleVoices() {
    const Mixer* m = Instance()._mixer.get();
    if (!m)
        return 0;
    int n = 0;
    for (const auto& [id, voice] : m->voices) n += m->Owned(id) && m->mix.Playing(voice.channel) ? 1 : 0;
    return n;
}

void AudioDevice::OnEndOfFrame() {
    if (!_open)
        return;
    // Read once so that all sources step to the same moment. Sync must not add or remove sources,
    // which would upset this loop.
    const double now = Now();
    for (AudioSource* source : _sources) source->Sync(now);
}

// Returns 0 when nothing can sound. Callers may pass that 0 to the other voice calls, where it
// matches no voice.
int AudioDevice::StartVoice(const AudioClipPtr& clip, float volume, bool loop) {
    if (!_mixer || !clip || clip->sampleCount() == 0)
        return 0;
    Mix_Chunk* chunk = _mixer->ChunkFor(*clip);
    if (!chunk)
        return 0;
    // Channel -1 picks a free one; loop count -1 repeats forever and 0 plays once; the last -1
    // sets no time limit.
    const int channel = _mixer->mix.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0) {
        Log::Debug("audio: every channel is busy; '{}' stays quiet", clip->name());
        return 0;
    }
    // A channel keeps the volume of its previous sound, so it is set on each start. The 0.5 rounds
    // to nearest: 0.7 of 128 is 89.6, giving 90.
    _mixer->mix.Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
    if (channel >= static_cast<int>(_mixer->channelOwner.size()))
        _mixer->channelOwner.resize(static_cast<size_t>(channel) + 1, 0);
    const int id = _nextVoice++;
    // Taking ownership is what cuts off the id of the channel's previous voice.
    _mixer->channelOwner[channel] = id;
    _mixer->voices[id] = Mixer::Voice{channel, clip};
    return id;
}

// Halts the channel only if the voice still owns it, but forgets the voice either way.
void AudioDevice::StopVoice(int voice) {
    if (!_mixer)
        return;
    if (const Mixer::Voice* v = _mixer->Owned(voice))
        _mixer->mix.HaltChannel(v->channel);
    _mixer->voices.erase(voice);
}

// If the voice held the last reference to its clip, the clip dies here and ForgetClip cuts the
// tail short.
void AudioDevice::ReleaseVoice(int voice) {
    if (_mixer)
        _mixer->voices.erase(voice);
}

void AudioDevice::PauseVoice(int voice, bool paused) {
    if (!_mixer)
        return;
    if (const Mixer::Voice* v = _mixer->Owned(voice)) {
        if (paused)
            _mixer->mix.Pause(v->channel);
        else
            _mixer->mix.Resume(v->channel);
    }
}

void AudioDevice::SetVoiceVolume(int voice, float volume) {
    if (!_mixer)
        return;
    if (const Mixer::Voice* v = _mixer->Owned(voice))
        _mixer->mix.Volume(v->channel,
                           static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
}

// Called from the clip's destructor. Channels are matched by chunk, not by voice, because a
// released voice is no longer in the map.
void AudioDevice::ForgetClip(const AudioClip* clip) {
    if (!_mixer)
        return;
    auto it = _mixer->chunks.find(clip);
    if (it == _mixer->chunks.end())
        return;
    // A released voice may still be sounding the tail of this clip.
    const int channels = static_cast<int>(_mixer->channelOwner.size());
    for (int ch = 0; ch < channels; ++ch)
        if (_mixer->mix.Playing(ch) && _mixer->mix.GetChunk(ch) == it->second.chunk)
            _mixer->mix.HaltChannel(ch);
    // Freed before the erase, which destroys the buffer the chunk points into.
    _mixer->mix.FreeChunk(it->second.chunk);
    _mixer->chunks.erase(it);
}

// Plain pointers, not owned: a source adds itself when constructed and removes itself when
// destroyed.
void AudioDevice::AddSource(AudioSource* source) {
    _sources.push_back(source);
}

void AudioDevice::RemoveSource(AudioSource* source) {
    std::erase(_sources, source);
}

}  // namespace engine
