/*
 * Keeps typed key-value preferences in a SQLite file, with writes collected in memory until they
 * are saved. The static functions forward to one shared store: reads and writes open the default
 * file on first use, while status calls leave a closed store closed. A lookup goes through the
 * unsaved batch before the file, so callers see their own writes at once. Saving writes the batch
 * in one transaction and forgets it only after the commit succeeds. A damaged file is moved aside
 * and replaced by a fresh one, and if no file can be used the store falls back to a database in
 * memory.
 */
#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Statics.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <map>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The numbers are written to the kind column, so renumbering them would make existing files read
// as the wrong type.
enum class Kind : int { String = 0, Int = 1, Float = 2 };

void LogWarning(const std::string& text) { Log::Warning("PlayerPrefs: " + text); }

// Error codes that mean the file is not a sound database of ours.
bool IsDamage(int code) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff = 11, which is SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// Owns a prepared statement and finalizes it on every return path; finalizing null does nothing.
// Copying is off because two owners would finalize the same statement twice.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

// One preference value, as kept in memory until it is saved.
struct Value {
    // Tells which one of the fields below counts; the others keep their defaults.
    Kind kind = Kind::String;
    std::string text;          // String
    sqlite3_int64 integer = 0; // Int
    double real = 0;           // Float (NaN is kept by SQLite as NULL)
};

class Store {
public:
    ~Store() { Close(); }

    void Open(const fs::path& file) {
        // Saves the unsaved writes to the file they were made for before another one is opened.
        Close();
        lastError_.clear();
        lastCorruption_.reset();
        std::string reason;
        int code = TryOpen(file, reason);
        // Only damage is answered by replacing the file, and only once. A lock or a permission
        // error leaves the file where it is and goes on to the fallback below.
        if (code != SQLITE_OK && IsDamage(code)) {
            // The connection has to be closed before the rename, or it would keep using the moved
            // file.
            CloseDb();
            MoveAside(file, reason);
            code = TryOpen(file, reason);
        }
        if (code != SQLITE_OK) {
            // A failed try can leave a handle in db_, which opening the fallback would overwrite.
            // This branch also catches a damaged file that couldn't be moved, since the second try
            // then fails on it again.
            CloseDb();
            Fail("cannot use " + file.string() + " (" + reason + "); preferences are kept in memory only");
            TryOpen(":memory:", reason);
        }
        // Only now that the fresh store is open: the handler may well use it
        // (write a preference, even open the store again).
        if (lastCorruption_ && corruptionHandler_) {
            // Copies, because the handler may set another handler or call Open, which would change
            // both members while it runs.
            const auto handler = corruptionHandler_;
            const auto report = *lastCorruption_;
            handler(report);
        }
    }

    void Close() {
        if (db_ == nullptr) return;
        if (!Commit()) LogWarning("the unsaved preferences are lost");
        // The batch is dropped even when the commit failed; otherwise it would end up in whichever
        // file is opened next.
        pending_.clear();
        clearAll_ = false;
        CloseDb();
    }

    bool IsOpen() const { return db_ != nullptr; }
    const fs::path& File() const { return file_; }
    const std::optional<PlayerPrefs::CorruptionReport>& LastCorruption() const { return lastCorruption_; }
    const std::string& LastError() const { return lastError_; }
    void SetCorruptionHandler(std::function<void(const PlayerPrefs::CorruptionReport&)> handler) {
        corruptionHandler_ = std::move(handler);
    }

    // Writes wait in memory until Commit, so the database's write lock is
    // held only while a batch is written, never between a write and Save.
    void Put(const std::string& key, Value value) { pending_[key] = std::move(value); }
    // Stores an empty entry instead of erasing the key: without it, Find would go on to the file
    // and return the old value.
    void Delete(const std::string& key) { pending_[key] = std::nullopt; }
    // Earlier unsaved writes are void, later ones are kept: Put a, DeleteAll, Put b leaves only b
    // once saved.
    void DeleteAll() {
        pending_.clear();
        clearAll_ = true;
    }

