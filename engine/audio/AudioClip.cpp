#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <unordered_map>

#include "engine/audio/AudioDevice.h"

namespace engine {

namespace {
std::unordered_map<std::string, AudioClipPtr>& Registry() {
    static std::unordered_map<std::string, AudioClipPtr> clips;
    return clips;
}

std::vector<float> FromInt16(std::span<const int16_t> samples) {
    std::vector<float> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [](int16_t s) { return s / 32768.0f; });
    return out;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::vector<float> samples, int frequency)
    : _name(std::move(name)), _samples(std::move(samples)), _frequency(std::max(1, frequency)) {
    for (float& s : _samples) s = std::clamp(s, -1.0f, 1.0f);
}

// The backend may hold a converted copy of the samples for the mixer.
AudioClip::~AudioClip() {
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

AudioClipPtr AudioClip::Find(const std::string& name) {
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : it->second;
}

void AudioClip::ClearRegistry() {
    Registry().clear();
}

}  // namespace engine
