// A writer process killed with SIGKILL at random moments: after every kill the file opens cleanly,
// every value is whole, and no write the writer had seen committed is lost.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <random>
#include <sstream>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/CrashPayload.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

extern char** environ;

using namespace crash_payload;
using engine::PrefValue;
using engine::SqlitePreferenceStore;

namespace {

using Clock = std::chrono::steady_clock;

// Status is the raw value from waitpid, to be read with the W... macros; Reports are in the order
// the writes were committed.
struct WriterRun {
    int Status = 0;
    std::vector<Report> Reports;
};

// Starts the writer at write number `first`, collects its reports, and kills it after `life`.
WriterRun RunAndKill(const std::filesystem::path& file, uint32_t first, std::chrono::milliseconds life) {
    WriterRun run;
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the writer; only the copy that dup2 makes as its
    // stdout survives the exec.
    if (pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe2 failed";
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    std::string program = RF_PREFS_CRASH_WRITER;
    std::string fileArg = file.string();
    std::string firstArg = std::to_string(first);
    char* argv[] = {program.data(), fileArg.data(), firstArg.data(), nullptr};
    // Counted from before the spawn, so starting the process uses up part of `life`, and a short
    // life may end before the first write.
    const auto deadline = Clock::now() + life;
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must not keep a write end: the drain after the kill ends only when read returns
    // 0, which needs every write end closed.
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        ADD_FAILURE() << "cannot start " << program << ": " << strerror(spawned);
        return run;
    }

    std::string bytes;
    char buffer[4096];
    for (;;) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        pollfd wait{fds[0], POLLIN, 0};
        // Less than a whole millisecond left is rounded down to 0 and counts as time up. The poll
        // keeps a silent writer from holding the loop past the deadline.
        if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0) {
            break;
        }
        ssize_t got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    // Also right when the writer has already ended: until waitpid collects it the pid cannot be
    // reused, and Status then shows its own exit, which the test rejects.
    kill(pid, SIGKILL);
    waitpid(pid, &run.Status, 0);
    // Reports sent just before the kill are still in the pipe. They stand for committed writes,
    // and without them the write in flight would be worked out wrongly.
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) {
        bytes.append(buffer, static_cast<size_t>(got));
    }
    close(fds[0]);
    for (size_t at = 0; at + sizeof(Report) <= bytes.size(); at += sizeof(Report)) {
        Report report;
        // Copied out because the byte buffer need not be aligned for a Report.
        std::memcpy(&report, bytes.data() + at, sizeof report);
        run.Reports.push_back(report);
    }
    return run;
}

// What a key may hold after a kill: its last committed value (nothing when it never had one), or the
// value of the write the writer was in the middle of, when that write was to this key.
struct Allowed {
    std::optional<uint32_t> Committed;
    std::optional<uint32_t> InFlight;

    bool Admits(std::optional<uint32_t> held) const {
        // Two empty optionals compare equal, so InFlight is first checked for a value. Otherwise a
        // key with 12 committed and nothing in flight could be absent and still be admitted.
        return held == Committed || (InFlight && held == InFlight);
    }
};

std::string Describe(std::optional<uint32_t> n) {
    return n ? std::to_string(*n) : "absent";
}

