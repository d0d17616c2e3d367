// The preference store: typed values, durability across reopen and a killed writer, recovery from
// a broken database file (or a FIFO where it belongs), and the text form used by the command-line tools.
#include "platform/base/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

using namespace pw;
using pw::test::TempDir;

namespace fs = std::filesystem;

namespace {

std::string prefsFile(const TempDir& dir) { return dir.file("prefs.sqlite"); }

bool sameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Runs one statement on a database file directly, as another program editing it would.
void execOn(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

} // namespace

TEST(PreferenceStore, AbsentKeysGiveZeroValuesOrTheDefault) {
    TempDir dir;
    PreferenceStore store(dir.path());
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.filePath(), prefsFile(dir));
    EXPECT_EQ(store.GetInt("currency"), 0);
    EXPECT_EQ(store.GetFloat("masterVolume"), 0.0f);
    EXPECT_EQ(store.GetString("localization"), "");
    EXPECT_EQ(store.GetInt("currency", 7), 7);
    EXPECT_EQ(store.GetFloat("masterVolume", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("localization", "English"), "English");
    EXPECT_FALSE(store.HasKey("currency"));
    EXPECT_TRUE(store.all().empty());
}

TEST(PreferenceStore, EachKeyHoldsOneTypeAndOtherTypesReadAsDefault) {
    TempDir dir;
    PreferenceStore store(dir.path());
    store.SetInt("n", 5);
    store.SetFloat("f", 0.75f);
    store.SetString("s", "Norwegian");

    EXPECT_EQ(store.GetInt("n"), 5);
    EXPECT_EQ(store.GetFloat("n", -1.0f), -1.0f);
    EXPECT_EQ(store.GetString("n", "d"), "d");
    EXPECT_EQ(store.GetFloat("f"), 0.75f);
    EXPECT_EQ(store.GetInt("f", -1), -1);
    EXPECT_EQ(store.GetString("s"), "Norwegian");
    EXPECT_EQ(store.GetInt("s", -1), -1);
    EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);

    // Setting another type replaces the value and its type.
    store.SetString("n", "five");
    EXPECT_EQ(store.GetInt("n", -1), -1);
    EXPECT_EQ(store.GetString("n"), "five");
    EXPECT_EQ(store.all().size(), 3u);
}

