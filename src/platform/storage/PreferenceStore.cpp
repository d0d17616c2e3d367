// The key-value preference store on SQLite: one row per key with its type, every Set committed.
#include "platform/storage/PreferenceStore.h"

#include "platform/base/FloatChars.h"
#include "platform/base/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/DataFolderChanges.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <limits>
#include <memory>

namespace pw {

namespace {

PreferenceStore* activeStore = nullptr;

std::unique_ptr<PreferenceStore>& defaultStore() {
    static std::unique_ptr<PreferenceStore> store;
    return store;
}

// Pages of write-ahead log after which a commit folds the log into the database.
constexpr int kCheckpointPages = 1000;
// How long a Set waits for another connection that holds the write lock.
constexpr int kBusyTimeoutMs = 2000;
// Names tried for a broken database moved aside: prefs.sqlite.corrupt-1, -2, ...
constexpr int kMaxAsideNames = 1000;

// The value column has no declared type, so SQLite keeps each value as bound (INTEGER, REAL, TEXT).
const char* const kCreateTableSql =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

// Each commit is synced to the write-ahead log (or the database file, with a rollback journal)
// before the statement returns.
const char* const kWalJournalSql = "PRAGMA journal_mode=WAL";
const char* const kRollbackJournalSql = "PRAGMA journal_mode=DELETE";
const char* const kSynchronousSql = "PRAGMA synchronous=FULL";
bool useRollbackJournal = false;
bool soleWriter = false;

// Indexed by the private Statement enumeration of PreferenceStore.
const char* const kStatementSql[] = {
    "SELECT type, value FROM prefs WHERE key = ?1",
    "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "SELECT key, type, value FROM prefs ORDER BY key",
};

const char* typeName(PreferenceStore::Type type) {
    switch (type) {
    case PreferenceStore::Type::Int: return "int";
    case PreferenceStore::Type::Float: return "float";
    case PreferenceStore::Type::String: return "string";
    }
    return "int";
}

bool typeFromName(const std::string& name, PreferenceStore::Type& type) {
    for (auto candidate : {PreferenceStore::Type::Int, PreferenceStore::Type::Float,
                           PreferenceStore::Type::String}) {
        if (name == typeName(candidate)) {
            type = candidate;
            return true;
        }
    }
    return false;
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (!text) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

int bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Reads the value column as the given type into out; false when the stored value does not fit
// the type (a file edited by hand or by another program).
bool decodeValue(sqlite3_stmt* statement, int column, PreferenceStore::Type type,
                 PreferenceStore::Entry& out) {
    const int valueType = sqlite3_column_type(statement, column);
    switch (type) {
    case PreferenceStore::Type::Int: {
        if (valueType != SQLITE_INTEGER) return false;
        const sqlite3_int64 value = sqlite3_column_int64(statement, column);
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return false;
        out.intValue = static_cast<int>(value);
        return true;
    }
    case PreferenceStore::Type::Float: {
        if (valueType == SQLITE_NULL) {
            // SQLite keeps a NaN as NULL.
            out.floatValue = std::numeric_limits<float>::quiet_NaN();
            return true;
        }
        if (valueType != SQLITE_FLOAT && valueType != SQLITE_INTEGER) return false;
        const double value = sqlite3_column_double(statement, column);
        if (!std::isinf(value) && std::fabs(value) > std::numeric_limits<float>::max()) return false;
        out.floatValue = static_cast<float>(value);
        return true;
    }
    case PreferenceStore::Type::String:
        if (valueType != SQLITE_TEXT) return false;
        out.stringValue = columnText(statement, column);
        return true;
    }
    return false;
}

// Leaves a cached statement ready for its next use whichever way the caller returns.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement_(statement) {}
    ~StatementUse() {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
private:
    sqlite3_stmt* statement_;
};

// A database SQLite cannot read, or one whose table is not ours, is of no use to the store and
// is moved aside; anything else (permissions, locks, I/O) leaves the file where it is.
bool isUnreadable(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Moves the database file and its journals to the first free prefs.sqlite.corrupt-<n>.
bool moveAside(const std::string& path, std::string& aside, std::string& message) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; n <= kMaxAsideNames; ++n) {
        const std::string candidate = path + ".corrupt-" + std::to_string(n);
        if (fs::exists(fs::symlink_status(candidate, ec)) ||
            fs::exists(fs::symlink_status(candidate + "-wal", ec)))
            continue;
        fs::rename(path, candidate, ec);
        if (ec) {
            message = ec.message();
            return false;
        }
        // A leftover log of the broken file must not be replayed into the new one.
        for (const char* suffix : {"-wal", "-journal"}) {
            if (fs::exists(fs::symlink_status(path + suffix, ec))) {
                fs::rename(path + suffix, candidate + suffix, ec);
                if (ec) {
                    message = std::string("cannot move the ") + suffix + " file: " + ec.message();
                    return false;
                }
            }
        }
        fs::remove(path + "-shm", ec);
        aside = candidate;
        return true;
    }
    message = "no free name for the broken file";
    return false;
}

// The database file and the journals SQLite keeps beside it.
constexpr const char* kFileSuffixes[] = {"", "-wal", "-journal", "-shm"};

// What keeps the store from using the path: a link (symbolic, or a file with a second name, which
// SQLite would write through to a file elsewhere) or something other than a regular file (SQLite
// would wait on a FIFO or a device for good); empty for a regular file or nothing.
std::string whatIsInTheWay(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    if (ec || !fs::exists(status)) return {};
    if (fs::is_symlink(status)) return "a symbolic link, which the game does not follow";
    if (!fs::is_regular_file(status)) return "not a regular file";
    if (fs::hard_link_count(path, ec) > 1 && !ec) return "a file with a second name elsewhere, which the game does not write";
    return {};
}

// The size of the regular file at the path, or -1.
long long sizeOf(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(size);
}

bool parseInt(const std::string& text, int& value, std::string& error) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        error = "\"" + text + "\" is out of range for an int";
        return false;
    }
    if (text.empty() || ec != std::errc() || ptr != end) {
        error = "\"" + text + "\" is not a whole number";
        return false;
    }
    return true;
}

