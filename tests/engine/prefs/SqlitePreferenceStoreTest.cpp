// How the SQLite store meets files it cannot fully use: locked by another connection, read-only,
// damaged, or impossible to open. Each failure is logged with the file and SQLite's reason, and none
// loses the player's stored bytes.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <random>

#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using engine::PlayerPrefs;
using engine::PrefValue;
using engine::SqlitePreferenceStore;
using prefs_test::LogCapture;
using prefs_test::TempDir;

namespace {

// Gives an empty string when the file cannot be read, so comparing with non-empty bytes then
// fails.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and the
    // next Open sees all the bytes.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Overwrites part of a file in place.
void Scribble(const std::filesystem::path& file, const std::string& bytes, std::streamoff at) {
    // Opened for reading as well, because opening for output alone would empty the file first.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The same size and seed give the same bytes each time, so a test can build the expected content
// again instead of keeping it.
std::string Garbage(size_t size, unsigned seed) {
    std::mt19937 rng(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(rng());
    }
    return bytes;
}

// A store file holding `volume` = 7 and enough text to span many pages, closed again.
void MakeStore(const std::filesystem::path& file) {
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->Set("volume", 7));
    // 40 texts of 3000 bytes make about 120,000 bytes, enough for the overwritten and cut-off
    // ranges below to hit stored data.
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(store->Set("text_" + std::to_string(i), std::string(3000, 'a' + i % 26)));
    }
}

TEST(SqlitePreferenceStore, WriteWhileAnotherConnectionHoldsTheLockFailsAndIsLogged) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    MakeStore(file);

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, and leaving the transaction open keeps it. The
    // row becomes visible to the store only after the COMMIT below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO prefs(key, int_value) VALUES('other', 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);

    LogCapture log;
    // A short wait for the lock, so that the expected failure comes quickly.
    PlayerPrefs::SetStore(SqlitePreferenceStore::Open(file, {.BusyTimeout = std::chrono::milliseconds(50)}));
    // SetStore(nullptr) would put a memory store in place, and the checks below would then say
    // nothing about the file.
    ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(&PlayerPrefs::Store()), nullptr) << log.Errors();
    EXPECT_FALSE(PlayerPrefs::SetInt("volume", 9));
    EXPECT_TRUE(log.HasError({file.string(), "volume", "database is locked"})) << log.Errors();
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 7) << "readers are not blocked by a writer under WAL";

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    // The same store is used on without reopening: a failed write must not leave it unable to
    // write once the lock is gone.
    EXPECT_TRUE(PlayerPrefs::SetInt("volume", 9));
    EXPECT_EQ(PlayerPrefs::GetInt("volume"), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("other"), 1);
    PlayerPrefs::SetStore(nullptr);
}

TEST(SqlitePreferenceStore, FileLockedAtOpenGivesNoStoreAndIsNotTakenForDamage) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    MakeStore(file);
    const std::string before = ReadBytes(file);

    // Exclusive locking mode keeps even readers out, as another running copy of the game might.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr),
        SQLITE_OK);

    LogCapture log;
    // A locked file may be perfectly sound, so Open has to give up on it rather than move it aside
    // and start an empty one.
    EXPECT_EQ(SqlitePreferenceStore::Open(file, {.BusyTimeout = std::chrono::milliseconds(50)}), nullptr);
    EXPECT_TRUE(log.HasError({file.string(), "database is locked"})) << log.Errors();
    EXPECT_FALSE(log.HasError({"damaged"})) << log.Errors();
    // Closing rolls back the open transaction and frees the lock, so the file can then be compared
    // with its earlier bytes.
    sqlite3_close(other);
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db.damaged-1"));
    EXPECT_TRUE(ReadBytes(file) == before);
}

// Exit codes of the unprivileged child below.
enum ReadOnlyOutcome { Passed = 0, CannotDropRoot, DidNotOpen, ReadWrong, WriteSucceeded, NotLogged };