TEST(PreferenceStore, IntsAndFloatsComeBackExactly) {
    TempDir dir;
    const std::vector<int> ints = {0, 1, -1, 100, INT_MAX, INT_MIN};
    const std::vector<float> floats = {0.0f, -0.0f, 0.1f, 0.75f, -3.14159f, 1e-45f, FLT_MIN, FLT_MAX,
                                       -FLT_MAX, 16777217.0f, std::numeric_limits<float>::infinity()};
    {
        PreferenceStore store(dir.path());
        for (std::size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
        for (std::size_t i = 0; i < floats.size(); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    PreferenceStore store(dir.path());
    for (std::size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("i" + std::to_string(i)), ints[i]);
    for (std::size_t i = 0; i < floats.size(); ++i) {
        const float back = store.GetFloat("f" + std::to_string(i), 123.0f);
        EXPECT_TRUE(sameBits(back, floats[i])) << floats[i] << " came back as " << back;
    }
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
}

TEST(PreferenceStore, StringsAreKeptByteForByte) {
    TempDir dir;
    const std::vector<std::string> values = {"", "English", "Æøå ÆØÅ", std::string("a\0b", 3),
                                             std::string(100000, 'z'), "line\nbreak\ttab"};
    PreferenceStore store(dir.path());
    for (std::size_t i = 0; i < values.size(); ++i) store.SetString("s" + std::to_string(i), values[i]);
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_TRUE(store.HasKey("s" + std::to_string(i)));
        EXPECT_EQ(store.GetString("s" + std::to_string(i), "default"), values[i]);
    }
}

TEST(PreferenceStore, KeysWithQuotesAndSqlCharactersAreStoredVerbatim) {
    TempDir dir;
    const std::vector<std::string> keys = {
        "'; DROP TABLE prefs; --", "\"quoted\"", "it's", "%", "_", "a%", "key with spaces",
        "?1", "", std::string("nul\0inside", 10), "Norwegiancurrency", "Norwegian'currency",
    };
    {
        PreferenceStore store(dir.path());
        for (std::size_t i = 0; i < keys.size(); ++i) store.SetInt(keys[i], static_cast<int>(i) + 1);
    }
    PreferenceStore store(dir.path());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(keys[i]);
        EXPECT_TRUE(store.HasKey(keys[i]));
        EXPECT_EQ(store.GetInt(keys[i]), static_cast<int>(i) + 1);
    }
    EXPECT_FALSE(store.HasKey("nul"));
    const auto entries = store.all();
    ASSERT_EQ(entries.size(), keys.size());

    // Deleting a wildcard-looking key deletes that key only.
    store.DeleteKey("%");
    store.DeleteKey("_");
    EXPECT_FALSE(store.HasKey("%"));
    EXPECT_FALSE(store.HasKey("_"));
    EXPECT_TRUE(store.HasKey("a%"));
    EXPECT_EQ(store.all().size(), keys.size() - 2);
}

TEST(PreferenceStore, HasKeyDeleteKeyAndDeleteAll) {
    TempDir dir;
    PreferenceStore store(dir.path());
    store.SetInt("a", 1);
    store.SetFloat("b", 2.0f);
    store.SetString("c", "3");
    EXPECT_TRUE(store.HasKey("a"));
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", 9), 9);
    store.DeleteKey("never-set");
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_FALSE(store.HasKey("c"));
    EXPECT_TRUE(store.all().empty());
    store.SetInt("after", 1);
    EXPECT_EQ(store.GetInt("after"), 1);
}

TEST(PreferenceStore, ValuesSurviveReopen) {
    TempDir dir;
    {
        PreferenceStore store(dir.path());
        store.SetInt("saveDataVersion", 13);
        store.SetInt("NorwegiancurrentLevel", 7);
        store.SetFloat("masterVolume", 0.75f);
        store.SetString("localization", "Norwegian");
        store.SetInt("deleted", 1);
        store.DeleteKey("deleted");
        store.Save();
    }
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("saveDataVersion"), 13);
    EXPECT_EQ(store.GetInt("NorwegiancurrentLevel"), 7);
    EXPECT_EQ(store.GetFloat("masterVolume"), 0.75f);
    EXPECT_EQ(store.GetString("localization"), "Norwegian");
    EXPECT_FALSE(store.HasKey("deleted"));
}

// Where the folder is copied out as whole files, the store keeps a rollback journal: no log file
// stays beside the database, an existing store in write-ahead mode is switched over, and values
// survive as before.
TEST(PreferenceStore, RollbackJournalLeavesOnlyTheDatabaseFile) {
    TempDir dir;
    {
        PreferenceStore store(dir.path());
        store.SetInt("currency", 1);
    }
    PreferenceStore::setRollbackJournal(true);
    {
        PreferenceStore store(dir.path());
        for (int i = 0; i < 50; ++i) store.SetInt("k" + std::to_string(i), i);
        store.SetString("localization", "Norwegian");
        EXPECT_FALSE(fs::exists(prefsFile(dir) + "-wal"));
        EXPECT_FALSE(fs::exists(prefsFile(dir) + "-journal"));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(prefsFile(dir).c_str(), &db), SQLITE_OK);
        sqlite3_stmt* mode = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &mode, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(mode), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "delete");
        sqlite3_finalize(mode);
        sqlite3_close(db);
    }
    PreferenceStore store(dir.path());
    PreferenceStore::setRollbackJournal(false);
    EXPECT_EQ(store.GetInt("currency"), 1);
    EXPECT_EQ(store.GetInt("k49"), 49);
    EXPECT_EQ(store.GetString("localization"), "Norwegian");
}