bool parseFloat(const std::string& text, float& value, std::string& error) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = floatFromChars(text.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        error = "\"" + text + "\" is out of range for a float";
        return false;
    }
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        error = "\"" + text + "\" is not a finite number";
        return false;
    }
    return true;
}

// The float as the double of its shortest decimal form, so that 0.1f shows as 0.1.
double shortestDouble(float value) {
    if (!std::isfinite(value)) return static_cast<double>(value);
    char text[64];
    const auto written = floatToChars(text, text + sizeof text, value);
    double result = static_cast<double>(value);
    floatFromChars(text, written.ptr, result);
    return result;
}

} // namespace

PreferenceStore::PreferenceStore(std::string dataDir) {
    if (dataDir.empty()) {
        Log::info("preference store: no data directory; keeping preferences in memory for this run");
        openInMemory();
        return;
    }
    if (!DataFiles::ensureDirectory(dataDir)) {
        Log::info("preference store: cannot create the data directory " + dataDir +
                  "; keeping preferences in memory for this run");
        openInMemory();
        return;
    }
    const std::string path = (std::filesystem::path(dataDir) / kFileName).string();
    // SQLite would open a FIFO or a device in the place of the database or of one of its journals
    // and then wait on it for good, and would write through a link to a file outside the folder.
    for (const char* suffix : kFileSuffixes) {
        const std::string problem = whatIsInTheWay(path + suffix);
        if (problem.empty()) continue;
        Log::info("preference store: cannot open " + path + suffix + " (" + problem +
                  "); keeping preferences in memory for this run");
        openInMemory();
        return;
    }
    std::string message;
    OpenResult result = OpenResult::Unreadable;
    const long long logBytes = sizeOf(path + "-wal");
    if (sizeOf(path) == 0 && logBytes > 0) {
        // SQLite takes an empty database for a new one and starts its log afresh, and what the
        // log held (perhaps all the progress) would be gone.
        message = "an empty database beside a write-ahead log of " + std::to_string(logBytes) + " bytes";
    } else {
        result = open(path, message);
    }
    if (result == OpenResult::Unreadable) {
        std::string aside;
        std::string moveError;
        if (!moveAside(path, aside, moveError)) {
            Log::info("preference store: " + path + " is not a usable database (" + message +
                      ") and cannot be moved aside (" + moveError +
                      "); keeping preferences in memory for this run");
            openInMemory();
            return;
        }
        Log::info("preference store: " + path + " is not a usable database (" + message +
                  "); moved it to " + aside + " and started an empty store");
        result = open(path, message);
    }
    if (result == OpenResult::Ok && sqlite3_db_readonly(db_, "main") == 1) {
        // SQLite opens a write-protected file for reading only without failing.
        readOnly_ = true;
        message = "the file is write-protected";
    } else if (result == OpenResult::Ok && ::access(dataDir.c_str(), W_OK) != 0) {
        // In a folder that takes no writes the level files cannot be saved either; the store's
        // own files may still be writable (its log stays between runs), but a run there saves
        // nothing at all rather than half of its state.
        const std::string why = std::string("the folder ") + dataDir + " is write-protected";
        close();
        if (openReadOnly(path, message)) message = why;
        else result = OpenResult::Failed;
    } else if (result == OpenResult::Failed && DataFiles::exists(path)) {
        const std::string why = message;
        if (openReadOnly(path, message)) {
            message = why;
            result = OpenResult::Ok;
        }
    }
    if (result != OpenResult::Ok) {
        Log::info("preference store: cannot open " + path + " (" + message +
                  "); keeping preferences in memory for this run");
        openInMemory();
        return;
    }
    filePath_ = path;
    if (readOnly_)
        Log::info("preference store: " + path + " cannot be written (" + message +
                  "); showing the stored values, nothing will be saved in this run");
    else if (logBytes > 0 && !useRollbackJournal && soleWriter)
        accountForTheLog(logBytes);
}

