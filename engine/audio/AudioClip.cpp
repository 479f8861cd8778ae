/*
 * Builds clips, either from samples at hand or from a maker run on first use, and keeps the named
 * ones in a registry shared by the whole program. Every path ends in a shared pointer to a const
 * clip, and samples are clamped to [-1, 1] before anyone reads them.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Built on first call, so static initializers elsewhere can register clips in any order.
std::unordered_map<std::string, AudioClipPtr>& Registry() {
    static std::unordered_map<std::string, AudioClipPtr> clips;
    return clips;
}

// Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
std::vector<float> FromInt16(std::span<const int16_t> samples) {
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](int16_t s) { return s / 32768.0f; });
    return out;
}

void Clamp(std::vector<float>& samples) {
    for (float& s : samples) s = std::clamp(s, -1.0f, 1.0f);
}
}  // namespace

// The count is read from _samples after the move, which relies on _samples being declared before
// _sampleCount. A frequency below 1 becomes 1, as length() divides by it.
AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : _name(std::move(name)),
      _samples(std::move(samples)),
      _sampleCount(_samples.size()),
      _frequency(std::max(1, frequency)) {
    Clamp(_samples);
}

AudioClip::AudioClip(std::string name, size_t sampleCount, Maker make, int frequency)
    : _name(std::move(name)),
      _make(std::move(make)),
      _sampleCount(sampleCount),
      _frequency(std::max(1, frequency)) {}

// Clips built from samples have no maker and return at once. If 1000 samples were stated and 900
// made, 100 zeros are appended. A maker that throws leaves the flag unset, so the next call tries
// again.
const std::vector<float>& AudioClip::Samples() const {
    // Once, even if the mixer's thread and the main thread ask together.
    std::call_once(_made, [this] {
        if (!_make)
            return;
        _samples = _make();
        if (_samples.size() != _sampleCount) {
            Log::Error("audio: clip '{}' was made {} samples long where {} were stated; taken as {}", _name,
                       _samples.size(), _sampleCount, _sampleCount);
            _samples.resize(_sampleCount, 0.0f);
        }
        Clamp(_samples);
        // Frees what the maker captured and turns isMade() true.
        _make = nullptr;
    });
    return _samples;
}

// The backend may hold a converted copy of the samples for the mixer.
AudioClip::~AudioClip() {
    // The device finds its copies by clip address, which a later clip could reuse.
    AudioDevice::Instance().ForgetClip(this);
}

AudioClipPtr AudioClip::Create(std::string name, std::vector<float> samples, int frequency) {
    return AudioClipPtr(new AudioClip(std::move(name), std::move(samples), frequency));
}

AudioClipPtr AudioClip::Create(std::string name, std::span<const int16_t> samples, int frequency) {
    return Create(std::move(name), FromInt16(samples), frequency);
}

AudioClipPtr AudioClip::Register(std::string name, std::vector<float> samples, int frequency) {
    AudioClipPtr clip = Create(name, std::move(samples), frequency);
    Registry()[std::move(name)] = clip;
    return clip;
}

AudioClipPtr AudioClip::Register(std::string name, std::span<const int16_t> samples, int frequency) {
    return Register(std::move(name), FromInt16(samples), frequency);
}

AudioClipPtr AudioClip::RegisterMadeOnUse(std::string name, size_t sampleCount, Maker make, int frequency) {
    AudioClipPtr clip(new AudioClip(name, sampleCount, std::move(make), frequency));
    Registry()[std::move(name)] = clip;
    return clip;
}

AudioClipPtr AudioClip::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

// Drops the registry's references only; clips held elsewhere live on.
void AudioClip::ClearRegistry() {
    Registry().clear();
}

}  // namespace engine
