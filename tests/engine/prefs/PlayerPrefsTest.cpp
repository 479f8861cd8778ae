// The typed reads of PlayerPrefs over every store: in memory, on SQLite, and on SQLite reopened after
// the writes (so the file, not a cache, answers).
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

using engine::PlayerPrefs;

namespace {

// One row of the table: the writes to run on an empty store, then what the reads of Key must give.
// A read of the wrong type behaves like a read of an absent key, so a stored string gives 0 from
// GetInt(key) and -5 from GetInt(key, -5).
struct ReadCase {
    const char* Name;
    // A function rather than a finished state, because it has to run after Prepare has made its
    // store current, once for each kind of store.
    std::function<void()> Writes;
    std::string Key;
    bool Has;
    int Int;                    // GetInt(key)
    int IntOrDefault;           // GetInt(key, -5)
    std::string Text;           // GetString(key)
    std::string TextOrDefault;  // GetString(key, "dflt")
};

// 20004 bytes, with the distinct part at the very end, so a key cut short anywhere would not be
// the same key.
const std::string LongKey = std::string(20000, 'k') + "_end";
// Grows in whole pieces until it holds at least 4096 bytes, then gets its closing text. Multi-byte
// characters, quotes and backslashes are mixed in, so a store that counts characters instead of
// bytes or mishandles quoting gives back a different string.
const std::string Record = [] {
    std::string text = "{\"GameData\":{\"Money\":";
    while (text.size() < 4096) {
        text += "1234567,\"ünïcödé ✈\",\"quote\\\"\",";
    }
    return text + "0}}";
}();
// The length is given because a string built from the bare literal would stop at the NUL and hold
// only "a".
const std::string WithNul("a\0b", 3);

// Several rows reuse the key "k", which works only because the test gives each row a store of its
// own.
std::vector<ReadCase> Cases() {
    return {
        {"absent", [] {}, "volume", false, 0, -5, "", "dflt"},
        {"int", [] { PlayerPrefs::SetInt("volume", 42); }, "volume", true, 42, 42, "", "dflt"},
        {"string", [] { PlayerPrefs::SetString("name", "hello"); }, "name", true, 0, -5, "hello", "hello"},
        {"int overwritten by string",
         [] {
             PlayerPrefs::SetInt("k", 1);
             PlayerPrefs::SetString("k", "now text");
         },
         "k", true, 0, -5, "now text", "now text"},
        {"string overwritten by int",
         [] {
             PlayerPrefs::SetString("k", "text");
             PlayerPrefs::SetInt("k", 7);
         },
         "k", true, 7, 7, "", "dflt"},
        {"int overwritten by int",
         [] {
             PlayerPrefs::SetInt("k", 1);
             PlayerPrefs::SetInt("k", 2);
         },
         "k", true, 2, 2, "", "dflt"},
        {"deleted",
         [] {
             PlayerPrefs::SetInt("k", 1);
             PlayerPrefs::DeleteKey("k");
         },
         "k", false, 0, -5, "", "dflt"},
        {"deleting an absent key", [] { EXPECT_TRUE(PlayerPrefs::DeleteKey("never")); }, "never", false, 0,
         -5, "", "dflt"},
        {"empty string is a value, not absent", [] { PlayerPrefs::SetString("e", ""); }, "e", true, 0, -5, "",
         ""},
        {"zero is a value, not absent", [] { PlayerPrefs::SetInt("z", 0); }, "z", true, 0, 0, "", "dflt"},
        {"int min", [] { PlayerPrefs::SetInt("m", INT_MIN); }, "m", true, INT_MIN, INT_MIN, "", "dflt"},
        {"int max", [] { PlayerPrefs::SetInt("m", INT_MAX); }, "m", true, INT_MAX, INT_MAX, "", "dflt"},
        {"keys are case-sensitive",
         [] {
             PlayerPrefs::SetInt("music", 1);
             PlayerPrefs::SetInt("Music", 0);
         },
         "music", true, 1, 1, "", "dflt"},
        {"UTF-8 key and value", [] { PlayerPrefs::SetString("ключ_日本", "zürich ✈"); }, "ключ_日本", true, 0,
         -5, "zürich ✈", "zürich ✈"},
        {"empty key", [] { PlayerPrefs::SetInt("", 3); }, "", true, 3, 3, "", "dflt"},
        {"long key, 4 KB record", [] { PlayerPrefs::SetString(LongKey, Record); }, LongKey, true, 0, -5,
         Record, Record},
        {"bytes after a NUL are kept", [] { PlayerPrefs::SetString("n", WithNul); }, "n", true, 0, -5,
         WithNul, WithNul},
    };
}

enum class StoreKind { Memory, Sqlite, SqliteReopened };

// Each test of this fixture runs once per StoreKind, and Prepare is where the kinds differ.
class PlayerPrefsReads : public testing::TestWithParam<StoreKind> {
protected:
    // The current store is shared by the whole process; clearing it here keeps it from reaching
    // the next test even when an ASSERT ends this one early.
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }

