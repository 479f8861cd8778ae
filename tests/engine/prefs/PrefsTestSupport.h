/*
 * Both types work by scope: the constructor makes the change and the destructor undoes it, so a
 * test cleans up even when an ASSERT returns early. Errors travel from spdlog's default logger
 * into LogCapture's Sink, which copies them into a list that HasError and Errors read under the
 * sink's Mutex.
 */
#pragma once
// Small fixtures shared by the preference store tests: a private temporary folder and a capture of
// what the store logs.
#include <spdlog/sinks/base_sink.h>
#include <spdlog/spdlog.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace prefs_test {

class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "rf_prefs_XXXXXX").string();
        // mkdtemp replaces the X's in place, so `pattern` has to be writable and holds the real
        // path afterwards.
        if (!mkdtemp(pattern.data())) {
            throw std::runtime_error("mkdtemp failed");
        }
        _path = pattern;
    }
    ~TempDir() {
        // The overload with an error code is used because an exception must not leave a
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

// Collects the error messages of the default logger while it lives.
class LogCapture {
public:
    LogCapture() : _sink(std::make_shared<Sink>()) {
        engine::Log::Init();
        // spdlog does not lock a logger's sink list, so no other thread may log while a capture
        // starts or ends.
        spdlog::default_logger()->sinks().push_back(_sink);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        // Compares pointers, so only this capture's sink goes and the others stay attached.
        std::erase(sinks, _sink);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // True when one error message holds every one of `parts`.
    bool HasError(std::initializer_list<std::string> parts) const {
        std::lock_guard lock(_sink->Mutex);
        for (const std::string& message : _sink->Errors) {
            // The parts must meet in a single message; spread over two messages they do not count.
            bool all = true;
            for (const std::string& part : parts) {
                all = all && message.find(part) != std::string::npos;
            }
            if (all) {
                return true;
            }
        }
        return false;
    }
    std::string Errors() const {
        std::lock_guard lock(_sink->Mutex);
        std::string joined;
        for (const std::string& message : _sink->Errors) {
            joined += message + "\n";
        }
        return joined;
    }

private:
    struct Sink : spdlog::sinks::base_sink<std::mutex> {
        // base_sink holds a mutex of its own while logging, but HasError and Errors do not go
        // through it, so the list needs this one.
        mutable std::mutex Mutex;
        std::vector<std::string> Errors;

    protected:
        void sink_it_(const spdlog::details::log_msg& message) override {
            if (message.level >= spdlog::level::err) {
                std::lock_guard lock(Mutex);
                // The payload is a view that need not end in a NUL, so it is copied by length.
                Errors.emplace_back(message.payload.data(), message.payload.size());
            }
        }
        void flush_() override {}
    };
    std::shared_ptr<Sink> _sink;
};

}  // namespace prefs_test
