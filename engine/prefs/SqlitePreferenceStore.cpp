#include "engine/prefs/SqlitePreferenceStore.h"

#include <unistd.h>

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* SchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, int_value INTEGER, text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL)))";
constexpr const char* GetSql = "SELECT int_value, text_value FROM prefs WHERE key = ?1";
constexpr const char* SetSql =
    "INSERT INTO prefs(key, int_value, text_value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET int_value = excluded.int_value, text_value = excluded.text_value";
constexpr const char* DeleteSql = "DELETE FROM prefs WHERE key = ?1";

bool IsDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Keys may be any length; the log keeps the start of one, enough to tell which it was.
std::string_view LogKey(std::string_view key) {
    return key.substr(0, 80);
}

// A string_view of an empty key may have no data pointer, and SQLite binds a null pointer as NULL.
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

// The first column of the first row of `sql`, for the pragmas that answer with one word.
int QueryWord(sqlite3* db, const char* sql, std::string& word) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(raw);
        if (rc == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(raw, 0);
            word = text ? reinterpret_cast<const char*>(text) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            word.clear();
            rc = SQLITE_OK;
        }
    }
    sqlite3_finalize(raw);
    return rc;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Moves the damaged file and its journal files to `<file>.damaged-<n>` (with the same -wal/-shm
// suffixes, so SQLite opens the kept copy as it was). Returns the new name, or nothing when it could not.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, ".damaged-" + std::to_string(n));
        if (!std::filesystem::exists(aside, error) &&
            !std::filesystem::exists(WithSuffix(aside, "-wal"), error)) {
            break;
        }
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Error("prefs: cannot move damaged {} aside to {}: {}", file.string(), aside.string(),
                   error.message());
        return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path journal = WithSuffix(file, suffix);
        if (std::filesystem::exists(journal, error)) {
            std::filesystem::rename(journal, WithSuffix(aside, suffix), error);
            if (error) {
                Log::Error("prefs: cannot move {} aside: {}", journal.string(), error.message());
                return std::nullopt;
            }
        }
    }
    return aside;
}

}  // namespace

void SqlitePreferenceStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void SqlitePreferenceStore::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqlitePreferenceStore::SqlitePreferenceStore(std::filesystem::path file, Database db)
    : _file(std::move(file)), _db(std::move(db)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& file) {
    return Open(file, Options{});
}

// A damaged file is the player's progress in a form we cannot read. Deleting it would lose whatever
// a recovery tool could still get out of it, and refusing to start would lock the player out of the
// game, so the file is renamed to `<file>.damaged-<n>` and a new store starts in its place.
std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const std::filesystem::path& file,
                                                                   const Options& options) {
    // SQLite reads a name starting with "file:" as a URI; an absolute path never does.
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(file, error);
    if (error) {
        Log::Error("prefs: cannot open {}: {}", file.string(), error.message());
        return nullptr;
    }
    std::unique_ptr<SqlitePreferenceStore> store;
    std::string damage;
    Outcome outcome = TryOpen(absolute, options, store, damage);
    if (outcome != Outcome::Damaged) {
        return store;
    }
    std::optional<std::filesystem::path> aside = MoveAside(absolute);
    if (!aside) {
        Log::Error("prefs: {} is damaged ({}) and stays in place; preferences will not be saved",
                   absolute.string(), damage);
        return nullptr;
    }
    Log::Error("prefs: {} is damaged ({}); its bytes are kept in {} and a new store starts in {}",
               absolute.string(), damage, aside->string(), absolute.string());
    outcome = TryOpen(absolute, options, store, damage);
    if (outcome == Outcome::Damaged) {
        Log::Error("prefs: the new store in {} is damaged too ({})", absolute.string(), damage);
    }
    return store;
}