TEST(PreferenceStore, MissingDataDirectoryIsCreated) {
    TempDir dir;
    const std::string nested = dir.file("a/b");
    {
        PreferenceStore store(nested);
        EXPECT_TRUE(store.isPersistent());
        store.SetInt("k", 3);
    }
    EXPECT_TRUE(fs::exists(nested + "/prefs.sqlite"));
    PreferenceStore store(nested);
    EXPECT_EQ(store.GetInt("k"), 3);
}

TEST(PreferenceStore, EverySetThatReturnedSurvivesAKilledWriter) {
    TempDir dir;
    int acks[2];
    ASSERT_EQ(pipe(acks), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(acks[0]);
        Log::setQuiet(true);
        PreferenceStore store(dir.path());
        for (int i = 0;; ++i) {
            store.SetInt("k" + std::to_string(i), i * 3);
            store.SetString("s" + std::to_string(i), "value " + std::to_string(i));
            // Tell the parent only after both Sets have returned.
            if (write(acks[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(2);
        }
    }
    close(acks[1]);
    constexpr int kAcksBeforeKill = 150;
    int last = -1;
    for (int received = 0; received < kAcksBeforeKill; ++received) {
        int i = -1;
        ASSERT_EQ(read(acks[0], &i, sizeof i), static_cast<ssize_t>(sizeof i));
        last = i;
    }
    // The child is now in the middle of further writes.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status));
    close(acks[0]);

    Log::Capture capture;
    PreferenceStore store(dir.path());
    ASSERT_TRUE(store.isPersistent());
    EXPECT_FALSE(capture.contains("not a usable database"));
    ASSERT_EQ(last, kAcksBeforeKill - 1);
    for (int i = 0; i <= last; ++i) {
        ASSERT_EQ(store.GetInt("k" + std::to_string(i), -1), i * 3) << "key " << i;
        ASSERT_EQ(store.GetString("s" + std::to_string(i)), "value " + std::to_string(i)) << "key " << i;
    }
}

namespace {

struct BrokenDatabase {
    const char* name;
    std::function<void(const std::string& path)> breakFile;
    friend void PrintTo(const BrokenDatabase& c, std::ostream* out) { *out << c.name; }
};

void writeGarbage(const std::string& path) {
    std::string garbage;
    for (int i = 0; i < 5000; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) % 256));
    ASSERT_TRUE(DataFiles::writeAll(path, garbage));
}

void damagePages(const std::string& path) {
    {
        PreferenceStore store(fs::path(path).parent_path().string());
        for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
    }
    auto content = DataFiles::readAll(path);
    ASSERT_TRUE(content.has_value());
    ASSERT_GT(content->size(), 40000u);
    // Leave the header page alone and scribble over the pages after it.
    for (std::size_t i = 4096; i < 40000; ++i) (*content)[i] = static_cast<char>(i * 7);
    ASSERT_TRUE(DataFiles::writeAll(path, *content));
}

void foreignTable(const std::string& path) {
    execOn(path, "CREATE TABLE prefs (name TEXT, other INTEGER)");
}

} // namespace

class PreferenceStoreBrokenFile : public testing::TestWithParam<BrokenDatabase> {};

TEST_P(PreferenceStoreBrokenFile, IsMovedAsideAndAnEmptyStoreStarts) {
    TempDir dir;
    const std::string path = prefsFile(dir);
    GetParam().breakFile(path);
    const auto brokenBytes = DataFiles::readAll(path);
    ASSERT_TRUE(brokenBytes.has_value());

    Log::Capture capture;
    {
        PreferenceStore store(dir.path());
        EXPECT_TRUE(capture.contains(path + " is not a usable database"));
        EXPECT_TRUE(capture.contains("moved it to " + path + ".corrupt-1"));
        ASSERT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.all().empty());
        EXPECT_EQ(store.GetInt("key1"), 0);
        store.SetInt("fresh", 1);
    }
    EXPECT_TRUE(DataFiles::readAll(path + ".corrupt-1") == brokenBytes) << "moved file differs";

    capture.clear();
    PreferenceStore reopened(dir.path());
    EXPECT_FALSE(capture.contains("not a usable database"));
    EXPECT_EQ(reopened.GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PreferenceStoreBrokenFile,
                         testing::Values(BrokenDatabase{"Garbage", writeGarbage},
                                         BrokenDatabase{"DamagedPages", damagePages},
                                         BrokenDatabase{"ForeignTable", foreignTable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceStore, ASecondBrokenFileTakesTheNextFreeName) {
    TempDir dir;
    const std::string path = prefsFile(dir);
    writeGarbage(path);
    ASSERT_TRUE(DataFiles::writeAll(path + "-wal", "stale log of the broken file"));
    { PreferenceStore store(dir.path()); }
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
    EXPECT_EQ(DataFiles::readAll(path + ".corrupt-1-wal"), "stale log of the broken file");

    writeGarbage(path);
    Log::Capture capture;
    PreferenceStore store(dir.path());
    EXPECT_TRUE(capture.contains("moved it to " + path + ".corrupt-2"));
    EXPECT_TRUE(store.isPersistent());
    EXPECT_TRUE(fs::exists(path + ".corrupt-1"));
}

TEST(PreferenceStore, UnopenableFileIsLeftInPlaceAndMemoryIsUsed) {
    TempDir dir;
    // A directory where the database file belongs: not a broken database, so it stays.
    ASSERT_TRUE(DataFiles::ensureDirectory(prefsFile(dir)));
    Log::Capture capture;
    PreferenceStore store(dir.path());
    EXPECT_TRUE(capture.contains("cannot open " + prefsFile(dir)));
    EXPECT_TRUE(capture.contains("keeping preferences in memory"));
    EXPECT_TRUE(fs::is_directory(prefsFile(dir)));
    EXPECT_FALSE(fs::exists(prefsFile(dir) + ".corrupt-1"));
    ASSERT_TRUE(store.isOpen());
    EXPECT_FALSE(store.isPersistent());
    store.SetInt("k", 4);
    EXPECT_EQ(store.GetInt("k"), 4);
}

TEST(PreferenceStore, UnusableDataDirectoryFallsBackToMemory) {
    TempDir dir;
    const std::string notADirectory = dir.file("file");
    ASSERT_TRUE(DataFiles::writeAll(notADirectory, "x"));
    Log::Capture capture;
    PreferenceStore store(notADirectory);
    EXPECT_TRUE(capture.contains("keeping preferences in memory"));
    ASSERT_TRUE(store.isOpen());
    EXPECT_FALSE(store.isPersistent());
    store.SetString("localization", "English");
    EXPECT_EQ(store.GetString("localization"), "English");

    PreferenceStore unnamed("");
    EXPECT_FALSE(unnamed.isPersistent());
    unnamed.SetInt("k", 1);
    EXPECT_EQ(unnamed.GetInt("k"), 1);
}

TEST(PreferenceStore, MalformedValuesFromOutsideReadAsDefault) {
    TempDir dir;
    { PreferenceStore store(dir.path()); }
    execOn(prefsFile(dir), "INSERT INTO prefs VALUES ('big', 'int', 9999999999), ('text', 'int', 'x'), "
                           "('huge', 'float', 1e300), ('odd', 'blob', 1), ('ok', 'int', 5)");
    Log::Capture capture;
    PreferenceStore store(dir.path());
    EXPECT_EQ(store.GetInt("big", -1), -1);
    EXPECT_EQ(store.GetInt("text", -1), -1);
    EXPECT_EQ(store.GetFloat("huge", -1.0f), -1.0f);
    EXPECT_EQ(store.GetInt("odd", -1), -1);
    EXPECT_TRUE(capture.contains("\"big\" holds a malformed int value"));
    const auto entries = store.all();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "ok");
}

TEST(PreferenceStore, AllAndJsonListEntriesInKeyOrder) {
    TempDir dir;
    PreferenceStore store(dir.path());
    store.SetString("localization", "Norwegian");
    store.SetInt("currency", 100);
    store.SetFloat("masterVolume", 0.1f);
    store.SetInt("bonusCurrency", -3);

    const auto entries = store.all();
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].key, "bonusCurrency");
    EXPECT_EQ(entries[0].type, PreferenceStore::Type::Int);
    EXPECT_EQ(entries[0].intValue, -3);
    EXPECT_EQ(entries[1].key, "currency");
    EXPECT_EQ(entries[2].key, "localization");
    EXPECT_EQ(entries[2].type, PreferenceStore::Type::String);
    EXPECT_EQ(entries[2].stringValue, "Norwegian");
    EXPECT_EQ(entries[3].key, "masterVolume");
    EXPECT_EQ(entries[3].type, PreferenceStore::Type::Float);
    EXPECT_EQ(entries[3].floatValue, 0.1f);

    const auto json = store.toJson();
    EXPECT_EQ(json.dump(),
              R"({"bonusCurrency":-3,"currency":100,"localization":"Norwegian","masterVolume":0.1})");
    EXPECT_TRUE(json["currency"].is_number_integer());
    EXPECT_TRUE(json["masterVolume"].is_number_float());
    EXPECT_EQ(json["masterVolume"].get<float>(), 0.1f);
}

