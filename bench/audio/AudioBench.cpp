// Synthesis of every one of the game's clips (goal: well under 200 ms in all; each is made when first
// played), and the per-frame cost of a scene full of pooled sound players on the silent backend.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/loop/EngineServices.h"
#include "engine/loop/GameLoop.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/sound/SoundRecipes.h"

namespace {

using namespace engine;

void BM_SynthesiseEveryClip(benchmark::State& state) {
    size_t samples = 0;
    for (auto _ : state) {
        AudioClip::ClearRegistry();
        SoundRecipes::Register();
        for (const auto& name : SoundRecipes::Names())
            benchmark::DoNotOptimize(AudioClip::Find(name)->samples());
    }
    for (const auto& name : SoundRecipes::Names()) samples += AudioClip::Find(name)->sampleCount();
    state.counters["clips"] = static_cast<double>(SoundRecipes::Names().size());
    state.counters["seconds_of_sound"] = static_cast<double>(samples) / AudioClip::DefaultFrequency;
    AudioClip::ClearRegistry();
}
BENCHMARK(BM_SynthesiseEveryClip)->Unit(benchmark::kMillisecond);

// 300 sound players firing one-shots and finishing them, as during heavy shooting.
void BM_SilentFrameWithPlayers(benchmark::State& state) {
    SceneManager::Reset();
    GameLoop::Instance().Reset();
    AudioDevice::Open({.silent = true});
    AudioClipPtr shot = AudioClip::Create("shot", std::vector<float>(8820, 0.1f));
    std::vector<AudioSource*> sources;
    for (int i = 0; i < 300; ++i)
        sources.push_back(GameObject::Create("player")->AddComponent<AudioSource>());
    size_t next = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) sources[next++ % sources.size()]->PlayOneShot(shot);
        GameLoop::Instance().RunFrame(1.0f / 60.0f);
    }
    AudioDevice::Close();
    SceneManager::Reset();
}
BENCHMARK(BM_SilentFrameWithPlayers)->Unit(benchmark::kMicrosecond);

}  // namespace

// The engine's services, installed before any benchmark runs, as the application installs them.
[[maybe_unused]] static const bool kServicesInstalled = (engine::EngineServices::Install(), true);

BENCHMARK_MAIN();