SqlitePreferenceStore::Outcome SqlitePreferenceStore::TryOpen(const std::filesystem::path& file,
                                                              const Options& options,
                                                              std::unique_ptr<SqlitePreferenceStore>& store,
                                                              std::string& damage) {
    const std::string name = file.string();
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (rc != SQLITE_OK) {
        Log::Error("prefs: cannot open {}: {}", name, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return Outcome::Failed;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, static_cast<int>(options.BusyTimeout.count()));

    // Classifies a failed step: damage means move the file aside; anything else (locked, I/O) leaves it be.
    auto fail = [&](int code, const char* what) {
        if (IsDamage(code)) {
            damage = sqlite3_errmsg(raw);
            return Outcome::Damaged;
        }
        const int primary = code & 0xff;
        if (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM) {
            const bool folderWritable = ::access(file.parent_path().c_str(), W_OK) == 0;
            Log::Error("prefs: cannot open {}: {}", name,
                       folderWritable ? std::string(sqlite3_errmsg(raw))
                                      : "the data folder cannot be written to (read-only or no permission)");
            return Outcome::Failed;
        }
        Log::Error("prefs: cannot open {}: {} failed: {}", name, what, sqlite3_errmsg(raw));
        return Outcome::Failed;
    };

    // The file is small, so a full page check at start-up is cheap and finds damage before a write
    // could build on it.
    std::string word;
    rc = QueryWord(raw, "PRAGMA quick_check", word);
    if (rc != SQLITE_OK) {
        return fail(rc, "the integrity check");
    }
    if (word != "ok") {
        // The check lists every bad page; the first few say enough for the log.
        std::replace(word.begin(), word.end(), '\n', ' ');
        damage = word.substr(0, 160);
        return Outcome::Damaged;
    }

    const bool readOnly = sqlite3_db_readonly(raw, "main") == 1;
    if (readOnly) {
        Log::Error("prefs: {} is read-only: preferences can be read but no change will be saved", name);
    } else {
        rc = QueryWord(raw, "PRAGMA journal_mode=WAL", word);
        if (rc != SQLITE_OK) {
            return fail(rc, "switching to the WAL journal");
        }
        if (word != "wal") {
            Log::Error("prefs: cannot open {}: the journal stays in mode '{}' instead of WAL", name, word);
            return Outcome::Failed;
        }
        rc = sqlite3_exec(raw, SchemaSql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            return fail(rc, "creating the prefs table");
        }
    }
    rc = sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        return fail(rc, "setting synchronous=FULL");
    }

    std::unique_ptr<SqlitePreferenceStore> opened(new SqlitePreferenceStore(file, std::move(db)));
    for (auto [sql, statement] : {std::pair{GetSql, &opened->_get}, std::pair{SetSql, &opened->_set},
                                  std::pair{DeleteSql, &opened->_delete}}) {
        sqlite3_stmt* prepared = nullptr;
        rc = sqlite3_prepare_v3(raw, sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
        statement->reset(prepared);
        if (rc != SQLITE_OK) {
            return fail(rc, sql);
        }
    }
    store = std::move(opened);
    return Outcome::Opened;
}

std::optional<PrefValue> SqlitePreferenceStore::Get(std::string_view key) {
    sqlite3_stmt* statement = _get.get();
    BindText(statement, 1, key);
    std::optional<PrefValue> result;
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        if (sqlite3_column_type(statement, 0) == SQLITE_INTEGER) {
            sqlite3_int64 number = sqlite3_column_int64(statement, 0);
            if (number >= INT_MIN && number <= INT_MAX) {
                result = PrefValue(static_cast<int>(number));
            } else {
                Log::Warn("prefs: key '{}' in {} holds {}, outside the integer range; read as absent",
                          LogKey(key), _file.string(), number);
            }
        } else if (sqlite3_column_type(statement, 1) == SQLITE_TEXT) {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
            result = PrefValue(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, 1))));
        }
    } else if (rc != SQLITE_DONE) {
        Log::Error(
            "prefs: cannot read key '{}' from {}: {}; no change will be saved for the rest of this run",
            LogKey(key), _file.string(), sqlite3_errmsg(_db.get()));
        // The caller now takes the key for absent and may write a fresh value over a real one:
        // refuse writes from here on, so that nothing stored is lost.
        _readFailed = true;
    }
    sqlite3_reset(statement);
    return result;
}

bool SqlitePreferenceStore::Set(std::string_view key, const PrefValue& value) {
    sqlite3_stmt* statement = _set.get();
    BindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&value)) {
        sqlite3_bind_int(statement, 2, *number);
        sqlite3_bind_null(statement, 3);
    } else {
        sqlite3_bind_null(statement, 2);
        BindText(statement, 3, std::get<std::string>(value));
    }
    return Run(statement, key, "write");
}

bool SqlitePreferenceStore::Delete(std::string_view key) {
    BindText(_delete.get(), 1, key);
    return Run(_delete.get(), key, "delete");
}

bool SqlitePreferenceStore::Run(sqlite3_stmt* statement, std::string_view key, const char* what) {
    if (_readFailed) {
        Log::Error("prefs: refused to {} key '{}' in {} after a failed read", what, LogKey(key),
                   _file.string());
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        return false;
    }
    int rc = sqlite3_step(statement);
    bool done = rc == SQLITE_DONE;
    if (!done) {
        Log::Error("prefs: cannot {} key '{}' in {}: {}", what, LogKey(key), _file.string(),
                   sqlite3_errmsg(_db.get()));
    }
    sqlite3_reset(statement);
    return done;
}

}  // namespace engine