void PreferenceStore::accountForTheLog(long long logBytes) {
    namespace fs = std::filesystem;
    // Frames of whole commits SQLite found in the log (it stops at the first frame whose checksum
    // fails); a passive checkpoint reads the count without touching the log file.
    int logFrames = -1, folded = -1;
    if (sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, &logFrames, &folded) != SQLITE_OK ||
        logFrames < 0)
        return;
    sqlite3_stmt* query = nullptr;
    long long pageSize = 0;
    if (sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &query, nullptr) == SQLITE_OK && sqlite3_step(query) == SQLITE_ROW)
        pageSize = sqlite3_column_int64(query, 0);
    sqlite3_finalize(query);
    // The log's header, then a frame (its own header and one page) per page written. The log is
    // emptied at every quiet moment, so bytes past the last whole commit are no old frames of an
    // earlier round: they are a commit cut off by a crash, or damage.
    constexpr long long kLogHeader = 32, kFrameHeader = 24;
    const long long used = logFrames > 0 ? kLogHeader + logFrames * (kFrameHeader + pageSize) : kLogHeader;
    if (pageSize > 0 && logBytes > used) {
        const std::string logPath = filePath_ + "-wal";
        const long long lost = logBytes - used;
        const long long lostPages = (lost + kFrameHeader + pageSize - 1) / (kFrameHeader + pageSize);
        std::string copy;
        std::error_code ec;
        for (int n = 1; n <= kMaxAsideNames && copy.empty(); ++n) {
            const std::string candidate = logPath + ".damaged-" + std::to_string(n);
            if (fs::exists(fs::symlink_status(candidate, ec))) continue;
            if (fs::copy_file(logPath, candidate, ec)) copy = candidate;
            else break;
        }
        Log::info("preference store: the write-ahead log " + logPath + " holds " + std::to_string(logBytes) +
                  " bytes, of which " + std::to_string(used) + " (" + std::to_string(logFrames) +
                  " pages of whole commits) could be read; the last " + std::to_string(lost) + " bytes (up to " +
                  std::to_string(lostPages) + " pages of changes made after the last checkpoint) are damaged " +
                  "or were cut off by a crash, and those changes are lost; the database keeps what it held" +
                  (copy.empty() ? std::string("; the log could not be copied aside")
                                : "; the log was copied to " + copy));
    }
    checkpoint();
}

bool PreferenceStore::checkpoint() {
    if (!db_ || readOnly_ || filePath_.empty() || useRollbackJournal) return true;
    int logFrames = -1, folded = -1;
    const int rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, &logFrames, &folded);
    if (rc == SQLITE_OK) return true;
    Log::info(std::string("preference store: cannot fold the write-ahead log into the database now (") +
              sqlite3_errmsg(db_) + "); it is kept and read at the next start");
    return false;
}

