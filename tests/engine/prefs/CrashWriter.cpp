// rf_prefs_crash_writer FILE FIRST: writes CrashPayload values into the store at FILE from write number
// FIRST on, reporting each committed write on stdout, until it is killed (or after ten seconds).
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/CrashPayload.h"

using namespace crash_payload;

namespace {

void Send(uint32_t isText, uint32_t n) {
    const Report report{isText, n};
    // One small write to a pipe is atomic, so the reader never sees half a report.
    if (write(STDOUT_FILENO, &report, sizeof report) != sizeof report) {
        _exit(4);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        return 1;
    }
    engine::Log::Init();  // logs to stderr; stdout carries the reports
    auto store = engine::SqlitePreferenceStore::Open(argv[1]);
    if (!store) {
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (auto n = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));
         std::chrono::steady_clock::now() < deadline; ++n) {
        const int slot = static_cast<int>(n % SlotCount);
        if (!store->Set(IntKey(slot), static_cast<int>(n))) {
            return 3;
        }
        Send(0, n);
        if (!store->Set(TextKey(slot), Text(n))) {
            return 3;
        }
        Send(1, n);
    }
    return 0;
}