TEST(PreferenceStore, SetFromTextParsesStrictly) {
    struct Case {
        const char* type;
        const char* text;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"int", "12", true},          {"int", "-7", true},          {"int", "2147483647", true},
        {"int", "-2147483648", true}, {"int", "12x", false},        {"int", "", false},
        {"int", " 12", false},        {"int", "12 ", false},        {"int", "1.5", false},
        {"int", "0x10", false},       {"int", "2147483648", false}, {"int", "+5", false},
        {"float", "0.75", true},      {"float", "-2.5e3", true},    {"float", "3", true},
        {"float", "0.1", true},       {"float", "1.5f", false},     {"float", "abc", false},
        {"float", "", false},         {"float", "1e60", false},     {"float", "nan", false},
        {"float", "inf", false},      {"float", "0,5", false},      {"string", "", true},
        {"string", "Norwegian", true}, {"string", " 12x ", true},   {"bool", "1", false},
        {"Int", "1", false},
    };
    TempDir dir;
    PreferenceStore store(dir.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " \"" << c.text << "\"");
        store.SetString("key", "previous");
        std::string error;
        EXPECT_EQ(store.setFromText("key", c.type, c.text, &error), c.ok);
        if (!c.ok) {
            EXPECT_FALSE(error.empty());
            EXPECT_EQ(store.GetString("key"), "previous");
            continue;
        }
        const std::string type = c.type;
        if (type == "int") {
            EXPECT_EQ(store.GetInt("key", -99), std::stoi(c.text));
        } else if (type == "float") {
            EXPECT_EQ(store.GetFloat("key", -99.0f), std::stof(c.text));
        } else {
            EXPECT_EQ(store.GetString("key", "default"), c.text);
        }
    }
    std::string error;
    EXPECT_FALSE(store.setFromText("", "int", "1", &error));
    EXPECT_FALSE(store.setFromText("k", "int", "x", nullptr));
}