// Each round starts a writer on the same file, kills it, works out from its reports what every key
// may hold, then opens the store and compares. What was read becomes the starting point of the
// next round, so a loss that shows up only later is caught too.
TEST(SqliteCrash, KilledWriterNeverTearsNorLosesACommittedWrite) {
    constexpr int Rounds = 240;
    prefs_test::TempDir dir;
    const auto file = dir / "prefs.db";
    prefs_test::LogCapture log;
    // Shown with a failure so the same lifetimes can be drawn again, though the exact moment of a
    // kill still depends on the machine.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> lifeMs(5, 50);

    // held[0] for the integer keys, held[1] for the text keys, as read at the last check.
    std::array<std::array<std::optional<uint32_t>, SlotCount>, 2> held{};
    uint32_t first = 0;
    int committed = 0;
    int roundsWithWrites = 0;
    for (int round = 0; round < Rounds; ++round) {
        const WriterRun run = RunAndKill(file, first, std::chrono::milliseconds(lifeMs(rng)));
        // Lives are at most 50 ms, far below the writer's own ten seconds, so an ordinary exit
        // means one of its error codes.
        ASSERT_TRUE(WIFSIGNALED(run.Status) && WTERMSIG(run.Status) == SIGKILL)
            << "round " << round << ": the writer ended by itself, status " << run.Status;

        std::array<std::array<Allowed, SlotCount>, 2> allowed;
        for (int kind = 0; kind < 2; ++kind) {
            for (int slot = 0; slot < SlotCount; ++slot) {
                // A key without a report in this round must still hold what the last check found.
                allowed[kind][slot].Committed = held[kind][slot];
            }
        }
        for (const Report& report : run.Reports) {
            // Later reports overwrite earlier ones: after writes 3 and 13, slot 3 must hold 13.
            allowed[report.IsText][report.N % SlotCount].Committed = report.N;
        }
        // The writer goes integer n, text n, integer n + 1. So after a report of text 12 integer
        // 13 may be under way, after integer 12 it is text 12, and with no report at all it is
        // integer `first`. That write may have been committed without its report getting out,
        // hence either value is allowed.
        Report inFlight{0, first};
        if (!run.Reports.empty()) {
            const Report& last = run.Reports.back();
            inFlight = last.IsText ? Report{0, last.N + 1} : Report{1, last.N};
        }
        allowed[inFlight.IsText][inFlight.N % SlotCount].InFlight = inFlight.N;

        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr) << "round " << round << ": " << log.Errors();
        std::ostringstream wrong;
        for (int slot = 0; slot < SlotCount; ++slot) {
            std::optional<PrefValue> number = store->Get(IntKey(slot));
            std::optional<PrefValue> text = store->Get(TextKey(slot));
            std::optional<uint32_t> n;
            if (number && std::holds_alternative<int>(*number)) {
                n = static_cast<uint32_t>(std::get<int>(*number));
            } else if (number) {
                wrong << IntKey(slot) << " holds a string; ";
            }
            std::optional<uint32_t> t;
            if (text && std::holds_alternative<std::string>(*text)) {
                t = ParseText(std::get<std::string>(*text));
                if (!t) {
                    wrong << TextKey(slot) << " is torn; ";
                }
            } else if (text) {
                wrong << TextKey(slot) << " holds an integer; ";
            }
            for (auto [kind, key, value] :
                 {std::tuple{0, IntKey(slot), n}, std::tuple{1, TextKey(slot), t}}) {
                const Allowed& may = allowed[kind][slot];
                if (!may.Admits(value)) {
                    wrong << key << " holds " << Describe(value) << ", expected " << Describe(may.Committed)
                          << (may.InFlight ? " or " + Describe(may.InFlight) : "") << "; ";
                }
                // A write in flight that did reach the file counts as committed from here on and
                // may not vanish in a later round.
                held[kind][slot] = value;
            }
        }
        // Checked after all slots, so one failure lists every wrong key of the round.
        ASSERT_EQ(wrong.str(), "") << "round " << round << " after " << run.Reports.size() << " writes";

        committed += static_cast<int>(run.Reports.size());
        roundsWithWrites += run.Reports.empty() ? 0 : 1;
        // Skips the number that may have been in flight, so no two runs write the same number.
        // After a last report for 12 the next run starts at 14, since 13 may already be in the
        // file; without reports it starts at first + 1.
        first = (run.Reports.empty() ? first : run.Reports.back().N + 1) + 1;
    }
    EXPECT_EQ(log.Errors(), "");
    EXPECT_GT(roundsWithWrites, 0) << "no writer lived long enough to commit a write";
    RecordProperty("committed_writes", committed);
    RecordProperty("rounds_with_writes", roundsWithWrites);
    // Open moves a file it takes for damaged aside under such a name; a kill must never lead to
    // that.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        EXPECT_EQ(entry.path().string().find("damaged"), std::string::npos) << entry.path();
    }
}

}  // namespace
