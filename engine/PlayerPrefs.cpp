#include "engine/PlayerPrefs.h"

#include <sqlite3.h>

#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Statics.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

enum class Kind : int { String = 0, Int = 1, Float = 2 };

void LogWarning(const std::string& text) { Log::Warning("PlayerPrefs: " + text); }

// Error codes that mean the file is not a sound database of ours.
bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

class Store {
public:
    ~Store() { Close(); }

    void Open(const fs::path& file) {
        Close();
        lastError_.clear();
        lastCorruption_.reset();
        std::string reason;
        int code = TryOpen(file, reason);
        if (code == SQLITE_OK) return;
        if (IsDamage(code)) {
            CloseDb();
            HandleDamage(file, reason);
            code = TryOpen(file, reason);
            if (code == SQLITE_OK) return;
        }
        CloseDb();
        Fail("cannot use " + file.string() + " (" + reason + "); preferences are kept in memory only");
        TryOpen(":memory:", reason);
    }

    void Close() {
        if (db_ == nullptr) return;
        Commit();
        CloseDb();
    }

    bool IsOpen() const { return db_ != nullptr; }
    const fs::path& File() const { return file_; }
    const std::optional<PlayerPrefs::CorruptionReport>& LastCorruption() const { return lastCorruption_; }
    const std::string& LastError() const { return lastError_; }
    void SetCorruptionHandler(std::function<void(const PlayerPrefs::CorruptionReport&)> handler) {
        corruptionHandler_ = std::move(handler);
    }

    // Writes run inside the batch transaction that Save commits.
    void Put(const std::string& key, Kind kind, const std::function<int(sqlite3_stmt*)>& bindValue) {
        if (!Begin()) return;
        Statement s;
        if (!Prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                     s))
            return;
        BindKey(s, key);
        sqlite3_bind_int(s.stmt, 2, static_cast<int>(kind));
        bindValue(s.stmt);
        Step(s, "write");
    }

    // Reads the entry of `key` when it holds `kind`; `read` takes the value column.
    bool Get(const std::string& key, Kind kind, const std::function<void(sqlite3_stmt*)>& read) {
        Statement s;
        if (!Prepare("SELECT value FROM prefs WHERE key = ?1 AND kind = ?2", s)) return false;
        BindKey(s, key);
        sqlite3_bind_int(s.stmt, 2, static_cast<int>(kind));
        const int rc = sqlite3_step(s.stmt);
        if (rc == SQLITE_ROW) {
            read(s.stmt);
            return true;
        }
        if (rc != SQLITE_DONE) Fail("read failed: " + std::string(sqlite3_errmsg(db_)));
        return false;
    }

    bool Has(const std::string& key) {
        Statement s;
        if (!Prepare("SELECT 1 FROM prefs WHERE key = ?1", s)) return false;
        BindKey(s, key);
        return sqlite3_step(s.stmt) == SQLITE_ROW;
    }

    void Delete(const std::string& key) {
        if (!Begin()) return;
        Statement s;
        if (!Prepare("DELETE FROM prefs WHERE key = ?1", s)) return;
        BindKey(s, key);
        Step(s, "delete");
    }

    void DeleteAll() {
        if (!Begin()) return;
        Statement s;
        if (Prepare("DELETE FROM prefs", s)) Step(s, "delete all");
    }

    void Commit() {
        if (!inTransaction_) return;
        inTransaction_ = false;
        if (!Exec("COMMIT")) {
            // A failed commit leaves SQLite's transaction open only for some
            // errors; roll back so the next write starts a clean batch.
            if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
        }
    }