TEST(PreferenceStore, CurrentIsTheStoreThatWasSet) {
    TempDir dir;
    PreferenceStore store(dir.path());
    PreferenceStore::setCurrent(&store);
    PreferenceStore::current().SetInt("viaCurrent", 8);
    EXPECT_EQ(store.GetInt("viaCurrent"), 8);
    Log::Capture capture;
    const PreferenceStore* destroyed = nullptr;
    {
        PreferenceStore other("");
        PreferenceStore::setCurrent(&other);
        EXPECT_FALSE(PreferenceStore::current().HasKey("viaCurrent"));
        destroyed = &other;
    }
    // A destroyed current store is never handed out again; the default one takes over.
    EXPECT_NE(&PreferenceStore::current(), destroyed);
    EXPECT_NE(&PreferenceStore::current(), &store);
    PreferenceStore::setCurrent(&store);
    EXPECT_EQ(&PreferenceStore::current(), &store);
    PreferenceStore::setCurrent(nullptr);
}

TEST(PreferenceStore, ATransactionStoresItsChangesTogetherWithOneCommit) {
    TempDir dir;
    PreferenceStore store(dir.path());
    PreferenceStore other(dir.path());  // another connection sees only what is committed
    store.SetInt("old", 1);
    const unsigned long before = store.commitCount();
    {
        PreferenceStore::Transaction outer(store);
        store.SetInt("a", 1);
        store.SetFloat("b", 0.5f);
        store.DeleteKey("old");
        {
            PreferenceStore::Transaction inner(store);
            store.SetString("c", "x");
            EXPECT_TRUE(inner.commit()) << "an inner commit only closes the inner transaction";
        }
        EXPECT_TRUE(store.inTransaction());
        EXPECT_EQ(store.GetInt("a"), 1) << "the writer reads its own changes";
        EXPECT_FALSE(other.HasKey("a"));
        EXPECT_TRUE(other.HasKey("old"));
        EXPECT_EQ(store.commitCount(), before);
        EXPECT_TRUE(outer.commit());
    }
    EXPECT_FALSE(store.inTransaction());
    EXPECT_EQ(store.commitCount(), before + 1);
    EXPECT_EQ(other.GetInt("a"), 1);
    EXPECT_EQ(other.GetFloat("b"), 0.5f);
    EXPECT_EQ(other.GetString("c"), "x");
    EXPECT_FALSE(other.HasKey("old"));
}