    // The entry of `key`: an unsaved write first, then the file.
    std::optional<Value> Find(const std::string& key) {
        // An empty entry marks an unsaved deletion and is returned as no value, without a look at
        // the file.
        if (const auto it = pending_.find(key); it != pending_.end()) return it->second;
        // The old rows are still in the file until Commit, so they must not be read.
        if (clearAll_) return std::nullopt;
        Statement s;
        if (!Prepare("SELECT kind, value FROM prefs WHERE key = ?1", s)) return std::nullopt;
        BindKey(s, key);
        const int rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_ROW) {
            // A failed read is recorded, but to the caller it looks like a missing key, so the
            // getters return their default.
            if (rc != SQLITE_DONE) Fail("read failed: " + std::string(sqlite3_errmsg(db_)));
            return std::nullopt;
        }
        Value value;
        // The number comes unchecked from the file. An unknown one matches no case below and none
        // of the getters' kinds, so they return the default, while HasKey still finds the key.
        value.kind = static_cast<Kind>(sqlite3_column_int(s.stmt, 0));
        switch (value.kind) {
        case Kind::String: {
            const void* data = sqlite3_column_blob(s.stmt, 1);
            const int size = sqlite3_column_bytes(s.stmt, 1);
            // SQLite returns null for an empty blob, and the text then stays empty. Assigning by
            // size keeps zero bytes inside the string.
            if (data) value.text.assign(static_cast<const char*>(data), static_cast<std::size_t>(size));
            break;
        }
        case Kind::Int: value.integer = sqlite3_column_int64(s.stmt, 1); break;
        case Kind::Float:
            // sqlite3_column_double would turn NULL into 0, so NaN is restored by hand.
            value.real = sqlite3_column_type(s.stmt, 1) == SQLITE_NULL ? std::numeric_limits<double>::quiet_NaN()
                                                                       : sqlite3_column_double(s.stmt, 1);
            break;
        }
        return value;
    }

    // Writes the unsaved batch in one transaction: all of it or none. A batch
    // that could not be written stays in memory for the next try.
    bool Commit() {
        if (pending_.empty() && !clearAll_) return true;
        // Takes the write lock at the start, waiting for another writer up to the busy timeout,
        // instead of finding the file locked halfway. If it fails, no transaction is open and
        // nothing needs rolling back.
        if (!Exec("BEGIN IMMEDIATE")) return KeepBatch();
        // Has to run before the inserts, since the writes in the batch were made after DeleteAll.
        // From here on the first failure turns ok false and skips the remaining steps.
        bool ok = !clearAll_ || Exec("DELETE FROM prefs");
        Statement put, remove;
        ok = ok &&
             Prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                     put) &&
             Prepare("DELETE FROM prefs WHERE key = ?1", remove);
        for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
            const auto& [key, value] = *it;
            Statement& s = value ? put : remove;
            // A statement that has been stepped can't take new bindings until it is reset. Old
            // bindings needn't be cleared, as each parameter in use is bound again.
            sqlite3_reset(s.stmt);
            BindKey(s, key);
            if (value) {
                sqlite3_bind_int(s.stmt, 2, static_cast<int>(value->kind));
                switch (value->kind) {
                case Kind::String:
                    // SQLITE_STATIC makes SQLite read the string in place. That holds because
                    // pending_ isn't changed until the loop is over.
                    sqlite3_bind_blob(s.stmt, 3, value->text.data(), static_cast<int>(value->text.size()),
                                      SQLITE_STATIC);
                    break;
                case Kind::Int: sqlite3_bind_int64(s.stmt, 3, value->integer); break;
                case Kind::Float: sqlite3_bind_double(s.stmt, 3, value->real); break;
                }
            }
            ok = Step(s, value ? "write" : "delete");
        }
        ok = ok && Exec("COMMIT");
        if (!ok) {
            // A failed commit leaves SQLite's transaction open only for some
            // errors; roll back so the file keeps the last whole batch.
            if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
            return KeepBatch();
        }
        // Only after COMMIT has succeeded; clearing earlier would lose the writes on a failure.
        pending_.clear();
        clearAll_ = false;
        return true;
    }