private:
    int TryOpen(const fs::path& file, std::string& reason) {
        if (file != ":memory:") {
            std::error_code ec;
            if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
        }
        int code = sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) {
            reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
            return code;
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 2000);
        file_ = file;
        // The first read of the file tells a non-database apart; the quick
        // check finds damaged pages before anything is read from them.
        code = QuickCheck(reason);
        if (code != SQLITE_OK) return code;
        if (!Exec("PRAGMA journal_mode=WAL", &code, &reason) || !Exec("PRAGMA synchronous=FULL", &code, &reason) ||
            !Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                  &code, &reason))
            return code == SQLITE_OK ? SQLITE_ERROR : code;
        // A database of some other layout under our name is not ours to use.
        sqlite3_stmt* probe = nullptr;
        code = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs LIMIT 0", -1, &probe, nullptr);
        sqlite3_finalize(probe);
        if (code != SQLITE_OK) {
            reason = "unexpected table layout: " + std::string(sqlite3_errmsg(db_));
            return SQLITE_NOTADB;
        }
        return SQLITE_OK;
    }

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

    void HandleDamage(const fs::path& file, const std::string& reason) {
        PlayerPrefs::CorruptionReport report{file, {}, reason};
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        char stamp[32];
        std::tm utc{};
        gmtime_r(&now, &utc);
        std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
        fs::path target;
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
                if (fs::exists(from, ignored)) fs::rename(from, to, ignored);
            }
        }
        Fail("damaged preferences file " + file.string() + " (" + reason + ")" +
             (ec ? "; it could not be moved aside: " + ec.message() : "; moved to " + target.string()));
        lastCorruption_ = report;
        if (corruptionHandler_) corruptionHandler_(report);
    }

    void CloseDb() {
        if (db_ != nullptr) sqlite3_close_v2(db_);
        db_ = nullptr;
        inTransaction_ = false;
        file_.clear();
    }

    bool Begin() {
        if (inTransaction_) return true;
        if (!Exec("BEGIN IMMEDIATE")) return false;
        inTransaction_ = true;
        return true;
    }

    bool Exec(const char* sql, int* codeOut = nullptr, std::string* reasonOut = nullptr) {
        char* message = nullptr;
        const int code = sqlite3_exec(db_, sql, nullptr, nullptr, &message);
        if (code != SQLITE_OK) {
            const std::string text = message ? message : sqlite3_errstr(code);
            if (codeOut) *codeOut = code;
            if (reasonOut) *reasonOut = text;
            else Fail(std::string(sql) + " failed: " + text);
        }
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
        sqlite3_bind_text(s.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    }

    void Step(Statement& s, const char* what) {
        const int rc = sqlite3_step(s.stmt);
        if (rc != SQLITE_DONE) Fail(std::string(what) + " failed: " + sqlite3_errmsg(db_));
    }

    void Fail(const std::string& text) {
        lastError_ = text;
        LogWarning(text);
    }

    sqlite3* db_ = nullptr;
    fs::path file_;
    bool inTransaction_ = false;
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
        return true;
    }();
    (void)registered;
    return store;
}

// The store, opened on the default file at its first use.
Store& OpenStore() {
    Store& store = RawStore();
    if (!store.IsOpen()) store.Open(DefaultDatabaseFile());
    return store;
}

std::string ColumnBytes(sqlite3_stmt* stmt) {
    const void* data = sqlite3_column_blob(stmt, 0);
    const int size = sqlite3_column_bytes(stmt, 0);
    return data ? std::string(static_cast<const char*>(data), static_cast<std::size_t>(size)) : std::string();
}

} // namespace

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    OpenStore().Put(key, Kind::String, [&](sqlite3_stmt* s) {
        return sqlite3_bind_blob(s, 3, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    });
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& def) {
    std::string value = def;
    OpenStore().Get(key, Kind::String, [&](sqlite3_stmt* s) { value = ColumnBytes(s); });
    return value;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    OpenStore().Put(key, Kind::Int, [&](sqlite3_stmt* s) { return sqlite3_bind_int(s, 3, value); });
}

int PlayerPrefs::GetInt(const std::string& key, int def) {
    int value = def;
    OpenStore().Get(key, Kind::Int, [&](sqlite3_stmt* s) {
        const sqlite3_int64 stored = sqlite3_column_int64(s, 0);
        if (stored >= std::numeric_limits<int>::min() && stored <= std::numeric_limits<int>::max())
            value = static_cast<int>(stored);
    });
    return value;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    // SQLite keeps NaN as NULL; GetFloat turns that back into NaN.
    OpenStore().Put(key, Kind::Float, [&](sqlite3_stmt* s) { return sqlite3_bind_double(s, 3, value); });
}

float PlayerPrefs::GetFloat(const std::string& key, float def) {
    float value = def;
    OpenStore().Get(key, Kind::Float, [&](sqlite3_stmt* s) {
        value = sqlite3_column_type(s, 0) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                          : static_cast<float>(sqlite3_column_double(s, 0));
    });
    return value;
}

bool PlayerPrefs::HasKey(const std::string& key) { return OpenStore().Has(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { OpenStore().Delete(key); }
void PlayerPrefs::DeleteAll() { OpenStore().DeleteAll(); }
void PlayerPrefs::Save() { OpenStore().Commit(); }
void PlayerPrefs::Open(const std::filesystem::path& databaseFile) { RawStore().Open(databaseFile); }
void PlayerPrefs::Close() { RawStore().Close(); }
std::filesystem::path PlayerPrefs::DatabaseFile() { return RawStore().File(); }
std::optional<PlayerPrefs::CorruptionReport> PlayerPrefs::LastCorruption() { return RawStore().LastCorruption(); }
void PlayerPrefs::SetCorruptionHandler(std::function<void(const CorruptionReport&)> handler) {
    RawStore().SetCorruptionHandler(std::move(handler));
}
std::string PlayerPrefs::LastError() { return RawStore().LastError(); }

} // namespace engine
