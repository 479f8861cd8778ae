/*
 * Fans each recorded event out to an SQLite table, a JSON-lines file and a list in memory. Open
 * starts afresh and sets up whichever outputs its options name. Record stamps the event, offers it
 * to both writers and then keeps it in memory whether or not they succeeded. An output that fails
 * a write is closed, which turns its writer into an early return until the next Open.
 */
#include "sdk/EventLog.h"

#include <sqlite3.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace sdk {

namespace {

constexpr const char* SchemaSql =
    "CREATE TABLE IF NOT EXISTS events("
    "id INTEGER PRIMARY KEY AUTOINCREMENT, run INTEGER NOT NULL, time REAL NOT NULL, "
    "service TEXT NOT NULL, name TEXT NOT NULL, params TEXT NOT NULL)";
constexpr const char* InsertSql =
    "INSERT INTO events(run, time, service, name, params) VALUES(?1, ?2, ?3, ?4, ?5)";

// SQLITE_TRANSIENT makes SQLite take its own copy. WriteRow needs that, because the dumped
// parameters are a temporary that is gone before the statement is stepped.
void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.c_str(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

}  // namespace

void EventLog::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}
void EventLog::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

EventLog& EventLog::Current() {
    static EventLog log;
    return log;
}

EventLog::EventLog() = default;
EventLog::~EventLog() = default;

bool EventLog::Open(const Options& options) {
    Close();
    _events.clear();
    bool ok = true;
    if (options.DataFolder)
        ok = OpenTable(*options.DataFolder / FileName) && ok;
    if (options.JsonLinesFile) {
        _linesFile = *options.JsonLinesFile;
        _lines.open(_linesFile, std::ios::out | std::ios::app);
        if (!_lines) {
            engine::Log::Error("events: cannot open {} for writing", _linesFile.string());
            ok = false;
        }
    }
    return ok;
}

// The statement is finalised before its connection closes. Events in memory stay readable
// afterwards; only Open forgets them.
void EventLog::Close() {
    _insert.reset();
    _db.reset();
    _run = 0;
    if (_lines.is_open())
        _lines.close();
    // Closing a stream does not drop the error flags left by a failed open or write, so they are
    // cleared separately.
    _lines.clear();
}

bool EventLog::OpenTable(const std::filesystem::path& given) {
    // By absolute path: SQLite reads a name starting with "file:" as a URI; an absolute path never does.
    std::error_code error;
    const std::filesystem::path file = std::filesystem::absolute(given, error).lexically_normal();
    if (error) {
        engine::Log::Error("events: cannot open {}: {}", given.string(), error.message());
        return false;
    }
    _tableFile = file;
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before rc is checked, because SQLite usually hands back a handle even when opening
    // fails, and that handle must be closed too. It also stays alive while fail reads its message.
    std::unique_ptr<sqlite3, Closer> db(raw);
    auto fail = [&](const char* what) {
        engine::Log::Error("events: {} {}: {}", what, file.string(),
                           raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        return false;
    };
    if (rc != SQLITE_OK)
        return fail("cannot open");
    // If another connection holds the lock, a statement retries for up to 1000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(raw, 1000);
    // Events are a record of play, not the player's progress: WAL with normal sync keeps each insert
    // cheap, and a crash can lose at most the last few rows.
    sqlite3_exec(raw, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (sqlite3_exec(raw, SchemaSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        return fail("cannot create the table in");

    // MAX over an empty table is null, which COALESCE turns into 0, so the first run is 1; a
    // highest stored run of 7 gives 8. Run 0 is thus left to mean that there is no table.
    sqlite3_stmt* runQuery = nullptr;
    if (sqlite3_prepare_v2(raw, "SELECT COALESCE(MAX(run), 0) FROM events", -1, &runQuery, nullptr) !=
        SQLITE_OK)
        return fail("cannot read");
    std::unique_ptr<sqlite3_stmt, Closer> query(runQuery);
    if (sqlite3_step(runQuery) != SQLITE_ROW)
        return fail("cannot read");
    const long long run = sqlite3_column_int64(runQuery, 0) + 1;
    // The query stopped on a row and would keep its read transaction open; finalising it ends that
    // before any insert.
    query.reset();

    sqlite3_stmt* insert = nullptr;
    if (sqlite3_prepare_v2(raw, InsertSql, -1, &insert, nullptr) != SQLITE_OK)
        return fail("cannot prepare the insert in");
    // The members are filled only after every step has succeeded, so a failure above leaves
    // _insert null and WriteRow skips the table.
    _db = std::move(db);
    _insert.reset(insert);
    _run = run;
    return true;
}

void EventLog::Record(Event event) {
    // Replaces any time the caller set, and comes before both writers so that the row, the line
    // and the copy in memory agree.
    event.Time = engine::Time::unscaledTimeAsDouble();
    WriteRow(event);
    WriteLine(event);
    _events.push_back(std::move(event));
}

void EventLog::WriteRow(const Event& event) {
    if (!_insert)
        return;
    sqlite3_stmt* s = _insert.get();
    sqlite3_reset(s);
    sqlite3_clear_bindings(s);
    sqlite3_bind_int64(s, 1, _run);
    sqlite3_bind_double(s, 2, event.Time);
    BindText(s, 3, event.Service);
    BindText(s, 4, event.Name);
    // The replace handler substitutes invalid UTF-8; the default one would throw out of Record.
    BindText(s, 5, ToJson(event.Params).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    const int rc = sqlite3_step(s);
    sqlite3_reset(s);
    if (rc != SQLITE_DONE) {
        engine::Log::Error("events: cannot write to {}: {}; the table is no longer written",
                           _tableFile.string(), sqlite3_errmsg(_db.get()));
        // Without a statement WriteRow returns at once, so the failure is logged a single time.
        // _run keeps its number.
        _insert.reset();
        _db.reset();
    }
}

void EventLog::WriteLine(const Event& event) {
    if (!_lines.is_open())
        return;
    nlohmann::json line = ToJson(event);
    line["time"] = event.Time;
    // Flushing each line gets it out of the stream's buffer at once and lets a failed write show
    // in the check that follows.
    _lines << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
    if (!_lines) {
        engine::Log::Error("events: cannot write to {}; the file is no longer written", _linesFile.string());
        _lines.close();
    }
}

// These objects carry no time: ToJson leaves it out and only WriteLine adds it.
nlohmann::json EventLog::EventsJson() const {
    nlohmann::json out = nlohmann::json::array();
    for (const Event& e : _events) out.push_back(ToJson(e));
    return out;
}

}  // namespace sdk
