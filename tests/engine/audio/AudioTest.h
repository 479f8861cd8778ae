#pragma once
// A scene on the simulated clock with the silent audio device open, and clips of known length.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioDevice::Open({.silent = true});
    }
    void TearDown() override {
        AudioDevice::Close();
        AudioClip::ClearRegistry();
        EngineTest::TearDown();
    }
    // A quiet 220 Hz square wave `seconds` long.
    static AudioClipPtr Clip(const char* name, float seconds) {
        std::vector<float> samples(static_cast<size_t>(seconds * AudioClip::DefaultFrequency));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 100) % 2 ? 0.1f : -0.1f;
        return AudioClip::Create(name, std::move(samples));
    }
    static AudioSource* NewSource(const AudioClipPtr& clip = nullptr) {
        auto* source = GameObject::Create("source")->AddComponent<AudioSource>();
        source->SetClip(clip);
        return source;
    }
};

}  // namespace engine::test
