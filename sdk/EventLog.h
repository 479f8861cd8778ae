#pragma once
// The local record of every analytics and attribution event, standing in for the services' servers.
// Each event is kept in memory for this process (the driver's `events` command), appended as a row of
// the table "events" in an SQLite file of the data folder (kept across runs, one run number per
// process), and written as one JSON line to a file when one is given (--events FILE).
//
// A table or file that cannot be written is logged once and then left alone; the events still reach
// the other outputs, and the game never waits on or fails because of its analytics.
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "sdk/Event.h"

struct sqlite3;
struct sqlite3_stmt;

namespace sdk {

class EventLog {
public:
    // The table's file name inside the data folder (beside the preference store).
    static constexpr const char* FileName = "events.db";

    struct Options {
        std::optional<std::filesystem::path> DataFolder;
        std::optional<std::filesystem::path> JsonLinesFile;
    };

    // The process-wide log the services write to.
    static EventLog& Current();

    EventLog();
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    // Closes what was open, forgets the events in memory and opens the given outputs. False when an
    // output could not be opened (logged); the others work regardless.
    bool Open(const Options& options);
    void Close();

    // Stamps the event with the unscaled game time and writes it everywhere.
    void Record(Event event);

    const std::vector<Event>& Events() const { return _events; }
    nlohmann::json EventsJson() const;
    // This process's run number in the table (0 without a table).
    long long Run() const { return _run; }

private:
    struct Closer {
        void operator()(sqlite3* db) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    bool OpenTable(const std::filesystem::path& file);
    void WriteRow(const Event& event);
    void WriteLine(const Event& event);

    std::vector<Event> _events;
    std::unique_ptr<sqlite3, Closer> _db;
    std::unique_ptr<sqlite3_stmt, Closer> _insert;  // declared after _db so it is finalised first
    std::filesystem::path _tableFile;
    long long _run = 0;
    std::ofstream _lines;
    std::filesystem::path _linesFile;
};

}  // namespace sdk