    // Runs `writes` against a fresh store of the kind under test and leaves that store current.
    void Prepare(const prefs_test::TempDir& dir, const std::function<void()>& writes) {
        if (GetParam() == StoreKind::Memory) {
            PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
            writes();
            return;
        }
        const auto file = dir / engine::SqlitePreferenceStore::FileName;
        auto store = engine::SqlitePreferenceStore::Open(file);
        ASSERT_NE(store, nullptr);
        PlayerPrefs::SetStore(std::move(store));
        writes();
        if (GetParam() == StoreKind::SqliteReopened) {
            // The first store is given up before the file is opened again, so the reads are
            // answered by a store object that never saw the writes.
            PlayerPrefs::SetStore(nullptr);
            store = engine::SqlitePreferenceStore::Open(file);
            ASSERT_NE(store, nullptr);
            PlayerPrefs::SetStore(std::move(store));
        }
    }
};

TEST_P(PlayerPrefsReads, TypedReadsFollowTheStoredValueAndItsType) {
    // Lives across all rows, so the check at the end covers every one: reading an absent key or
    // the wrong type must not count as an error worth logging.
    prefs_test::LogCapture log;
    for (const ReadCase& c : Cases()) {
        SCOPED_TRACE(c.Name);
        prefs_test::TempDir dir;
        Prepare(dir, c.Writes);
        EXPECT_EQ(PlayerPrefs::HasKey(c.Key), c.Has);
        EXPECT_EQ(PlayerPrefs::GetInt(c.Key), c.Int);
        // The second default tells a stored value from a missing one: a stored 0 gives 0 from both
        // reads, an absent key gives 0 and then -5.
        EXPECT_EQ(PlayerPrefs::GetInt(c.Key, -5), c.IntOrDefault);
        EXPECT_EQ(PlayerPrefs::GetString(c.Key), c.Text);
        EXPECT_EQ(PlayerPrefs::GetString(c.Key, "dflt"), c.TextOrDefault);
        // Drops the store before `dir` goes out of scope and deletes the folder its file is in.
        PlayerPrefs::SetStore(nullptr);
    }
    EXPECT_EQ(log.Errors(), "");
}

// Puts 600 keys in one store, to catch values that land under a neighbouring key or get lost as
// the store grows.
TEST_P(PlayerPrefsReads, EveryKeyKeepsItsOwnValue) {
    prefs_test::TempDir dir;
    Prepare(dir, [] {
        for (int i = 0; i < 300; ++i) {
            ASSERT_TRUE(PlayerPrefs::SetInt("int_" + std::to_string(i), i * 7));
            // Length and letter both follow from i, so a mixed-up value shows: i = 0 stores an
            // empty string, i = 27 stores 351 times 'b', i = 299 stores 3887 times 'n'.
            ASSERT_TRUE(PlayerPrefs::SetString("text_" + std::to_string(i),
                                               std::string(static_cast<size_t>(i) * 13, 'a' + i % 26)));
        }
    });
    for (int i = 0; i < 300; ++i) {
        ASSERT_EQ(PlayerPrefs::GetInt("int_" + std::to_string(i)), i * 7) << i;
        ASSERT_EQ(PlayerPrefs::GetString("text_" + std::to_string(i)),
                  std::string(static_cast<size_t>(i) * 13, 'a' + i % 26))
            << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, PlayerPrefsReads,
                         testing::Values(StoreKind::Memory, StoreKind::Sqlite, StoreKind::SqliteReopened),
                         [](const testing::TestParamInfo<StoreKind>& info) {
                             // These become part of the test names, where gtest accepts only
                             // letters, digits and underscores. A new StoreKind needs a case here
                             // as well as an entry in testing::Values above.
                             switch (info.param) {
                                 case StoreKind::Memory:
                                     return "Memory";
                                 case StoreKind::Sqlite:
                                     return "Sqlite";
                                 case StoreKind::SqliteReopened:
                                     return "SqliteReopened";
                             }
                             return "";
                         });

TEST(PlayerPrefsStore, StartsInMemoryAndGoesBackToMemoryWhenCleared) {
    // The reference from Store() is cast through its address, so a store of another type gives
    // null instead of an exception.
    EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(&PlayerPrefs::Store()), nullptr);
    prefs_test::TempDir dir;
    PlayerPrefs::SetStore(engine::SqlitePreferenceStore::Open(dir / "prefs.db"));
    EXPECT_TRUE(PlayerPrefs::SetInt("music", 1));
    PlayerPrefs::SetStore(nullptr);
    EXPECT_NE(dynamic_cast<engine::MemoryPreferenceStore*>(&PlayerPrefs::Store()), nullptr);
    // The value went to the SQLite store, so the memory store that takes over must not know it.
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
}

}  // namespace