TEST(PreferenceStore, ATransactionClosedWithoutCommitLeavesNothingBehind) {
    struct Case {
        const char* name;
        bool innerCommits;
    };
    for (const Case c : {Case{"outer abandoned", true}, Case{"inner abandoned", false}}) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        PreferenceStore store(dir.path());
        store.SetInt("kept", 7);
        {
            PreferenceStore::Transaction outer(store);
            store.SetInt("kept", 8);
            store.SetInt("new", 1);
            {
                PreferenceStore::Transaction inner(store);
                store.SetInt("inner", 1);
                if (c.innerCommits) inner.commit();
            }
            if (!c.innerCommits) {
                EXPECT_FALSE(outer.commit()) << "an abandoned inner part spoils the whole";
            }
        }
        EXPECT_FALSE(store.inTransaction());
        EXPECT_EQ(store.GetInt("kept"), 7);
        EXPECT_FALSE(store.HasKey("new"));
        EXPECT_FALSE(store.HasKey("inner"));
        store.SetInt("after", 2);  // the store goes on committing each Set
        PreferenceStore reopened(dir.path());
        EXPECT_EQ(reopened.GetInt("after"), 2);
    }
}

// A reader that keeps what it read (a menu's check mark) looks again only when the count moved: it
// must move with every change a read could see, a rolled-back group included, and stay for reads.
TEST(PreferenceStore, TheChangeCountMovesWithEveryChangeAReadCanSee) {
    TempDir dir;
    PreferenceStore store(dir.path());
    store.SetInt("held", 1);
    unsigned long seen = store.changeCount();
    static_cast<void>(store.GetInt("held"));
    static_cast<void>(store.HasKey("absent"));
    store.SetInt("held", 1);
    EXPECT_EQ(store.changeCount(), seen) << "reads and storing the value held change nothing";
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case changes[] = {
        {"a write", [&] { store.SetInt("held", 2); }},
        {"a delete", [&] { store.DeleteKey("held"); }},
        // Read inside the group (3), then gone with it: the rollback itself is a change.
        {"a rolled-back group", [&] {
             PreferenceStore::Transaction group(store);
             store.SetInt("held", 3);
             seen = store.changeCount();
         }},
    };
    for (const Case& c : changes) {
        SCOPED_TRACE(c.name);
        c.change();
        EXPECT_NE(store.changeCount(), seen);
        seen = store.changeCount();
    }
}