private:
    // LastError then gives this general text; the SQLite error recorded just before it remains
    // only in the log.
    bool KeepBatch() {
        Fail("the preferences could not be saved; the unsaved writes are kept for the next Save");
        return false;
    }

    // Returns SQLITE_OK, or an error code with its text in reason. On failure db_ may still be
    // open, and Open closes it.
    int TryOpen(const fs::path& file, std::string& reason) {
        if (file != ":memory:") {
            std::error_code ec;
            // An error here is ignored because opening the file then fails and reports the reason.
            if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
        }
        int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) {
            // When SQLite can't allocate a connection there is no handle to ask, so the text comes
            // from the code alone.
            reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
            return code;
        }
        sqlite3_extended_result_codes(db_, 1);
        // Waits up to 2000 ms for another connection's lock before a call fails as busy.
        sqlite3_busy_timeout(db_, 2000);
        file_ = file;
        // The first read of the file tells a non-database apart; the quick
        // check finds damaged pages before anything is read from them.
        code = QuickCheck(reason);
        if (code != SQLITE_OK) return code;
        // The chain stops at the first failure, whose code and text are passed on. With
        // synchronous=FULL the write-ahead log is synced at each commit. The value column has no
        // declared type, so SQLite stores blobs, integers and reals as they are bound.
        if (!Exec("PRAGMA journal_mode=WAL", &code, &reason) || !Exec("PRAGMA synchronous=FULL", &code, &reason) ||
            !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                  &code, &reason))
            return code == SQLITE_OK ? SQLITE_ERROR : code;
        // A database of some other layout under our name is not ours to use.
        sqlite3_stmt* probe = nullptr;
        // CREATE TABLE IF NOT EXISTS accepts an existing prefs table with whatever columns it has.
        // Preparing this query checks the column names without reading a row.
        code = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (code != SQLITE_OK) {
            reason = "unexpected table layout: " + std::string(sqlite3_errmsg(db_));
            // This code counts as damage in IsDamage, so Open moves such a file aside and starts a
            // fresh one.
            return SQLITE_NOTADB;
        }
        return SQLITE_OK;
    }

    // A sound database yields the single row "ok"; otherwise the rows describe problems, which are
    // joined with "; " into the reason.
    int QuickCheck(std::string& reason) {
        Statement s;
        int code = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &s.stmt, nullptr);
        if (code != SQLITE_OK) {
            reason = sqlite3_errmsg(db_);
            return code;
        }
        std::string result;
        while ((code = sqlite3_step(s.stmt)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0));
            if (!result.empty()) result += "; ";
            result += text ? text : "";
        }
        if (code != SQLITE_DONE) {
            reason = sqlite3_errmsg(db_);
            return code;
        }
        if (result != "ok") {
            reason = "integrity check failed: " + result;
            return SQLITE_CORRUPT;
        }
        return SQLITE_OK;
    }

    // Moves the damaged file aside and notes the report; Open tells the
    // handler once the fresh store is open.
    void MoveAside(const fs::path& file, const std::string& reason) {
        // movedTo stays empty unless the rename succeeds, which tells the handler whether the old
        // file was kept under a new name.
        PlayerPrefs::CorruptionReport report{file, {}, reason};
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        char stamp[32];
        std::tm utc{};
        gmtime_r(&now, &utc);
        std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
        fs::path target;
        // The stamp has a resolution of one second, so a second damaged file within that second
        // gets -1, then -2. If the existence check itself fails, exists returns false and the loop
        // ends.
        for (int n = 0;; ++n) {
            target = file;
            target += ".damaged-" + std::string(stamp) + (n ? "-" + std::to_string(n) : "");
            std::error_code ec;
            if (!fs::exists(target, ec)) break;
        }
        std::error_code ec;
        fs::rename(file, target, ec);
        if (!ec) {
            report.movedTo = target;
            // The journal files belong to the damaged file; they go with it.
            for (const char* suffix : {"-wal", "-shm", "-journal"}) {
                fs::path from = file, to = target;
                from += suffix;
                to += suffix;
                std::error_code ignored;
                // SQLite finds these files by the database's name, so one left behind would sit
                // beside the fresh database as if it were its own. Errors are ignored, and the
                // main file stays moved.
                if (fs::exists(from, ignored)) fs::rename(from, to, ignored);
            }
        }
        Fail("damaged preferences file " + file.string() + " (" + reason + ")" +
             (ec ? "; it could not be moved aside: " + ec.message() : "; moved to " + target.string()));
        lastCorruption_ = report;
    }

    void CloseDb() {
        // sqlite3_close_v2 puts off the real close while statements are still open, instead of
        // failing.
        if (db_ != nullptr) sqlite3_close_v2(db_);
        db_ = nullptr;
        file_.clear();
    }

    // With reasonOut the failure is handed to the caller, as TryOpen needs to choose between
    // replacing the file and falling back. Without it the failure is logged and kept as the last
    // error.
    bool Exec(const char* sql, int* codeOut = nullptr, std::string* reasonOut = nullptr) {
        char* message = nullptr;
        const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
        if (code != SQLITE_OK) {
            const std::string text = message ? message : sqlite3_errstr(code);
            if (codeOut) *codeOut = code;
            if (reasonOut) *reasonOut = text;
            else Fail(std::string(sql) + " failed: " + text);
        }
        // SQLite allocates the message, and it is freed only after the text has been copied.
        // Freeing null does nothing.
        sqlite3_free(message);
        return code == SQLITE_OK;
    }

    bool Prepare(const char* sql, Statement& s) {
        if (sqlite3_prepare_v2(db_, sql, -1, &s.stmt, nullptr) != SQLITE_OK) {
            Fail(std::string("cannot prepare a statement: ") + sqlite3_errmsg(db_));
            return false;
        }
        return true;
    }

    static void BindKey(Statement& s, const std::string& key) {
        // SQLITE_TRANSIENT makes SQLite copy the key, so the string needn't outlive the call.
        sqlite3_bind_text(s.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }

    // For statements that return no rows: anything but SQLITE_DONE, even a row, counts as a
    // failure.
    bool Step(Statement& s, const char* what) {
        const int rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_DONE) Fail(std::string(what) + " failed: " + sqlite3_errmsg(db_));
        return rc == SQLITE_DONE;
    }

    // Keeps only the latest error; opening a store clears it.
    void Fail(const std::string& text) {
        lastError_ = text;
        LogWarning(text);
    }

    sqlite3* db_ = nullptr;
    fs::path file_;
    // Unsaved writes by key (none: deleted), and whether DeleteAll went before them.
    std::map<std::string, std::optional<Value>> pending_;
    bool clearAll_ = false;
    std::string lastError_;
    std::optional<PlayerPrefs::CorruptionReport> lastCorruption_;
    std::function<void(const PlayerPrefs::CorruptionReport&)> corruptionHandler_;
};

