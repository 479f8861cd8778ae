// The local event log: memory, the SQLite table beside the preferences, and JSON lines.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sdk/EventLog.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The tag keeps the tests apart and the process id keeps parallel runs apart. Removing the folder
// first matters because process ids are reused: an old table would add rows and break the exact
// counts.
fs::path FreshDir(const std::string& tag) {
    fs::path dir = fs::temp_directory_path() / ("rf_events_" + tag + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct Row {
    long long Run;
    std::string Service, Name, Params;
};

// Reads through a separate read-only connection, so it sees only what the log has really committed
// to the file. Ordering by id gives the rows in the order they were recorded.
std::vector<Row> ReadTable(const fs::path& file) {
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* s = nullptr;
    EXPECT_EQ(
        sqlite3_prepare_v2(db, "SELECT run, service, name, params FROM events ORDER BY id", -1, &s, nullptr),
        SQLITE_OK);
    while (sqlite3_step(s) == SQLITE_ROW) {
        // SQLite's text pointers last only until the next step or the finalize, so each is copied
        // into a string here.
        rows.push_back({sqlite3_column_int64(s, 0), reinterpret_cast<const char*>(sqlite3_column_text(s, 1)),
                        reinterpret_cast<const char*>(sqlite3_column_text(s, 2)),
                        reinterpret_cast<const char*>(sqlite3_column_text(s, 3))});
    }
    // The statement has to go first: sqlite3_close refuses to close a connection that still has
    // one open.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return rows;
}

sdk::Event Sample(std::string name, long long level) {
    return sdk::Event{"analytics", std::move(name), {{"LevelRescue", level}}};
}

class EventLogTest : public ::testing::Test {
protected:
    // Runs even when an ASSERT ends the test early. Some tests have already closed the log
    // themselves, so a second Close must do no harm.
    void TearDown() override { log.Close(); }
    sdk::EventLog log;
};

TEST_F(EventLogTest, KeepsEventsInOrderInMemoryTableAndLines) {
    fs::path dir = FreshDir("all");
    ASSERT_TRUE(log.Open({dir, dir / "events.jsonl"}));
    log.Record(Sample("PlayRescue", 7));
    log.Record(sdk::Event{"attribution", "af_inters_displayed", {{"af_currency", std::string("USD")}}});
    log.Record(sdk::Event{"analytics", "ad_impression", {{"value", 0.25}, {"currency", std::string("USD")}}});

    EXPECT_EQ(log.EventsJson(), json::parse(R"([
        {"service":"analytics","name":"PlayRescue","params":[["LevelRescue",7]]},
        {"service":"attribution","name":"af_inters_displayed","params":[["af_currency","USD"]]},
        {"service":"analytics","name":"ad_impression","params":[["value",0.25],["currency","USD"]]}])"));

    // The log is still open here, so each Record must reach the table, and the lines file below,
    // without waiting for Close.
    auto rows = ReadTable(dir / sdk::EventLog::FileName);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Name, "PlayRescue");
    EXPECT_EQ(json::parse(rows[0].Params), json::parse(R"([["LevelRescue",7]])"));
    EXPECT_EQ(rows[1].Service, "attribution");

    std::ifstream lines(dir / "events.jsonl");
    std::string line;
    std::vector<json> parsed;
    while (std::getline(lines, line)) parsed.push_back(json::parse(line));
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[2]["name"], "ad_impression");
    // The time is written to the lines but is not part of EventsJson, which is why the exact
    // comparison above can leave it out.
    EXPECT_TRUE(parsed[2].contains("time"));
}

TEST_F(EventLogTest, EachRunGetsItsOwnNumberAndOnlyItsEventsInMemory) {
    fs::path dir = FreshDir("runs");
    ASSERT_TRUE(log.Open({dir, std::nullopt}));
    log.Record(Sample("PlayRescue", 1));
    const long long first = log.Run();
    log.Close();

    ASSERT_TRUE(log.Open({dir, std::nullopt}));
    // Opening the same folder again starts with an empty list in memory, while the table keeps the
    // rows of both runs and tells them apart by run number.
    EXPECT_TRUE(log.Events().empty());
    log.Record(Sample("PlayRescue", 2));
    EXPECT_EQ(log.Run(), first + 1);
    log.Close();

    auto rows = ReadTable(dir / sdk::EventLog::FileName);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Run, first);
    EXPECT_EQ(rows[1].Run, first + 1);
}

TEST_F(EventLogTest, AnOutputThatCannotOpenLeavesTheOthersWorking) {
    fs::path dir = FreshDir("broken");
    // A directory where the table file should be: SQLite cannot open it.
    fs::create_directories(dir / sdk::EventLog::FileName);
    // One failed output makes Open return false but does not undo the rest: the event still
    // reaches memory and the lines file.
    EXPECT_FALSE(log.Open({dir, dir / "events.jsonl"}));
    log.Record(Sample("PlayRescue", 3));
    EXPECT_EQ(log.Events().size(), 1u);
    std::ifstream lines(dir / "events.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    EXPECT_EQ(json::parse(line)["name"], "PlayRescue");
}

TEST_F(EventLogTest, NoOutputsStillKeepsTheEventsInMemory) {
    ASSERT_TRUE(log.Open({}));
    log.Record(Sample("PlayRescue", 4));
    EXPECT_EQ(log.Events().size(), 1u);
    // Without a table there is nothing to number runs from, and the run stays 0.
    EXPECT_EQ(log.Run(), 0);
}

TEST_F(EventLogTest, ALinesFileInAMissingFolderIsAnErrorNotACrash) {
    fs::path dir = FreshDir("nofolder");
    // The log does not create the missing parent folder; Open returns false and recording goes on
    // in memory.
    EXPECT_FALSE(log.Open({std::nullopt, dir / "missing" / "events.jsonl"}));
    log.Record(Sample("PlayRescue", 5));
    EXPECT_EQ(log.Events().size(), 1u);
}

}  // namespace