TEST(PreferenceStore, StoringTheValueAKeyHoldsWritesNothing) {
    TempDir dir;
    PreferenceStore store(dir.path());
    store.SetInt("i", 1);
    store.SetFloat("f", 0.75f);
    store.SetString("s", "x");
    const unsigned long before = store.commitCount();
    store.SetInt("i", 1);
    store.SetFloat("f", 0.75f);
    store.SetString("s", "x");
    store.DeleteKey("absent");
    EXPECT_EQ(store.commitCount(), before) << "nothing changed, nothing committed";
    struct Case {
        const char* name;
        std::function<void()> change;
    };
    const Case changes[] = {
        {"another int", [&] { store.SetInt("i", 2); }},
        {"another type", [&] { store.SetFloat("i", 2.0f); }},
        {"another float", [&] { store.SetFloat("f", 0.5f); }},
        {"another string", [&] { store.SetString("s", "y"); }},
        {"a deleted key", [&] { store.DeleteKey("s"); }},
    };
    for (const Case& c : changes) {
        SCOPED_TRACE(c.name);
        const unsigned long n = store.commitCount();
        c.change();
        EXPECT_EQ(store.commitCount(), n + 1);
    }
    EXPECT_EQ(store.GetFloat("i"), 2.0f);
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_FALSE(store.HasKey("s"));
}

TEST(PreferenceStore, AnEmptyDatabaseBesideALogThatHoldsTheProgressGoesAsideWithTheLog) {
    TempDir dir;
    const std::string path = prefsFile(dir);
    {
        PreferenceStore store(dir.path());
        for (int i = 0; i < 20; ++i) store.SetInt("EnglishcurrentLevelIdx" + std::to_string(i), i);
        store.SetInt("currency", 200);
    }
    ASSERT_GT(fs::file_size(path + "-wal"), 0u) << "the progress is in the write-ahead log";
    const auto log = DataFiles::readAll(path + "-wal");
    fs::resize_file(path, 0);

    Log::Capture capture;
    {
        PreferenceStore store(dir.path());
        EXPECT_TRUE(capture.contains(path + " is not a usable database (an empty database beside a write-ahead log"));
        EXPECT_TRUE(capture.contains("moved it to " + path + ".corrupt-1"));
        ASSERT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.all().empty());
        store.SetInt("fresh", 1);
    }
    EXPECT_EQ(fs::file_size(path + ".corrupt-1"), 0u);
    EXPECT_TRUE(DataFiles::readAll(path + ".corrupt-1-wal") == log) << "the log went aside untouched";

    // An empty database without a log is simply a new one.
    TempDir other;
    ASSERT_TRUE(DataFiles::writeAll(prefsFile(other), ""));
    capture.clear();
    PreferenceStore fresh(other.path());
    EXPECT_FALSE(capture.contains("not a usable database"));
    EXPECT_TRUE(fresh.isPersistent());
}

TEST(PreferenceStore, AFifoADeviceOrALinkWhereTheDatabaseOrItsLogBelongsIsNotWaitedForNorWrittenThrough) {
    struct Case {
        const char* what;
        std::function<void(const std::string& path, const std::string& outside)> place;
        const char* why;  // the reason the log line gives
    };
    auto storeWithALog = [](const std::string& path) {
        { PreferenceStore store(fs::path(path).parent_path().string()); store.SetInt("currency", 5); }
    };
    const char* const notRegular = "(not a regular file)";
    const char* const link = "(a symbolic link, which the game does not follow)";
    const std::vector<Case> cases = {
        {"a FIFO as the database", [](const std::string& path, const std::string&) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); },
         notRegular},
        {"a FIFO as its write-ahead log",
         [&](const std::string& path, const std::string&) {
             storeWithALog(path);
             fs::remove(path + "-wal");
             ASSERT_EQ(::mkfifo((path + "-wal").c_str(), 0644), 0);
         },
         notRegular},
        {"a link to a device", [](const std::string& path, const std::string&) { fs::create_symlink("/dev/zero", path); },
         link},
        {"a link to a file outside the folder",
         [](const std::string& path, const std::string& outside) { fs::create_symlink(outside, path); }, link},
        {"its write-ahead log a link to a file outside the folder",
         [&](const std::string& path, const std::string& outside) {
             storeWithALog(path);
             fs::remove(path + "-wal");
             fs::create_symlink(outside, path + "-wal");
         },
         link},
        {"a second name of a file outside the folder",
         [](const std::string& path, const std::string& outside) { fs::create_hard_link(outside, path); },
         "(a file with a second name elsewhere, which the game does not write)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir, elsewhere;
        const std::string outside = elsewhere.file("other.bin");
        ASSERT_TRUE(DataFiles::writeAll(outside, "someone else's bytes"));
        c.place(prefsFile(dir), outside);
        const std::string expected = std::string(c.why) + "; keeping preferences in memory for this run";
        const int status = pw::test::exitStatusWithin(std::chrono::seconds(10), [&] {
            Log::Capture capture;
            PreferenceStore store(dir.path());
            if (!capture.contains(expected)) return 2;
            store.SetInt("k", 3);
            return store.isOpen() && !store.isPersistent() && store.GetInt("k") == 3 ? 0 : 3;
        });
        EXPECT_EQ(status, 0) << (status == -1 ? "the store waited on the file" : "the store did not say why");
        EXPECT_FALSE(fs::exists(prefsFile(dir) + ".corrupt-1")) << "what is there is left alone";
        EXPECT_TRUE(DataFiles::readAll(outside) == std::string("someone else's bytes"));
    }
}

