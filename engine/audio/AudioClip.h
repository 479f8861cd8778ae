#pragma once
// A sound held in memory: mono PCM as floats in [-1, 1], 44.1 kHz unless told otherwise. Clips are
// shared and immutable; registering a name again replaces the registry entry, while sources that
// hold the old clip keep it alive until they let go.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

class AudioClip {
public:
    static constexpr int DefaultFrequency = 44100;

    // A clip that is not in the registry.
    static AudioClipPtr Create(std::string name, std::vector<float> samples,
                               int frequency = DefaultFrequency);
    static AudioClipPtr Create(std::string name, std::span<const int16_t> samples,
                               int frequency = DefaultFrequency);
    // Registers (or replaces) a clip under its name and returns it.
    static AudioClipPtr Register(std::string name, std::vector<float> samples,
                                 int frequency = DefaultFrequency);
    static AudioClipPtr Register(std::string name, std::span<const int16_t> samples,
                                 int frequency = DefaultFrequency);
    // Null when no clip has that name.
    static AudioClipPtr Find(const std::string& name);
    static void ClearRegistry();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    float length() const { return _frequency > 0 ? static_cast<float>(_samples.size()) / _frequency : 0.0f; }
    double lengthAsDouble() const {
        return _frequency > 0 ? static_cast<double>(_samples.size()) / _frequency : 0.0;
    }
    int frequency() const { return _frequency; }
    int channels() const { return 1; }
    size_t sampleCount() const { return _samples.size(); }
    std::span<const float> samples() const { return _samples; }

private:
    AudioClip(std::string name, std::vector<float> samples, int frequency);

    std::string _name;
    std::vector<float> _samples;
    int _frequency;
};

}  // namespace engine