bool PreferenceStore::openReadOnly(const std::string& path, std::string& message) {
    // A database in write-ahead-log mode needs its shared-memory file; in a folder where that
    // cannot be created the file is read as it stands (immutable), which is what a read-only
    // folder holds.
    for (const char* mode : {"mode=ro", "immutable=1"}) {
        std::string uri = "file:";
        for (char c : path) {
            if (c == '%' || c == '?' || c == '#') {
                static const char* hex = "0123456789ABCDEF";
                uri += '%';
                uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xF];
                uri += hex[static_cast<unsigned char>(c) & 0xF];
            } else {
                uri += c;
            }
        }
        uri += std::string("?") + mode;
        if (open(uri, message, true) == OpenResult::Ok) {
            readOnly_ = true;
            return true;
        }
    }
    return false;
}

PreferenceStore::~PreferenceStore() {
    if (activeStore == this) activeStore = nullptr;
    close();
}

void PreferenceStore::setRollbackJournal(bool rollback) { useRollbackJournal = rollback; }

void PreferenceStore::setSoleWriter(bool sole) { soleWriter = sole; }

PreferenceStore& PreferenceStore::current() {
    if (activeStore) return *activeStore;
    auto& store = defaultStore();
    if (!store) store = std::make_unique<PreferenceStore>(DataFiles::directory());
    return *store;
}

void PreferenceStore::setCurrent(PreferenceStore* store) { activeStore = store; }

PreferenceStore::OpenResult PreferenceStore::open(const std::string& target, std::string& message, bool readOnly) {
    sqlite3* db = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return isUnreadable(rc) ? OpenResult::Unreadable : OpenResult::Failed;
    }
    db_ = db;
    // The write-ahead log is not folded into the database when the store closes: closing costs no
    // sync, and a file being examined (perhaps a broken one about to be moved aside) is never
    // written to by the close. The log is complete and synced at every commit; SQLite folds it in
    // as it grows, and the next open reads it.
    int noCheckpointOnClose = 1;
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, &noCheckpointOnClose);
    // Counts the commits that wrote to the write-ahead log (one that changes nothing writes and
    // syncs nothing), and folds the log into the database once it is long, as SQLite's own
    // automatic checkpoint would.
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3* db, const char* name, int pages) {
            ++static_cast<PreferenceStore*>(self)->commits_;
            // Emptied, not only folded in: a log that starts over in place would keep old frames past
            // its end, which the next start could not tell from damage.
            if (pages >= kCheckpointPages) sqlite3_wal_checkpoint_v2(db, name, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
            return SQLITE_OK;
        },
        this);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    // Until the file has proved readable, closing must not delete its write-ahead log: if the
    // file is moved aside, its log goes with it.
    int persistLog = 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);
    auto fail = [&](int code, bool unreadable) {
        message = sqlite3_errmsg(db_);
        close();
        return unreadable || isUnreadable(code) ? OpenResult::Unreadable : OpenResult::Failed;
    };

    // A damaged page anywhere would otherwise only show when some key happens to touch it.
    sqlite3_stmt* check = nullptr;
    rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) return fail(rc, false);
    rc = sqlite3_step(check);
    const std::string verdict = rc == SQLITE_ROW ? columnText(check, 0) : std::string();
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return fail(rc, false);
    if (verdict != "ok") {
        message = "integrity check: " + verdict;
        close();
        return OpenResult::Unreadable;
    }

    // The table and statements come first, so that a database that is not ours is detected before
    // anything in it is changed (switching the journal mode rewrites the file header).
    if (!readOnly) {
        rc = sqlite3_exec(db_, kCreateTableSql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, false);
    }
    static_assert(std::size(kStatementSql) == StatementCount);
    for (int i = 0; i < StatementCount; ++i) {
        rc = sqlite3_prepare_v3(db_, kStatementSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i],
                                nullptr);
        // Our own statements only fail to compile against a table that is not ours.
        if (rc != SQLITE_OK) return fail(rc, (rc & 0xff) == SQLITE_ERROR);
    }
    // The file has proved readable. A write-ahead log stays between runs, so that the next run's
    // first commit writes into it instead of creating it (and syncing its folder) anew; a rollback
    // journal store lets the log go when the journal mode below leaves it.
    persistLog = useRollbackJournal ? 0 : 1;
    sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);
    for (const char* sql : {useRollbackJournal ? kRollbackJournalSql : kWalJournalSql, kSynchronousSql}) {
        if (readOnly) break;
        rc = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, false);
    }
    return OpenResult::Ok;
}