TEST(SqlitePreferenceStore, ReadOnlyFileReadsButEveryWriteFailsAndIsLogged) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    MakeStore(file);
    // The folder stays writable so SQLite can make its shared-memory index; only the file is locked down.
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    // mkdtemp makes a folder that only its owner may enter, and the child may run as another user.
    ASSERT_EQ(chmod(dir.Path().c_str(), 0777), 0);

    // Root writes through any permission bit, so the store runs in a child that gives up root first.
    LogCapture log;
    // The child is a separate process, so a failed EXPECT there would not reach this one; it
    // reports through its exit code instead. It inherits a copy of `log` and checks its own
    // messages.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            // _exit skips destructors and gtest's own shutdown; the folder behind `dir` must
            // remain for the parent.
            _exit(CannotDropRoot);
        }
        auto store = SqlitePreferenceStore::Open(file);
        if (!store) {
            _exit(DidNotOpen);
        }
        if (store->Get("volume") != std::optional<PrefValue>(7)) {
            _exit(ReadWrong);
        }
        if (store->Set("volume", 8) || store->Delete("volume")) {
            _exit(WriteSucceeded);
        }
        // Two messages are wanted: one that calls the file read-only, and one for a failed write
        // that names the key and gives SQLite's reason.
        bool logged = log.HasError({file.string(), "read-only"}) &&
                      log.HasError({file.string(), "volume", "attempt to write a readonly database"});
        _exit(logged ? Passed : NotLogged);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    // Skipped rather than passed, since nothing was tested: root's writes would have gone through.
    if (WEXITSTATUS(status) == CannotDropRoot) {
        GTEST_SKIP() << "running as root without the right to switch to an unprivileged user";
    }
    EXPECT_EQ(WEXITSTATUS(status), Passed) << "child outcome (see ReadOnlyOutcome)";

    ASSERT_EQ(chmod(file.c_str(), 0644), 0);
    // Opened again with write permission back, to show that neither the Set nor the Delete changed
    // the stored 7.
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->Get("volume"), std::optional<PrefValue>(7));
}

// Inflict is handed a path in an empty folder and has to create the file there itself, already
// damaged.
struct Damage {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Inflict;
};

TEST(SqlitePreferenceStore, DamagedFileIsLoggedKeptAsideAndReplacedByAWorkingStore) {
    const std::vector<Damage> damages = {
        {"garbage in place of a database",
         [](const std::filesystem::path& file) { WriteBytes(file, Garbage(8192, 1)); }},
        {"garbage over pages behind an intact header",
         [](const std::filesystem::path& file) {
             MakeStore(file);
             // Overwrites bytes 4096 to 20479. The first 4096 bytes stay, among them SQLite's file
             // header, so looking at the header alone would not reveal the damage.
             Scribble(file, Garbage(size_t{4} * 4096, 2), 4096);
         }},
        {"cut short", [](const std::filesystem::path& file) {
             MakeStore(file);
             // The header survives while the second half of the pages is gone.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }}};
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        TempDir dir;
        const auto file = dir / "prefs.db";
        const auto aside = dir / "prefs.db.damaged-1";
        damage.Inflict(file);
        // Read after the damage but before Open, which moves these bytes to `aside`.
        const std::string original = ReadBytes(file);

        LogCapture log;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr) << log.Errors();
        EXPECT_TRUE(log.HasError({file.string(), "damaged", aside.string()})) << log.Errors();
        EXPECT_TRUE(ReadBytes(aside) == original) << "the damaged bytes are kept as they were";
        // The replacement starts empty, even where the damaged file had held `volume` = 7.
        EXPECT_FALSE(store->Get("volume").has_value());
        EXPECT_TRUE(store->Set("volume", 3));
        // Closes the store first, so the value read next comes from the file.
        store.reset();

        store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr);
        EXPECT_EQ(store->Get("volume"), std::optional<PrefValue>(3));
        EXPECT_FALSE(std::filesystem::exists(dir / "prefs.db.damaged-2")) << "a sound file is not moved";
    }
}

TEST(SqlitePreferenceStore, EachDamagedFileGetsItsOwnName) {
    TempDir dir;
    const auto file = dir / "prefs.db";
    for (unsigned n = 1; n <= 3; ++n) {
        WriteBytes(file, Garbage(4096, n));
        // The store is a temporary that closes at the end of this statement, so the next round
        // overwrites a file nobody has open.
        ASSERT_NE(SqlitePreferenceStore::Open(file), nullptr);
    }
    for (unsigned n = 1; n <= 3; ++n) {
        // The seed is the number in the name, so damaged-2 must hold the bytes of seed 2; a name
        // used twice would show up as the wrong bytes or a missing file.
        EXPECT_TRUE(ReadBytes(dir / ("prefs.db.damaged-" + std::to_string(n))) == Garbage(4096, n)) << n;
    }
}

TEST(SqlitePreferenceStore, FileThatCannotBeOpenedGivesNoStoreAndIsLogged) {
    TempDir dir;
    const auto inMissingFolder = dir / "missing" / "prefs.db";
    const auto& aFolder = dir.Path();
    // Two ways to be impossible to open: the parent folder does not exist, or the path is itself a
    // folder.
    for (const auto& file : {inMissingFolder, aFolder}) {
        SCOPED_TRACE(file.string());
        LogCapture log;
        EXPECT_EQ(SqlitePreferenceStore::Open(file), nullptr);
        EXPECT_TRUE(log.HasError({file.string(), "unable to open database file"})) << log.Errors();
    }
    // Open must neither create the missing parent folder nor leave a file behind.
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "nothing is moved or made on the way";
}

}  // namespace
