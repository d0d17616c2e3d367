// The key-value preference store: typed int, float and string values by key, kept in SQLite.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace pw {

// Outside a transaction every Set is its own committed transaction (write-ahead log,
// synchronous=FULL), so a value whose Set has returned survives a crash of the process. A Set of
// the value the key already holds writes nothing. Inside a
// Transaction the changes are committed together, with one sync, when it commits: after a crash
// either all of them are stored or none. Each key holds one value of one type;
// reading it as another type gives the caller's default. A database that cannot be read is moved
// aside and replaced by an empty one; one that can be read but not written (a read-only data
// folder) is opened read-only: its values show, changes are dropped, and the log says so once.
// When no file can be used the store lives in memory.
class PreferenceStore {
public:
    enum class Type { Int, Float, String };

    struct Entry {
        std::string key;
        Type type = Type::Int;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
    };

    // The database file inside the data directory.
    static constexpr const char* kFileName = "prefs.sqlite";

    // Opens (or creates) dataDir + "/prefs.sqlite", creating the directory when missing.
    // An empty dataDir keeps the preferences in memory.
    explicit PreferenceStore(std::string dataDir);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // The store the engine uses. Unless one was set, a store in DataFiles::directory() is opened
    // on first use and kept for the rest of the run.
    static PreferenceStore& current();
    // Makes this store the current one (nullptr: back to the default one). Not owned.
    static void setCurrent(PreferenceStore* store);
    // Stores opened from now on keep a rollback journal instead of the write-ahead log: where the
    // folder is copied out as whole files after each change (the browser's storage), a log file
    // that grows to megabytes would be copied again every time.
    static void setRollbackJournal(bool rollback);
    // Stores opened from now on are the only writers of their folder (the process holds the data
    // folder's lock): at the open, a write-ahead log that holds more than SQLite could read is
    // reported and copied aside, and the log is folded in. A store opened beside a running game (a
    // tool that only reads) leaves the log alone, which the game may be writing to at that moment.
    static void setSoleWriter(bool sole);

    // Whether values can be read and written at all (file or memory).
    bool isOpen() const { return db_ != nullptr; }
    // Whether values are kept in the database file (false for the in-memory fallback).
    bool isPersistent() const { return isOpen() && !filePath_.empty(); }
    // Whether changes are kept (false for a database opened read-only).
    bool isWritable() const { return isOpen() && !readOnly_; }
    // The database file in use; empty in memory.
    const std::string& filePath() const { return filePath_; }

    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, std::string defaultValue = "");
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();
    // Flush point for callers that end a group of changes; every Set is already durable.
    void Save();
    // Folds the write-ahead log into the database file and empties the log, for a quiet moment
    // (after a level's save, at the end of a run): the log then never holds much that damage to it
    // could lose. True when the log is empty now (or there is none: memory, a rollback journal, a
    // read-only store); false, with a log line, when another connection kept it from being done.
    bool checkpoint();

    // Groups the changes made while it is open into one committed transaction. Transactions
    // nest: only the outermost one commits. Closing one without commit() rolls its changes back
    // (an outer transaction then rolls back as a whole).
    class Transaction {
    public:
        explicit Transaction(PreferenceStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // Commits (the outermost one) and closes the transaction; false when the changes could not
        // be stored (they are rolled back and a log line says why).
        bool commit();
    private:
        PreferenceStore* store_;
        bool open_ = false;
    };
    // Whether a transaction is open.
    bool inTransaction() const { return transactionDepth_ > 0; }
    // Commits that changed something, made through this store since it was opened (each one a
    // sync of the database).
    unsigned long commitCount() const { return commits_; }
    // Changes made through this store since it was opened (each write, delete and rolled-back
    // group), so that a reader of a few values can tell that none of them changed.
    unsigned long changeCount() const { return changes_; }

    // Every entry, ordered by key (byte order).
    std::vector<Entry> all();
    // One object: key -> value, in key order (floats in their shortest exact decimal form).
    nlohmann::ordered_json toJson();
    // Sets key from text for the command line: type is "int", "float" or "string"; numbers must
    // be the whole text ("12x" is refused) and in range. On failure nothing changes, *error
    // (when given) says why and the result is false.
    bool setFromText(const std::string& key, const std::string& type, const std::string& value,
                     std::string* error);

private:
    enum Statement { Select, Upsert, Exists, Delete, DeleteEvery, SelectAll, StatementCount };
    enum class OpenResult { Ok, Unreadable, Failed };

    OpenResult open(const std::string& target, std::string& message, bool readOnly = false);
    // The existing database file opened for reading only; false when even that fails.
    bool openReadOnly(const std::string& path, std::string& message);
    void close();
    void openInMemory();
    // At the start: a write-ahead log of logBytes bytes of which SQLite used less (damaged, or a
    // commit cut off by a crash) is copied aside and the log line says what was lost; then the log
    // is folded in and emptied.
    void accountForTheLog(long long logBytes);
    bool read(const std::string& key, Type type, Entry& out);
    bool write(const std::string& key, Type type, int intValue, double realValue,
               const std::string* text);
    // Whether the key already holds exactly this value of this type.
    bool holds(const std::string& key, Type type, int intValue, double realValue, const std::string* text);
    void runSimple(Statement statement, const std::string* key, const char* action);
    bool begin();
    bool end(bool commit);
    bool exec(const char* sql, const char* action);

    std::string filePath_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::array<sqlite3_stmt*, StatementCount> statements_{};
    unsigned long commits_ = 0;
    unsigned long changes_ = 0;
    int transactionDepth_ = 0;
    bool rollbackOnly_ = false;  // an inner transaction closed without commit
};

} // namespace pw