void PreferenceStore::close() {
    for (auto& statement : statements_) {
        sqlite3_finalize(statement);
        statement = nullptr;
    }
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

void PreferenceStore::openInMemory() {
    filePath_.clear();
    readOnly_ = false;
    std::string message;
    if (open(":memory:", message) != OpenResult::Ok)
        Log::info("preference store: cannot create an in-memory store (" + message +
                  "); preferences will not be kept");
}

bool PreferenceStore::read(const std::string& key, Type type, Entry& out) {
    if (!db_) return false;
    sqlite3_stmt* statement = statements_[Select];
    StatementUse use(statement);
    if (bindText(statement, 1, key) != SQLITE_OK) return false;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) return false;
    if (rc != SQLITE_ROW) {
        Log::info("preference store: cannot read \"" + key + "\" (" + sqlite3_errmsg(db_) + ")");
        return false;
    }
    Type stored;
    if (!typeFromName(columnText(statement, 0), stored) || stored != type) return false;
    const bool wellFormed = decodeValue(statement, 1, type, out);
    if (!wellFormed) Log::info("preference store: \"" + key + "\" holds a malformed " +
                               typeName(type) + " value; using the default");
    return wellFormed;
}

bool PreferenceStore::holds(const std::string& key, Type type, int intValue, double realValue,
                            const std::string* text) {
    sqlite3_stmt* statement = statements_[Select];
    StatementUse use(statement);
    if (bindText(statement, 1, key) != SQLITE_OK || sqlite3_step(statement) != SQLITE_ROW) return false;
    if (columnText(statement, 0) != typeName(type)) return false;
    switch (type) {
    case Type::Int:
        return sqlite3_column_type(statement, 1) == SQLITE_INTEGER && sqlite3_column_int64(statement, 1) == intValue;
    case Type::Float:
        // Compared as stored (a double); a NaN never counts as the same.
        return sqlite3_column_type(statement, 1) == SQLITE_FLOAT && sqlite3_column_double(statement, 1) == realValue;
    case Type::String:
        return sqlite3_column_type(statement, 1) == SQLITE_TEXT && columnText(statement, 1) == *text;
    }
    return false;
}

bool PreferenceStore::write(const std::string& key, Type type, int intValue, double realValue,
                            const std::string* text) {
    if (!db_ || readOnly_) return false;
    // Storing the value the key already holds changes nothing: no write, and no commit to sync.
    if (holds(key, type, intValue, realValue, text)) return true;
    sqlite3_stmt* statement = statements_[Upsert];
    StatementUse use(statement);
    int rc = bindText(statement, 1, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_text(statement, 2, typeName(type), -1, SQLITE_STATIC);
    if (rc == SQLITE_OK) {
        switch (type) {
        case Type::Int: rc = sqlite3_bind_int64(statement, 3, intValue); break;
        case Type::Float:
            rc = std::isnan(realValue) ? sqlite3_bind_null(statement, 3)
                                       : sqlite3_bind_double(statement, 3, realValue);
            break;
        case Type::String: rc = bindText(statement, 3, *text); break;
        }
    }
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        Log::info("preference store: cannot write \"" + key + "\" (" + sqlite3_errmsg(db_) + ")");
        return false;
    }
    ++changes_;
    if (!filePath_.empty()) DataFolderChanges::note();
    return true;
}

void PreferenceStore::runSimple(Statement which, const std::string* key, const char* action) {
    if (!db_ || readOnly_) return;
    sqlite3_stmt* statement = statements_[which];
    StatementUse use(statement);
    int rc = key ? bindText(statement, 1, *key) : SQLITE_OK;
    if (rc == SQLITE_OK) rc = sqlite3_step(statement);
    if (rc == SQLITE_DONE) ++changes_;
    if (rc == SQLITE_DONE && !filePath_.empty()) DataFolderChanges::note();
    if (rc != SQLITE_DONE)
        Log::info(std::string("preference store: cannot ") + action +
                  (key ? " \"" + *key + "\"" : std::string()) + " (" + sqlite3_errmsg(db_) + ")");
}

int PreferenceStore::GetInt(const std::string& key, int defaultValue) {
    Entry entry;
    return read(key, Type::Int, entry) ? entry.intValue : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) {
    Entry entry;
    return read(key, Type::Float, entry) ? entry.floatValue : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, std::string defaultValue) {
    Entry entry;
    return read(key, Type::String, entry) ? std::move(entry.stringValue) : std::move(defaultValue);
}

