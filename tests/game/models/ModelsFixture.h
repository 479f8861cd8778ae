#pragma once
// A fresh in-memory preference store per test that counts its writes, a way to start the program on
// it, and a capture of the platform log.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/models/VeskSave.h"
#include "tests/game/support/GameContext.h"

// The record a first start with an empty store leaves under "veskConfig".
inline constexpr std::string_view FirstRunRecord =
    R"({"GameData":{"MaxLevelRescue":1,"MaxLevelGiant":1,"MaxLevelMatrix":1,"Money":0,"Energy":0,)"
    R"("MatrixPhone":0,"BestPrize":0,"BestPrizeBoss":0},)"
    R"("WeaponData":{"EquipId":1,"TryGunId":-1,"Owners":[1],"Opens":[]},)"
    R"("ScopeData":{"EquipId":0,"Owners":[],"Opens":[]},)"
    R"("GripData":{"EquipId":0,"Owners":[],"Opens":[]},)"
    R"("HelicopterData":{"EquipId":0,"ProgressIndex":0,"Owners":[0],"Opens":[]},)"
    R"("OutFitData":{"EquipId":0,"Owners":[],"Opens":[]},)"
    R"("MissionData":{"MapIndex":1,"MissionIndex":0},"IsFirst":true})";

class CountingStore final : public engine::PreferenceStore {
public:
    std::optional<engine::PrefValue> Get(std::string_view key) override { return _values.Get(key); }
    bool Set(std::string_view key, const engine::PrefValue& value) override {
        ++Writes;
        return _values.Set(key, value);
    }
    bool Delete(std::string_view key) override {
        ++Writes;
        return _values.Delete(key);
    }

    int Writes = 0;

private:
    engine::MemoryPreferenceStore _values;
};

class LogCapture {
public:
    LogCapture()
        : _sink(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(256)),
          _previous(spdlog::default_logger()) {
        spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", _sink));
    }
    ~LogCapture() { spdlog::set_default_logger(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string Text() const {
        std::string text;
        for (const auto& line : _sink->last_formatted()) {
            text += line;
        }
        return text;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> _sink;
    std::shared_ptr<spdlog::logger> _previous;
};

class ModelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto store = std::make_unique<CountingStore>();
        _store = store.get();
        _context.emplace(std::move(store));
    }
    void TearDown() override { _context.reset(); }

    int Writes() const { return _store->Writes; }

    // A program start on the current store (the first start when the store is empty).
    static void Start() { VeskSave::Init(); }
    static void StartWith(std::string_view storedRecord) {
        engine::PlayerPrefs::SetString(VeskSave::Key, storedRecord);
        VeskSave::Init();
    }

    static std::string Stored() { return engine::PlayerPrefs::GetString(VeskSave::Key); }
    // Tests set up states the models reach only over many levels by editing the loaded record.
    static VeskConfig& Record() { return VeskSave::VeskConfig; }

private:
    std::optional<test::GameContext> _context;
    CountingStore* _store = nullptr;
};