fs::path DefaultDatabaseFile() { return fs::path(Device::persistentDataPath()) / "prefs.sqlite"; }

Store& RawStore() {
    static Store store;
    // Renewed statics: the store is saved and closed (the next use opens the
    // default file again) and the corruption handler is dropped.
    static const bool registered = [] {
        Statics::Register([] {
            RawStore().Close();
            RawStore().SetCorruptionHandler({});
        });
        // The value itself is of no use: initialising a static runs the registration once, however
        // often RawStore is called.
        return true;
    }();
    (void)registered;
    return store;
}

// The store, opened on the default file at its first use.
Store& OpenStore() {
    Store& store = RawStore();
    // After an explicit Close, the next read or write therefore opens the default file, not the
    // one last given to PlayerPrefs::Open.
    if (!store.IsOpen()) store.Open(DefaultDatabaseFile());
    return store;
}

} // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    OpenStore().Put(key, Value{Kind::String, value});
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    const auto value = OpenStore().Find(key);
    // Values aren't converted between types: after SetInt("a", 1), GetString("a", "x") returns
    // "x".
    return value && value->kind == Kind::String ? value->text : def;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    OpenStore().Put(key, Value{Kind::Int, {}, value});
}

int PlayerPrefs::GetInt(const std::string& key, int def) {
    const auto value = OpenStore().Find(key);
    if (!value || value->kind != Kind::Int) return def;
    // A stored number beyond 32 bits is not ours.
    if (value->integer < std::numeric_limits<int>::min() || value->integer > std::numeric_limits<int>::max()) return def;
    return static_cast<int>(value->integer);
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // Widening a float to double is exact, so GetFloat narrows it back to the same value.
    OpenStore().Put(key, Value{Kind::Float, {}, 0, value});
}

float PlayerPrefs::GetFloat(const std::string& key, float def) {
    const auto value = OpenStore().Find(key);
    return value && value->kind == Kind::Float ? static_cast<float>(value->real) : def;
}

// Ignores the type, so it can be true for a key where GetInt still returns its default.
bool PlayerPrefs::HasKey(const std::string& key) { return OpenStore().Find(key).has_value(); }
void PlayerPrefs::DeleteKey(const std::string& key) { OpenStore().Delete(key); }
void PlayerPrefs::DeleteAll() { OpenStore().DeleteAll(); }
// Returns nothing about success; a failed save shows in LastError, and the batch waits for the
// next call.
void PlayerPrefs::Save() { OpenStore().Commit(); }
void PlayerPrefs::Open(const std::filesystem::path& databaseFile) { RawStore().Open(databaseFile); }
void PlayerPrefs::Close() { RawStore().Close(); }
// Empty while no store is open, and ":memory:" after the fallback.
std::filesystem::path PlayerPrefs::DatabaseFile() { return RawStore().File(); }
std::optional<PlayerPrefs::CorruptionReport> PlayerPrefs::LastCorruption() { return RawStore().LastCorruption(); }
// The handler is called only from within Open, so it must be set before the first read or write to
// hear about a damaged default file.
void PlayerPrefs::SetCorruptionHandler(std::function<void(const CorruptionReport&)> handler) {
    RawStore().SetCorruptionHandler(std::move(handler));
}
std::string PlayerPrefs::LastError() { return RawStore().LastError(); }

} // namespace engine