TEST(PreferenceStore, ACheckpointFoldsTheLogInAndADamagedLogLosesOnlyWhatCameAfterIt) {
    struct Case {
        const char* what;
        bool soleWriter;  // the store is opened by the game that holds the folder's lock
        long long damageAt;  // where the damage starts in the log (its frames from 32 on)
    };
    for (const Case c : {Case{"the game, the log's first frame damaged", true, 40},
                         Case{"the game, a later frame damaged", true, 32 + 2 * (24 + 4096) + 40},
                         Case{"a tool beside the game", false, 40}}) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string log = prefsFile(dir) + "-wal";
        {
            PreferenceStore store(dir.path());
            store.SetInt("level", 7);
            EXPECT_GT(fs::file_size(log), 0u);
            EXPECT_TRUE(store.checkpoint());
            EXPECT_EQ(fs::file_size(log), 0u) << "the checkpoint empties the log";
            for (int i = 1; i <= 5; ++i) store.SetInt("coins" + std::to_string(i), i);
        }
        const auto logBytes = static_cast<long long>(fs::file_size(log));
        ASSERT_GT(logBytes, c.damageAt) << "the changes after the checkpoint are in the log";
        {
            std::fstream file(log, std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(c.damageAt);
            const std::string junk(static_cast<size_t>(logBytes - c.damageAt), '\x5a');
            file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
        }
        PreferenceStore::setSoleWriter(c.soleWriter);
        Log::Capture capture;
        {
            PreferenceStore store(dir.path());
            EXPECT_EQ(store.GetInt("level"), 7) << "what the database held is kept";
            EXPECT_EQ(store.GetInt("coins5"), 0) << "the last change was in the damaged part";
            if (c.damageAt > 40) {
                EXPECT_EQ(store.GetInt("coins1"), 1) << "the commits before the damage are kept";
            }
            EXPECT_EQ(capture.contains("preference store: the write-ahead log " + log + " holds " + std::to_string(logBytes) +
                                       " bytes"),
                      c.soleWriter);
            EXPECT_EQ(fs::exists(log + ".damaged-1"), c.soleWriter) << "the damaged log is kept aside";
            if (c.soleWriter) {
                EXPECT_EQ(static_cast<long long>(fs::file_size(log + ".damaged-1")), logBytes);
                EXPECT_EQ(fs::file_size(log), 0u) << "the log starts again empty";
            } else {
                EXPECT_EQ(static_cast<long long>(fs::file_size(log)), logBytes) << "a tool leaves the log alone";
            }
        }
        capture.clear();
        { PreferenceStore again(dir.path()); }
        PreferenceStore::setSoleWriter(false);
        if (c.soleWriter) {
            EXPECT_FALSE(capture.contains("write-ahead log")) << "the next open finds a clean log";
        }
    }
}
