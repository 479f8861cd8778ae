#pragma once
// The preference store on an SQLite file. WAL journal, synchronous=FULL and one transaction per write:
// a write that returned true survives a crash of the program or of the machine.
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqlitePreferenceStore final : public PreferenceStore {
public:
    // The store's file name inside the data folder.
    static constexpr const char* FileName = "prefs.db";

    struct Options {
        // How long a write waits for another connection's lock before it fails.
        std::chrono::milliseconds BusyTimeout{1000};
    };

    // Opens or creates the store in `file`; nullptr when it cannot be opened, with the reason logged.
    // A read-only file opens (reads work, every write fails and is logged). A damaged file is moved
    // aside, never deleted, and a new store starts in its place.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file,
                                                       const Options& options);

    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    std::optional<PrefValue> Get(std::string_view key) override;
    bool Set(std::string_view key, const PrefValue& value) override;
    bool Delete(std::string_view key) override;

    const std::filesystem::path& File() const { return _file; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, Closer>;
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    enum class Outcome { Opened, Damaged, Failed };
    static Outcome TryOpen(const std::filesystem::path& file, const Options& options,
                           std::unique_ptr<SqlitePreferenceStore>& store, std::string& damage);

    SqlitePreferenceStore(std::filesystem::path file, Database db);
    // Runs a statement that returns no rows; false (logged) on failure.
    bool Run(sqlite3_stmt* statement, std::string_view key, const char* what);

    std::filesystem::path _file;
    Database _db;  // declared before the statements so it is closed after them
    Statement _get;
    Statement _set;
    Statement _delete;
    bool _readFailed = false;  // after a failed read every write is refused (see Get)
};

}  // namespace engine
