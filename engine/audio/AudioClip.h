#pragma once
// A sound held in memory: mono PCM as floats in [-1, 1], 44.1 kHz unless told otherwise. Clips are
// shared and immutable; registering a name again replaces the registry entry, while sources that
// hold the old clip keep it alive until they let go. A clip may also be made on first use: its
// samples come from a function the first time anything asks for them, and its length, stated when
// it is registered, is known before that, so a run that plays silently never makes it.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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
    using Maker = std::function<std::vector<float>()>;
    // Registers (or replaces) a clip of `sampleCount` samples that `make` produces on first use. Made
    // samples of another count are logged as an error and cut or padded with silence to it, so the
    // clip's length never changes once told.
    static AudioClipPtr RegisterMadeOnUse(std::string name, size_t sampleCount, Maker make,
                                          int frequency = DefaultFrequency);
    // Null when no clip has that name.
    static AudioClipPtr Find(const std::string& name);
    static void ClearRegistry();

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return _name; }
    float length() const { return static_cast<float>(_sampleCount) / _frequency; }
    double lengthAsDouble() const { return static_cast<double>(_sampleCount) / _frequency; }
    int frequency() const { return _frequency; }
    int channels() const { return 1; }
    size_t sampleCount() const { return _sampleCount; }
    std::span<const float> samples() const { return Samples(); }
    // False for a clip made on use that nothing has asked for yet.
    bool isMade() const { return !_make; }

private:
    AudioClip(std::string name, std::vector<float> samples, int frequency);
    AudioClip(std::string name, size_t sampleCount, Maker make, int frequency);
    const std::vector<float>& Samples() const;

    std::string _name;
    mutable std::vector<float> _samples;
    mutable Maker _make;
    mutable std::once_flag _made;
    size_t _sampleCount;
    int _frequency;
};

}  // namespace engine