void PreferenceStore::SetInt(const std::string& key, int value) {
    write(key, Type::Int, value, 0.0, nullptr);
}

void PreferenceStore::SetFloat(const std::string& key, float value) {
    write(key, Type::Float, 0, static_cast<double>(value), nullptr);
}

void PreferenceStore::SetString(const std::string& key, const std::string& value) {
    write(key, Type::String, 0, 0.0, &value);
}

bool PreferenceStore::HasKey(const std::string& key) {
    if (!db_) return false;
    sqlite3_stmt* statement = statements_[Exists];
    StatementUse use(statement);
    if (bindText(statement, 1, key) != SQLITE_OK) return false;
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::info("preference store: cannot read \"" + key + "\" (" + sqlite3_errmsg(db_) + ")");
    return rc == SQLITE_ROW;
}

void PreferenceStore::DeleteKey(const std::string& key) { runSimple(Delete, &key, "delete"); }

void PreferenceStore::DeleteAll() { runSimple(DeleteEvery, nullptr, "delete all keys"); }

void PreferenceStore::Save() {}

bool PreferenceStore::exec(const char* sql, const char* action) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    Log::info(std::string("preference store: cannot ") + action + " (" + sqlite3_errmsg(db_) + ")");
    return false;
}

bool PreferenceStore::begin() {
    if (!db_ || readOnly_) return false;
    if (transactionDepth_ == 0) {
        // Take the write lock now, so that no later statement of the group can fail on it.
        if (!exec("BEGIN IMMEDIATE", "start a transaction")) return false;
        rollbackOnly_ = false;
    }
    ++transactionDepth_;
    return true;
}

bool PreferenceStore::end(bool commit) {
    if (transactionDepth_ == 0) return false;
    if (!commit) rollbackOnly_ = true;
    if (--transactionDepth_ > 0) return true;
    if (!rollbackOnly_ && exec("COMMIT", "commit the changes")) return true;
    // A failed or abandoned group leaves nothing behind.
    if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK", "roll the changes back");
    ++changes_;
    return false;
}

PreferenceStore::Transaction::Transaction(PreferenceStore& store) : store_(&store), open_(store.begin()) {}

PreferenceStore::Transaction::~Transaction() {
    if (open_) store_->end(false);
}

bool PreferenceStore::Transaction::commit() {
    if (!open_) return false;
    open_ = false;
    return store_->end(true);
}

std::vector<PreferenceStore::Entry> PreferenceStore::all() {
    std::vector<Entry> entries;
    if (!db_) return entries;
    sqlite3_stmt* statement = statements_[SelectAll];
    StatementUse use(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        Type type;
        if (!typeFromName(columnText(statement, 1), type)) continue;
        Entry entry;
        entry.key = columnText(statement, 0);
        entry.type = type;
        if (!decodeValue(statement, 2, type, entry)) continue;
        entries.push_back(std::move(entry));
    }
    if (rc != SQLITE_DONE)
        Log::info(std::string("preference store: cannot list the keys (") + sqlite3_errmsg(db_) + ")");
    return entries;
}

nlohmann::ordered_json PreferenceStore::toJson() {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const Entry& entry : all()) {
        switch (entry.type) {
        case Type::Int: object[entry.key] = entry.intValue; break;
        case Type::Float: object[entry.key] = shortestDouble(entry.floatValue); break;
        case Type::String: object[entry.key] = entry.stringValue; break;
        }
    }
    return object;
}

bool PreferenceStore::setFromText(const std::string& key, const std::string& type,
                                  const std::string& value, std::string* error) {
    std::string problem;
    bool ok = false;
    if (key.empty()) {
        problem = "the key must not be empty";
    } else if (type == "int") {
        int parsed = 0;
        ok = parseInt(value, parsed, problem);
        if (ok) ok = write(key, Type::Int, parsed, 0.0, nullptr);
    } else if (type == "float") {
        float parsed = 0.0f;
        ok = parseFloat(value, parsed, problem);
        if (ok) ok = write(key, Type::Float, 0, static_cast<double>(parsed), nullptr);
    } else if (type == "string") {
        ok = write(key, Type::String, 0, 0.0, &value);
    } else {
        problem = "unknown type \"" + type + "\" (expected int, float or string)";
    }
    if (ok) return true;
    if (problem.empty()) problem = "the preference store cannot write \"" + key + "\"";
    if (error) *error = problem;
    return false;
}

} // namespace pw
